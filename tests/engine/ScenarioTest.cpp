#include <cstdlib>
#include <set>

#include "engine/Mytime.h"
#include "engine/Results.h"
#include "engine/ThisScenario.h"
#include "platform/Application.h"
#include "settings/PanelCont.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

namespace {

// Level L of material M holds the sentences "M L 1", "M L 2" and so on.
AnsiString Numbered(const char* material, int levels, int items) {
    AnsiString text;
    for (int level = 1; level <= levels; ++level) {
        text += "POZIOM\n";
        for (int item = 1; item <= items; ++item) {
            text += "1. " + (material + (" " + IntToStr(level) + " " + IntToStr(item) + "\n"));
        }
    }
    return text;
}

class Scenario : public testing::Test, public Sandbox {
protected:
    Scenario() { _VerboTilePanelForm = &panel; }
    ~Scenario() override { _VerboTilePanelForm = nullptr; }

    void Start(const AnsiString& words = Numbered("w", 10, 3)) {
        Write(kDataFile, TrainingArchive(words, Numbered("p", 10, 3)));
        scenario.emplace().LoadMaterials();
        scenario->SettingsPanel = panel.Panel_VerboTile;
        scenario->propertiesFromForm();
        scenario->StartTraining();
    }

    CThisProperties& Settings() { return scenario->Properties; }

    // The material and level of the next task, such as "w10".
    AnsiString Draw() {
        if (!scenario->NextItem()) return "end";
        return scenario->Exercise.GetWord(0) + scenario->Exercise.GetWord(1);
    }

    void Finish(bool right, int seconds = 1, int corrections = 0, int timedOut = 0) {
        scenario->AddResult({.Corrections = corrections,
                             .AnswerTime = SecondsToTime(seconds),
                             .IsCorrect = right,
                             .TimedOut = timedOut,
                             .LevelNo = Settings().LevelNumber()});
    }

    // Answers the three tasks of a series, and tells where they came from.
    AnsiString Series(int right) {
        std::set<AnsiString> levels;
        std::set<AnsiString> items;
        for (int task = 0; task < 3; ++task) {
            levels.insert(Draw());
            items.insert(scenario->Exercise.GetWord(2));
            Finish(task < right);
        }
        return levels.size() == 1 && items.size() == 3 ? *levels.begin() : "mixed up";
    }

