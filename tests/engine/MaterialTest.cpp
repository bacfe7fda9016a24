#include <cstdlib>

#include "engine/MaterialLine.h"
#include "engine/ThisScenario.h"
#include "platform/Exceptions.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

// The orders, the tile count, then any pictures and the first order's markers.
AnsiString Parsed(const AnsiString& text, Material material) {
    MaterialLine line = ParseMaterialLine(text, material);
    if (line.Kind != LineKind::Sentence) return line.Kind == LineKind::Level ? "level" : "skipped";
    CCwVerboTile& item = line.Item;
    AnsiString result;
    for (int order = 0; order < 3; ++order) {
        item.SetVariant(order);
        for (int i = 0; i < 21 && !item.GetWord(i).empty(); ++i) {
            result += (i > 0 ? "|" : order > 0 ? " # " : "") + item.GetWord(i);
        }
    }
    result += " =" + IntToStr(item.GetTileCount(0));
    for (const AnsiString& path : {item.Picture1, item.Picture2}) {
        if (NamesPicture(path)) result += " " + path;
    }
    item.SetVariant(0);
    for (int i = 0; i < item.GetMarkerCount(); ++i) {
        result += " " + IntToStr(item.GetMarkerPos(i)) + item.GetMarkerChar(i);
    }
    return result;
}

TEST(MaterialLine, WordsOnly) {
    const struct {
        AnsiString Line;
        AnsiString Expected;
    } lines[] = {
        {"4. Ola czesze się przy oknie # przy oknie Ola czesze się"_pl,
         "Ola|czesze się|przy|oknie # przy|oknie|Ola|czesze się =4"_pl},
        {"5.  Tata / kupuje\tchleb\r", "Tata|kupuje|chleb =3"},
        {"8. Ala", "skipped"},
        {"1.  Ala", "Ala =1"},
        {" \t\r", "skipped"},
        {" POZIOM 3 łatwe"_pl, "level"},
        {"Poziom 2 x", "2|x =2"},
        {"3.Ola ma psa", "Ola|ma|psa =3"},
        {"3,Ola ma psa", "Ola|ma|psa =3"},
        {"1, się myje się, Się się."_pl, "się|myje się,|Się|się. =4"_pl},
        {"1. a b # b a # c d e # f", "a|b # b|a # f|d|e =1"},
        {"1. a [kot] 2R", "a|[kot]|2R =3"},
        {"1." + Repeated(" a", 21) + " się"_pl, Repeated("a|", 20) + "a się =21"_pl},
        {"1." + Repeated(" a", 22) + " # a", "skipped"},
        {"1. a " + Repeated("b", 993), "a|" + Repeated("b", 993) + " =2"},
        {"1. a " + Repeated("b", 993) + "\r", "skipped"},
    };
    for (const auto& [line, expected] : lines) EXPECT_EQ(Parsed(line, kWordsOnly), expected);
}

TEST(MaterialLine, WordsAndPictures) {
    const std::pair<const char*, const char*> lines[] = {
        {"7. Pies goni kota [pies] [kot] 1C,3R",
         R"(Pies|goni|kota =3 v:\pies.jpg v:\kot.jpg 0C 2R)"},
        {"1. a b [a] 1C c [b] 3R,", R"(a|b|c =3 v:\a.jpg v:\b.jpg 2R)"},
        {"1. a [] x[kot [b] [c] 1x b", R"(a|b =2 v:\ko.jpg v:\b.jpg 0x)"},
        {"1. a b [a]", R"(a|b =2 v:\a.jpg)"},
        {"1. a b # b a [a] 2R # a b [b] 1C", R"(a|b # b|a # a|b =2 v:\a.jpg v:\b.jpg 1R)"},
        {"1. a b [a] -2147483648R", R"(a|b =2 v:\a.jpg -1R)"},
        {"1. a b c [a] 1R,2R,3R", "skipped"},
    };
    for (const auto& [line, expected] : lines) EXPECT_EQ(Parsed(line, kWordsAndPictures), expected);
    for (const AnsiString marker : {"R", "#", "xR", ",1R", "1R,,2R", "się"_pl}) {
        EXPECT_THROW(Parsed("1. a b [a] " + marker, kWordsAndPictures), EConvertError) << marker;
    }
}

