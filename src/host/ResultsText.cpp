/*
 * Puts the results of a training into text in two forms: a single line of named fields for a
 * program to read, and short phrases for a person. Both functions only format the record they are
 * given.
 */
#include "host/ResultsText.h"

#include <utility>

AnsiString ResultsLine(const TRN_RESULTS& results) {
    const auto decimal = [](double value) { return FormatFloat("0.00", value); };
    const std::initializer_list<std::pair<const char*, AnsiString>> fields{
        {"Correct", IntToStr(results.Correct)},
        {"Incorrect", IntToStr(results.Incorrect)},
        {"Total", IntToStr(results.Total)},
        {"TimeExp", IntToStr(results.TimeExp)},
        {"Pauses", IntToStr(results.Pauses)},
        {"Repetitions", IntToStr(results.Repetitions)},
        {"Corrections", IntToStr(results.Corrections)},
        {"LevelStart", IntToStr(results.LevelStart)},
        {"LevelStop", IntToStr(results.LevelStop)},
        {"StartStamp", DateToStr(results.StartStamp) + " " + TimeToStr(results.StartStamp)},
        {"CzasPracy", TimeToStr(results.CzasPracy)},
        {"PauseTime", TimeToStr(results.PauseTime)},
        {"MinTime", decimal(results.MinTime)},
        {"MaxTime", decimal(results.MaxTime)},
        {"MeanTime", decimal(results.MeanTime)},
        {"Score", decimal(results.Score)},
        {"Percent", FloatToStr(results.Percent)},
        {"UsrBreak", IntToStr(results.UsrBreak)},
    };
    AnsiString line = "Wyniki: ";
    // The parentheses make the value join first, since a name and "=" are both plain character
    // pointers and cannot be added. Seven correct answers give "Correct=7;".
    for (const auto& [name, value] : fields) line += name + ("=" + value + ";");
    return line;
}

std::vector<AnsiString> ResultsPhrases(const TRN_RESULTS& results) {
    if (results.Total == 0) return {"Nie ukończono żadnego zadania."_pl};
    // The order matters to the host's window, which sets the phrases in pairs, one above the
    // other: lowest level over final level, correct over incorrect. These eight fill all its
    // labels.
    return {
        "Poziom najniższy: "_pl + IntToStr(results.LevelStart),
        "Poziom końcowy: "_pl + IntToStr(results.LevelStop),
        "Poprawne: " + IntToStr(results.Correct),
        "Błędne: "_pl + IntToStr(results.Incorrect),
        "Poprawki: " + IntToStr(results.Corrections),
        "Po czasie: " + IntToStr(results.TimeExp),
        "Czas: " + TimeToStr(results.CzasPracy),
        "Wynik: " + FormatFloat("0", results.Score) + " pkt",
    };
}