    TVerboTilePanelForm panel{Application};
    std::optional<CThisScenario> scenario;
};

TEST_F(Scenario, TheGeneralLevelCrossesBetweenTheMaterials) {
    panel.CkPoziom->SetChecked(true);
    panel.EPoziom->SetText("10");
    Start();
    EXPECT_EQ(Series(3), "w10");
    EXPECT_EQ(Series(2), "p1");
    EXPECT_EQ(panel.EPoziom->Text() + " " + IntToStr(panel.UDPoziom->Position()), "11 11");
    EXPECT_EQ(Series(1), "p1");
    Settings().Szybkosc = 3;
    EXPECT_EQ(Draw(), "w10");
    EXPECT_EQ(std::ranges::count(scenario->DrawnMap(), '.'), 2);
    EXPECT_EQ(panel.CBSzybkosc->Text() + " " + panel.EPoziomMaterial->Text(), "szybkie 1");
}

TEST_F(Scenario, TheMaterialLevelEndsTheTrainingAtEitherEnd) {
    panel.RBRozsypankaWyrazowoObrazkowa->Check();
    panel.EPoziomMaterial->SetText("9");
    Start();
    EXPECT_EQ(Series(3), "p9");
    EXPECT_EQ(Series(3), "p10");
    EXPECT_EQ(Draw(), "end");
    EXPECT_EQ(scenario->Decision, LevelDecision::Up);
    EXPECT_EQ(scenario->NoTasksMessage, "");
    EXPECT_EQ(panel.EPoziomMaterial->Text(), "10");

    panel.EPoziomMaterial->SetText("1");
    Start();
    EXPECT_EQ(Series(1), "p1");
    EXPECT_EQ(Draw(), "end");
}

TEST_F(Scenario, DecidesByTheThresholds) {
    const struct {
        int Right, All, Lower;
        char Decision;
    } series[] = {{4, 5, 60, 'N'},   {159, 200, 60, 'N'}, {79, 100, 60, 'C'}, {3, 5, 60, 'C'},
                  {29, 50, 60, 'P'}, {0, 0, 1, 'P'},      {0, 0, 0, 'C'}};
    Start();
    for (const auto& [right, all, lower, decision] : series) {
        Settings().Poziom = 5;
        Settings().PoziomNizszy = lower;
        for (int task = 0; task < all; ++task) Finish(task < right);
        EXPECT_TRUE(scenario->EndOfSeries(10, Settings()));
        EXPECT_EQ(static_cast<char>(scenario->Decision), decision) << right << " of " << all;
        EXPECT_EQ(Settings().Poziom, decision == 'N' ? 6 : decision == 'P' ? 4 : 5);
    }
}

TEST_F(Scenario, DrawsOnlyFiftyItemsOfALevel) {
    Start(Numbered("w", 2, 60));
    for (int task = 0; task < 50; ++task) {
        ASSERT_EQ(Draw(), "w1");
        EXPECT_LE(StrToInt(scenario->Exercise.GetWord(2)), 50);
        Finish(true);
    }
    EXPECT_EQ(Draw(), "w2");
}

TEST_F(Scenario, DrawsItemsByRand) {
    for (const unsigned seed : {1, 2, 3}) {
        Start(Numbered("w", 1, 50));
        std::srand(seed);
        const int item = std::rand() % 50;
        std::srand(seed);
        Draw();
        EXPECT_EQ(scenario->Exercise.GetWord(2), IntToStr(item + 1));
    }
}

TEST_F(Scenario, ANewOnePurgesOldLogs) {
    using namespace std::chrono;
    const std::filesystem::path log = Folder / "Log/lvo_VerboTile/old.log";
    Write(log, "");
    std::filesystem::last_write_time(
        log, file_clock::from_sys(sys_seconds(sys_days(year(2026) / 1 / 1))));
    Start();
    EXPECT_FALSE(FileExists(log));
}

TEST_F(Scenario, EndsInOrderForWantOfALevel) {
    Start(Numbered("w", 1, 3) + "POZIOM");
    Series(3);
    EXPECT_EQ(Draw(), "end");
    EXPECT_EQ(Log().back(), "Brak zadań na poziomie 2."_pl);
    scenario->ComputeTotals();
    EXPECT_EQ(scenario->RunResults.Correct, 3);

    for (const AnsiString level : {"0", "11", "2147483647"}) {
        panel.EPoziomMaterial->SetText(level);
        Start();
        EXPECT_EQ(Draw(), "end");
        EXPECT_EQ(scenario->NoTasksMessage, "Brak zadań na poziomie "_pl + level + ".");
    }
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Scenario, TotalsAreThePlainMeanOverTheSeries) {
    panel.EPoziomMaterial->SetText("3");
    Start();
    // (0.8 - 0.5) / 1.04 x 200 = 57.69, and a mean time of (10 + 20 + 30 + 70) / 5 = 26.
    for (const int seconds : {10, 20, 30}) Finish(true, seconds);
    Finish(true, 70, 1);
    Finish(false, 5);
    EXPECT_EQ(scenario->SeriesSummary().Score, 0);
    EXPECT_EQ(TimeToSeconds(scenario->SeriesSummary().CzasPracy), 135);
    scenario->CloseSeries();
    // -0.5 / (1 + 0.2 + 0.4) x 200 = -62.5, and a mean time of 0.
    Settings().Poziom = 1;
    Finish(false, 200, 0, 1);
    Finish(false, 8, 2);
    scenario->CloseSeries();

    Clock.Advance(400'000);
    scenario->AddPauseTime(SecondsToTime(9), scenario->Exercise);
    scenario->ComputeTotals();
    scenario->ComputeTotals();
    const TRN_RESULTS& total = scenario->RunResults;
    EXPECT_THAT((std::array{total.LevelStart, total.LevelStop, total.Correct, total.Incorrect,
                            total.Total, total.TimeExp, total.Corrections}),
                ElementsAre(2, 2, 4, 3, 7, 1, 3));
    EXPECT_NEAR(total.Score, (57.6923 - 62.5) / 2, 0.001);
    EXPECT_THAT((std::array{total.MinTime, total.MaxTime, total.MeanTime}), ElementsAre(5, 70, 13));
    EXPECT_EQ(TimeToStr(total.CzasPracy) + " " + TimeToStr(total.PauseTime), "00:06:40 00:00:09");
    EXPECT_THAT(total.Props.Text(),
                StartsWith("VerboTileCBInfoPanel=poziom; VerboTileCBSzybkosc=normalne; "
                           "VerboTileCkCzasReakcji=0; "));
    EXPECT_THAT(total.Props.Text(), testing::EndsWith("; VerboTileUDPoziomWyzszy=80; "));
}

TEST_F(Scenario, ATimeOutHasNoShareInTheMeanTime) {
    Start();
    Finish(true, 12);
    Finish(false, 200, 0, 1);
    EXPECT_EQ(scenario->SeriesSummary().MeanTime, 12);
}

TEST_F(Scenario, TheShortestTimeKeepsItsOddBounds) {
    for (const auto& [timedOut, shortest] : {std::pair{0, 60}, {1, 1}}) {
        Start();
        Finish(false, 90, 0, timedOut);
        scenario->CloseSeries();
        scenario->ComputeTotals();
        EXPECT_EQ(scenario->RunResults.MinTime, shortest);
    }
}

TEST_F(Scenario, CapturesThePanel) {
    Start();
    EXPECT_EQ(
        Log().back(),
        "Właściwości: Poziom=1;CzasTreningu=30;Analiza=0;MaterialCw=1;Kategoria=0;PierwszyElem=0;Porzadkuj=0;"_pl);
    EXPECT_THAT((std::array{Settings().CzasReakcji, Settings().LiczbaPoprawek,
                            Settings().MinLiczbaZadan, Settings().InfoMode, Settings().Szybkosc}),
                ElementsAre(1380, 2, 3, 1, 2));

    for (TCheckBox* box :
         {panel.CkPoziom, panel.CkCzasTreningu, panel.CkLiczbaPoprawek, panel.CkPanel, panel.CkMysz,
          panel.CkPierwszyElement, panel.CkPorzadkujSekcje}) {
        box->SetChecked(!box->Checked());
    }
    panel.EPoziom->SetText("12");
    panel.ECzasTreningu->SetText("0");
    panel.EPoziomWyzszy->SetText("700");
    panel.RBAnaliza->Check();
    panel.CBSzybkosc->SetItemIndex(-1);
    panel.CBInfoPanel->SetItemIndex(-1);
    scenario->propertiesFromForm();
    EXPECT_EQ(
        Log().back(),
        "Właściwości: Poziom=12;CzasTreningu=1380;Analiza=1;MaterialCw=0;Kategoria=1;PierwszyElem=1;Porzadkuj=1;"_pl);
    EXPECT_THAT(
        (std::array<int, 6>{Settings().Klawiatura, Settings().Mysz, Settings().LiczbaPoprawek,
                            Settings().PoziomWyzszy, Settings().InfoMode, Settings().Szybkosc}),
        ElementsAre(2, 1, 0, 700, 1, 2));
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(Scenario, ANumberThatWouldBreakTheRunEndsTheCaptureOfNumbers) {
    const TMessageBox error{
        "Błąd odczytu parametrów\nw funkcji <CThisScenario::propertiesFromForm>!"_pl, mtError,
        mbCancel};
    const std::pair<TEdit*, const char*> entries[] = {
        {panel.EPoziomMaterial, ""},           {panel.EPoziomMaterial, "1,5"},
        {panel.EPoziomMaterial, "2147483648"}, {panel.ECzasTreningu, "0"},
        {panel.ECzasTreningu, "1440"},         {panel.ECzasReakcji, "-3"},
        {panel.ELiczbaPoprawek, "-1"},         {panel.EPoziomNizszy, "x"}};
    panel.CkCzasReakcji->SetChecked(true);
    panel.EPoziomWyzszy->SetText("90");
    for (const auto& [edit, text] : entries) {
        const AnsiString before = edit->Text();
        edit->SetText(text);
        Start();
        edit->SetText(before);
        EXPECT_THAT(std::exchange(Boxes, {}), ElementsAre(error)) << text;
        EXPECT_THAT(
            (std::array{Settings().Poziom, Settings().CzasTreningu, Settings().CzasReakcji,
                        Settings().LiczbaPoprawek, Settings().PoziomWyzszy, Settings().Szybkosc}),
            ElementsAre(0, 30, 3, 2, 80, 2))
            << text;
    }
}

}  // namespace