TEST(Item, ShufflesWithAllWordDrawsBeforeAllTileDraws) {
    std::srand(5);
    std::vector<int> draws;  // four different words, then four different tiles
    while (draws.size() < 8) {
        const int number = std::rand() % 4;
        const auto from = draws.begin() + draws.size() / 4 * 4;
        if (std::find(from, draws.end(), number) == draws.end()) draws.push_back(number);
    }
    const int next = std::rand();

    // The last order is the longer one, so the first has two empty words.
    CCwVerboTile item = ParseMaterialLine("1. a b # a b c d", kWordsOnly).Item;
    CThisCwiczenie exercise(21, 2);
    std::srand(5);
    exercise.SetItem(item);
    EXPECT_EQ(std::rand(), next);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(exercise.GetTileWord(0, draws[4 + k]), draws[k]);
        EXPECT_EQ(exercise.GetTileText(0, draws[4 + k]),
                  draws[k] < 2 ? AnsiString(1, "ab"[draws[k]]) : "");
    }
    EXPECT_EQ(exercise.GetTileWord(0, 4), -1);
}

TEST(Exercise, KeepsItsCursorsOnTheBoard) {
    CThisCwiczenie exercise(21, 2);
    for (const int col : {20, 21, -1}) exercise.SetFocusCol(col);
    EXPECT_EQ(exercise.GetFocusCol(), 20);
    exercise.SetNextRow(1);
    exercise.SetNextRow(2);
    EXPECT_EQ(exercise.GetNextRow(), 0);
}

TEST(Loader, FillsTheLevelsAndListsMissingPictures) {
    Sandbox sandbox;
    sandbox.Write(
        kDataFile,
        TrainingArchive(
            "1. before any level\r\nPOZIOM\r\n1. a b\r\n\r\n2. c d\nPOZIOM\nPOZIOM\n1. e f",
            "uwaga: zapis [obrazek] znacznik\n"
            "POZIOM\nPOZIOM\n1. a b [pies] [kot] 1R,2R\n2. a b\n3. a b [mysz] [sowa] 1R,2R"));
    CThisScenario scenario;
    ASSERT_TRUE(scenario.LoadMaterials());
    scenario.LogMissingPictures();

    std::vector<int> counts;
    for (const auto& level : scenario.Levels[kWordsOnly]) counts.push_back(level.Count());
    EXPECT_THAT(counts, ElementsAre(2, 0, 1));
    EXPECT_THAT(sandbox.Log(),
                ElementsAre("Rozpoczęcie ładowania zasobów - cz.1."_pl,
                            "Ładowanie zasobów zakończone pomyślnie - cz.1."_pl,
                            "Rozpoczęcie ładowania zasobów - cz.2."_pl,
                            "Ładowanie zasobów zakończone pomyślnie - cz.2."_pl,
                            "Lista brakujących zasobów:"_pl, "Poziom: 2\t3:\tfot\\mysz.jpg",
                            "Poziom: 2\t3:\tfot\\sowa.jpg"));
}

TEST(Loader, StopsAtAMissingOrUnreadableMaterial) {
    for (const bool missing : {true, false}) {
        Sandbox sandbox;
        const std::string bytes =
            ArchiveOf({{kPicturesEntry, "POZIOM"}, {missing ? "other" : kWordsEntry, "POZIOM"}});
        sandbox.Write(kDataFile, bytes);
        CThisScenario scenario;
        std::filesystem::resize_file(DataFilePath(), bytes.size() - 1);
        EXPECT_FALSE(scenario.LoadMaterials());
        EXPECT_TRUE(scenario.Levels[kWordsAndPictures].empty());
        EXPECT_THAT(sandbox.Log(), ElementsAre("Wystąpił błąd przy ładowaniu zasobów."_pl));
    }
}

}  // namespace
