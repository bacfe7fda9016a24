/*
 * Builds a panel of fixed size from small text labels and later rewrites its values. The
 * constructor makes the captions and the value labels together, but keeps pointers just to the
 * values, which start with a placeholder text. ShowResults replaces those placeholders from one
 * results record and then shows the panel, so it can be called again at a later pause without
 * building anything anew.
 */
#include "window/InfoPanel.h"

#include <algorithm>

#include "engine/Conversions.h"
#include "engine/Mytime.h"
#include "platform/GroupBox.h"
#include "platform/Screen.h"

namespace {

constexpr TSize kSize{457, 230};

TFont SummaryFont(bool bold) { return {.Name = "MS Sans Serif", .Height = -11, .Bold = bold}; }

// The place is relative to the parent, so texts inside a group box start again from small numbers.
TLabel* AddText(TWinControl& parent, int left, int top, const AnsiString& text, bool bold = false) {
    auto* label = CreateControl<TLabel>(parent);
    label->SetFont(SummaryFont(bold));
    label->SetCaption(text);
    label->MoveTo(left, top);
    return label;
}

TLabel* AddValue(TWinControl& parent, int left, int top) {
    return AddText(parent, left, top, "Data", true);
}

TGroupBox& AddGroup(TWinControl& parent, const TBounds& bounds, const AnsiString& caption) {
    auto* group = CreateControl<TGroupBox>(parent);
    group->SetFont(SummaryFont(false));
    group->SetBounds(bounds);
    group->SetCaption(caption);
    return *group;
}

// Reads as "12 ( 40.00 %)". The brackets are labels with fixed places, which leaves the percent 44
// pixels, from 126 to 170.
InfoPanel::AnswerLine AddAnswerLine(TGroupBox& group, int top, const AnsiString& caption) {
    AddText(group, 8, top, caption);
    AddText(group, 120, top, "(");
    AddText(group, 170, top, "%)");
    return {AddValue(group, 88, top), AddValue(group, 126, top)};
}

}  // namespace

InfoPanel::InfoPanel(TComponent* owner) : TPanel(owner) {
    // In extended precision, which on some screens comes out a pixel higher than a double would.
    const long double screenHeight = Screen->Height();
    // On a screen 1080 high this is 1080 - 230 - 140.4 = 709.6, cut to 709. The panel then ends at
    // 939, above a bar that takes the lowest eighth and starts at 945.
    const int top = Trunc(screenHeight - kSize.Height - screenHeight * 0.13);
    SetBounds({(Screen->Width() - kSize.Width) / 2, top, kSize.Width, kSize.Height});

    AddText(*this, 8, 8, "Trening - podsumowanie", true);
    AddText(*this, 32, 40, "Data");
    DateValue = AddValue(*this, 128, 40);

    AddText(*this, 32, 64, "Czas trwania");
    WorkingTimeValue = AddValue(*this, 128, 64);
    AddText(*this, 184, 64, "min");
    AddText(*this, 232, 64, "Czas do końca"_pl);
    TimeLeftValue = AddValue(*this, 328, 64);
    AddText(*this, 384, 64, "min");

    TGroupBox& levels = AddGroup(*this, {24, 88, 185, 57}, "Poziom");
    AddText(levels, 8, 16, "początkowy"_pl);
    StartLevelValue = AddValue(levels, 104, 16);
    AddText(levels, 8, 36, "aktualny");
    CurrentLevelValue = AddValue(levels, 104, 36);

    TGroupBox& answers = AddGroup(*this, {232, 88, 205, 105}, "Odpowiedzi");
    RightAnswers = AddAnswerLine(answers, 16, "prawidłowe"_pl);
    WrongAnswers = AddAnswerLine(answers, 32, "błędne"_pl);
    TimedOutAnswers = AddAnswerLine(answers, 48, "przekr. czasu");
    AddText(answers, 8, 80, "Liczba poprawek");
    CorrectionsValue = AddValue(answers, 96, 80);

    AddText(*this, 30, 208, "Liczba powtórzeń prezentacji dźwiękowej"_pl);
    RepetitionsValue = AddValue(*this, 260, 208);
}

void InfoPanel::ShowResults(const TRN_RESULTS& results, TDateTime plannedTime) {
    DateValue->SetCaption(DateToStr(results.StartStamp));
    TimeLeftValue->SetCaption(TimeLeftText(plannedTime, results.CzasPracy));
    WorkingTimeValue->SetCaption(TimeToStr(results.CzasPracy));
    StartLevelValue->SetCaption(IntToAnsi(results.LevelStart));
    CurrentLevelValue->SetCaption(IntToAnsi(results.LevelStop));
    RepetitionsValue->SetCaption(IntToAnsi(results.Repetitions));
    CorrectionsValue->SetCaption(IntToAnsi(results.Corrections));

    // Shares of the three lines together, although a timed-out answer also counts as a wrong one.
    const int all = std::max(results.Correct + results.Incorrect + results.TimeExp, 1);
    // The division is between whole numbers, so 2 of 3 gives 66 and is shown with zero decimals,
    // and the three shares may add up to less than 100. Without answers the divisor is 1 and the
    // lines show 0.
    const auto fill = [all](const AnswerLine& line, int count) {
        const int percent = count * 100 / all;
        line.Count->SetCaption(IntToAnsi(count));
        line.Percent->SetCaption(FormatFloat("#,##0.00", percent));
    };
    fill(RightAnswers, results.Correct);
    fill(WrongAnswers, results.Incorrect);
    fill(TimedOutAnswers, results.TimeExp);
    Show();
}
