// The control bar with its layouts, the tempo dialog, the clock and the summary.
#include <QApplication>
#include <cmath>
#include <set>

#include "bar/TempoDialog.h"
#include "bar/UntControlPanel.h"
#include "engine/Mytime.h"
#include "support/Archives.h"
#include "support/Printers.h"
#include "support/Sandbox.h"
#include "support/User.h"
#include "window/InfoPanel.h"

namespace {

// The bar hangs on a plain form without a border, and Resize stands in for a change of screen. The
// form is declared before the bar, so it outlives it.
class Bar : public testing::Test, public Sandbox {
protected:
    Bar() {
        window.SetBorderStyle(bsNone);
        window.Show();
        Resize({1024, 768});
    }

    // The bar takes the bottom eighth of the screen: 768 gives a height of 96 at 672, and 1080 one
    // of 135 at 945. Call Build or BuildLayout afterwards to lay out the controls for the new
    // size.
    void Resize(TSize screen) {
        Seams().ScreenSize = screen;
        window.SetBounds({0, 0, screen.Width, screen.Height});
        bar.SetParent(&window);
        bar.SetBounds({0, screen.Height - screen.Height / 8, screen.Width, screen.Height / 8});
    }

    void Build(int code = 10) { bar.BuildLayout(code, true, true, 40, true, true); }

    // The clock and the loudspeaker's picture have no name, so they are known by their class, as
    // in "CClock" and "TImage".
    static AnsiString NameOf(const TControl* control) {
        return control->Name().empty() ? control->ClassName() : control->Name();
    }

    static std::vector<AnsiString> Shown(const TWinControl& parent) {
        std::vector<AnsiString> names;
        for (const TControl* child : parent.Controls()) {
            if (child->Visible()) names.push_back(NameOf(child));
        }
        return names;
    }

    void Shot(const std::string& name) {
        Screenshot(WidgetOf(bar), "bar-" + IntToStr(bar.Width()) + "-" + name);
    }

    TForm window{nullptr};
    ControlPanel bar{nullptr, ShippedPath()};
};

TEST_F(Bar, PlacesTheControlsOfEveryLayout) {
    // Places gives left, top, width and height in the order of the bar's child list. The button
    // area takes Percent of the width at the right end: 40 percent of 1024 is 409, so the side
    // layouts begin at 615, and 30 percent of 1920 is 576, so they begin at 1344. Layout 2 and
    // those from 10 on put one button in the middle of the bar instead: 439 + 146 / 2 = 512.
    const struct {
        int Code;
        TSize Size;
        int Percent;
        bool Speaker, Clock;
        const char* Places;
    } layouts[] = {
        // clang-format off
        {0, {1024, 96}, 40, true, true, "CClock:911,5,88,88 TImage:810,5,88,88 PTak:615,5,85,38 PNie:712,5,85,38 PGotowe:615,55,182,38"},
        {1, {1024, 96}, 40, true, true, "CClock:890,5,39,39 TImage:686,5,39,39 PTak:615,49,180,17 PNie:819,49,180,17 PGotowe:615,73,384,17"},
        {2, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:816,5,85,85 PDalej:439,6,146,84"},
        {3, {1024, 96}, 40, true, true, "CClock:947,5,52,52 TImage:870,5,52,52 PDalej:615,64,384,26"},
        {4, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PDalej:712,28,86,62 PMinalCzas:615,28,86,62"},
        {5, {1024, 96}, 40, true, true, "CClock:914,5,85,85 TImage:804,5,85,85 PDobrze:615,5,77,36 PZle:702,5,77,36 PMinalCzas:615,54,164,36"},
        {6, {1024, 96}, 40, true, true, "CClock:890,5,39,39 TImage:686,5,39,39 PDobrze:615,49,180,17 PZle:819,49,180,17 PMinalCzas:615,73,384,17"},
        {7, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PDobrze:682,28,56,62 PZle:749,28,56,62 PMinalCzas:615,28,56,62"},
        {8, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PDobrze:682,28,56,62 PZle:749,28,56,62 PMinalCzas:615,28,56,62 PNext:547,28,56,62"},
        {9, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:816,5,85,85 PDalej:615,37,176,53 PNext:428,37,176,53"},
        {10, {1024, 96}, 40, true, true, "CClock:911,5,88,88 TImage:810,5,88,88 PGotowe:439,6,146,86 PTak:595,6,128,40 PNie:595,52,128,40"},
        {11, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PMinalCzas:439,6,146,86 PDobrze:595,6,128,40 PZle:595,52,128,40"},
        {12, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:816,5,85,85 PDalej:439,6,146,84 PNext:282,6,146,84"},
        {13, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PMinalCzas:439,6,146,86 PDobrze:595,6,128,40 PZle:595,52,128,40 PNext:282,6,146,86"},
        {14, {1024, 96}, 40, true, true, "CClock:926,5,85,85 TImage:828,5,85,85 PDalej:439,6,146,84 PMinalCzas:282,6,146,84"},
        {10, {1280, 128}, 40, false, true, "CClock:1132,7,117,117 PGotowe:549,8,182,114 PTak:743,8,160,53 PNie:743,69,160,53"},
        {10, {1024, 96}, 30, false, false, "PGotowe:439,6,146,86 PTak:595,6,128,40 PNie:595,52,128,40"},
        {1, {1920, 135}, 30, false, false, "PTak:1344,15,254,48 PNie:1631,15,254,48 PGotowe:1344,78,541,48"},
        {3, {1920, 135}, 30, true, false, "TImage:1812,8,73,73 PDalej:1344,92,541,34"},
        {8, {1920, 135}, 30, false, true, "CClock:1784,8,118,118 PDobrze:1488,40,119,86 PZle:1632,40,119,86 PMinalCzas:1344,40,119,86"},
        {0, {1920, 135}, 10, true, true, "CClock:1856,8,52,52 TImage:1798,8,52,52 PTak:1728,8,30,52 PNie:1762,8,30,52 PGotowe:1728,78,64,52"},
        {5, {1920, 112}, 30, false, false, "PDobrze:1344,6,254,42 PZle:1631,6,254,42 PMinalCzas:1344,63,541,42"},
        {12, {1920, 135}, 30, false, false, "PDalej:823,8,274,119"},
        // clang-format on
    };
    bar.SetInfoMode(0);
    for (const auto& layout : layouts) {
        bar.SetBounds({0, 0, layout.Size.Width, layout.Size.Height});
        // One bar serves for the whole table, so each call also has to clear away the layout
        // before it.
        bar.BuildLayout(layout.Code, layout.Speaker, layout.Clock, layout.Percent, true, true);
        AnsiString places;
        for (const TControl* child : bar.Controls()) {
            places += " " + NameOf(child) + ":" + IntToStr(child->Left()) + "," +
                      IntToStr(child->Top()) + "," + IntToStr(child->Width()) + "," +
                      IntToStr(child->Height());
        }
        EXPECT_EQ(Trim(places), layout.Places) << "layout " << layout.Code;
    }
}

TEST_F(Bar, EveryCaptionFitsItsButton) {
    for (const TSize screen : {TSize{1024, 768}, TSize{1920, 1080}}) {
        Resize(screen);
        for (int code = 0; code < 15; ++code) {
            Build(code);
            for (TControl* child : bar.Controls()) {
                auto* button = dynamic_cast<ControlButton*>(child);
                if (!button) continue;
                // In the side family the bound is the button itself, which the last point reaches.
                const bool centre = code == 2 || code >= 10;
                TFont font = button->Canvas().Font;
                if (!centre) font.SetSize(font.Size() - 1);
                const TSize text = TextExtent(font, button->Caption());
                EXPECT_LE(text.Width, button->Width()) << code;
                EXPECT_LE(text.Height, button->Height() + (centre ? 1 : 0)) << code;
                EXPECT_EQ(button->Font().Size(), 1);
                EXPECT_EQ(button->OnMouseDown != nullptr, centre) << code;
            }
            Shot("layout-" + IntToStr(100 + code).substr(1));
        }
    }
}

TEST_F(Bar, CaptionsGrowUntilTheFirstReachesItsBound) {
    Build();
    // PGotowe is 146 wide in this layout, but its text is held to 128. Its size is the first at
    // which "GOTOWE." is that wide; one point less falls short, and PTak ends one point larger.
    TFont font = bar.PGotowe->Canvas().Font;
    EXPECT_EQ(bar.PTak->Canvas().Font.Size(), font.Size() + 1);
    EXPECT_GE(TextExtent(font, "GOTOWE.").Width, 128);
    font.SetSize(font.Size() - 1);
    EXPECT_LT(TextExtent(font, "GOTOWE.").Width, 128);
}

TEST_F(Bar, SurvivesAnySizeAndArgument) {
    ControlPanel bare(nullptr, "no such file");
    for (const TSize size : {TSize{0, 0}, TSize{1, 500}, TSize{-5, -5}}) {
        bare.SetBounds({0, 0, size.Width, size.Height});
        // Layouts run from 0 to 14, so both ends are overstepped by one. Code 15 follows 14 and
        // must leave neither controls nor pointers to them.
        for (int code = -1; code <= 15; ++code) {
            bare.BuildLayout(code, true, true, 5, false, false);
            EXPECT_EQ(bare.Controls().empty(), code == -1 || code == 15);
            bare.ShowFeedback(Feedback::Right);
            bare.SetButtonClick(BarElement{9}, nullptr);
            // Rows count from 1 to 7, so 0 and 8 lie outside and must be ignored. On an empty bar
            // the other calls have nothing to act on either.
            bare.SetInfoValue(InfoRow{8}, "");
            bare.SetInfoValue(InfoRow{0}, "");
            bare.SetClockFraction(0.5);
        }
    }
    EXPECT_EQ(bare.ButtonAreaPercent, 10);
    EXPECT_TRUE(!bare.Clock && !bare.PDalej && !bare.LabelLevel);
}

TEST_F(Bar, AllFeedbackWordsShareOneFittedSize) {
    const std::pair<const char*, TColor> words[] = {{"DOBRZE", clGreen},
                                                    {"ŹLE"_pl, clRed},
                                                    {"MINĄŁ CZAS"_pl, clBlack},
                                                    {"PROSZĘ POPRAWIĆ"_pl, clBlack},
                                                    {"PRAWIDŁOWE WYKONANIE"_pl, clBlack}};
    // The limits belong to a bar of 96 and one of 135 pixels. Height alone decides: the size is
    // the largest whose line stays under the limit, so a long word is set no smaller than "ŹLE".
    for (const auto& [screen, limit] : {std::pair{TSize{1024, 768}, 55}, {TSize{1920, 1080}, 78}}) {
        Resize(screen);
        Build();
        for (int kind = 0; kind < 5; ++kind) {
            bar.ShowFeedback(Feedback{kind});
            const TLabel& word = *bar.LabelFeedback;
            EXPECT_EQ(std::pair(word.Caption(), word.Font().Color),
                      (std::pair<AnsiString, TColor>(words[kind])));
            EXPECT_THAT(Shown(bar), ElementsAre("TLabel"));
            EXPECT_EQ(word.Left(), (bar.Width() - word.Width()) / 2);
            TFont larger = word.Font();
            larger.SetSize(larger.Size() + 1);
            EXPECT_LT(word.Height(), limit);
            EXPECT_GE(TextExtent(larger, "").Height, limit);
            Shot("word-" + IntToStr(kind));
        }
    }
}

TEST_F(Bar, RemembersWhatWasHiddenOnPurpose) {
    Build();
    bar.HideClock();
    bar.SetButtonVisible(false, "PNie");
    // Lower case does not reach PTak: unlike PNie, it comes back with RestoreControls(false).
    bar.SetButtonVisible(false, "ptak");
    // Hiding everything for a feedback does not count as hiding on purpose, so only the clock and
    // PNie stay away below.
    bar.ShowFeedback(Feedback::Nothing);
    bar.SetButtonVisible(true, "PGotowe");
    EXPECT_THAT(Shown(bar), ElementsAre("PGotowe"));
    bar.RestoreControls(false);
    EXPECT_THAT(Shown(bar), ElementsAre("TImage", "PGotowe", "PTak", "PanelInfo"));
    bar.RestoreControls(true);
    EXPECT_EQ(Shown(bar).size(), 6U);
}

TEST_F(Bar, ButtonsAreYellowWhilePressed) {
    Build();
    int clicks = 0;
    bar.SetButtonsFontColor(clBlack);
    bar.SetButtonsFrameWidth(3);
    bar.SetButtonClick(BarElement{6}, [&](TComponent*) { ++clicks; });
    EXPECT_EQ(bar.PNie->Canvas().Font.Color, clRed);
    MouseDown(*bar.PNie);
    // A frame of 3 covers the pixels 0 to 2, so (3, 3) is the first one of the face and (2, 2) is
    // still frame.
    EXPECT_EQ(PixelAt(*bar.PNie, {3, 3}), clYellow);
    MouseUp(*bar.PNie);
    EXPECT_EQ(PixelAt(*bar.PNie, {3, 3}), clWhite);
    EXPECT_EQ(PixelAt(*bar.PNie, {2, 2}), clBlack);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Bar, TheInformationPanelFollowsTheScreen) {
    // The rows stand in pairs on either side of a step. At 800 the panel takes a fifth of the
    // width, at 801 and 1024 a sixth, at 1025 and 1280 a seventh, and at 1281 an eighth: 1024 / 6
    // is 170, while 1025 / 7 is 146.
    const struct {
        TSize Screen;
        int Width, LastRowTop, NumberSize;
        bool Bold;
    } screens[] = {{{800, 600}, 160, 46, 28, false},  {{801, 601}, 133, 47, 32, false},
                   {{1024, 768}, 170, 63, 32, false}, {{1025, 769}, 146, 63, 32, true},
                   {{1280, 1024}, 182, 88, 32, true}, {{1281, 1080}, 160, 93, 32, true}};
    for (const auto& screen : screens) {
        Resize(screen.Screen);
        Build();
        EXPECT_EQ(bar.PanelInfo->Width(), screen.Width);
        EXPECT_EQ(bar.LabelFailed->Top(), screen.LastRowTop);
        EXPECT_EQ(bar.LabelFailed->Width(), screen.Width - 138);
        EXPECT_EQ(bar.LabelFailed->Font().Bold, screen.Bold);
        EXPECT_EQ(bar.LabelLevelNumber->Font().Size(), screen.NumberSize);
    }
}

TEST_F(Bar, TheInformationModeChoosesTheLabels) {
    for (const TSize screen : {TSize{1024, 768}, TSize{1920, 1080}}) {
        Resize(screen);
        // Mode 0 has no panel, -1 a single label and 2 the twelve of the full panel. Mode 2 comes
        // last, so its values are still there for the check after the loops.
        for (const auto& [mode, labels] : {std::pair{0, 0U}, {-1, 1U}, {2, 12U}}) {
            bar.SetInfoMode(mode);
            bar.BuildLayout(10, false, true, 40, true, true);
            int row = 0;
            for (const char* value : {"VerboTile", "00:12:34", "00:17:26", "20", "11", "1", "20"}) {
                // Rows are numbered from 1, so the third value is the time left and the fifth the
                // correct answers. A row without a label in the current mode must be passed over.
                bar.SetInfoValue(InfoRow{++row}, value);
            }
            EXPECT_EQ(bar.PanelInfo ? Shown(*bar.PanelInfo).size() : 0, labels);
            Shot("mode-" + IntToStr(bar.InfoMode));
        }
    }
    EXPECT_EQ(bar.LabelTimeLeft->Caption() + " " + bar.LabelCorrect->Caption(), "00:17:26 11");
}

TEST_F(Bar, TheTempoDialogAnswersWhatIsSelectedHoweverItCloses) {
    const auto choose = [&](int tempo, const Script& script) {
        Meanwhile(script);
        return ChooseTempo(&bar, tempo);
    };
    EXPECT_EQ(choose(2, [] { Press(Qt::Key_Return); }), 2);
    // Closing the window is no cancel: it answers the selection, which is the tempo given at the
    // start until a key moves it.
    EXPECT_EQ(choose(0, [] { QApplication::activeWindow()->close(); }), 0);
    EXPECT_EQ(choose(2,
                     [] {
                         Press(Qt::Key_Down);
                         Screenshot(*QApplication::activeWindow(), "tempo");
                         QApplication::activeWindow()->close();
                     }),
              3);
    EXPECT_TRUE(bar.Components().empty());
}

TEST(Clock, TilesMeetExactly) {
    std::vector<TBounds> tiles;
    for (int tile = 0; tile < 8; ++tile) tiles.push_back(ClockTileBounds(tile, 88));
    // The bands are 14 wide at the left and top and 15 at the right and bottom, since 14 + 59 + 15
    // = 88. Between them the quarters split 59 into 30 and 29, so there is neither a gap nor an
    // overlap.
    EXPECT_THAT(tiles, ElementsAre(TBounds{0, 0, 88, 14}, TBounds{0, 73, 88, 15},
                                   TBounds{0, 14, 14, 59}, TBounds{73, 14, 15, 59},
                                   TBounds{14, 14, 30, 30}, TBounds{44, 14, 29, 30},
                                   TBounds{14, 44, 30, 29}, TBounds{44, 44, 29, 29}));
    EXPECT_EQ(ClockTileBounds(kLeftBand, 192).Width, 30);
}

TEST(Clock, NamesEightyBitmaps) {
    // Two hexadecimal digits for each of the eight tiles, giving the last step at which that tile
    // changed. At step 50, tile 4 still has 0x10 = 16 and tile 6 has 0x1F = 31, while tile 5 has
    // 0x32 = 50.
    const std::pair<int, const char*> steps[] = {
        {10, "000000000A000000"}, {16, "0000000010001000"}, {31, "0000000010001F1F"},
        {45, "0000000010001F2D"}, {50, "0000000010321F31"}, {55, "0000000010371F33"},
        {59, "00000000103B1F38"}, {60, "3C0000003C3C3C3C"}};
    for (const auto& [step, digits] : steps) {
        for (int tile = 0; tile < 8; ++tile) {
            EXPECT_EQ(ClockTileNames(step, tile), "std\\clock_" + IntToStr(tile) + "_" +
                                                      AnsiString(digits + 2 * tile, 2) + ".bmp");
        }
    }
    std::set<AnsiString> names;
    for (int index = 0; index < 61 * 8; ++index) names.insert(ClockTileNames(index / 8, index % 8));
    EXPECT_EQ(names.size(), 80U);
}

TEST(Clock, LoadsOnlyTheTilesThatChange) {
    Sandbox sandbox;
    const std::string bitmap = PictureFile("bmp", {2, 2}, clRed);
    sandbox.Write(kDataFile, ArchiveOf({{"std\\clock_5_3C.bmp", bitmap},
                                        {"std\\clock_5_3A.bmp", bitmap},
                                        {"std\\clock_4_10.bmp", bitmap},
                                        {"std\\clock_7_38.bmp", "broken"}}));
    const RESDATFILE archive(DataFilePath());
    CClock clock(nullptr, &archive);
    std::vector<int> loaded;
    for (int tile = 0; tile < 8; ++tile) {
        // The handlers come after the constructor, so what it loads is not counted.
        clock.Tiles[tile]->Picture().OnChange = [&, tile] { loaded.push_back(tile); };
    }

    clock.SetFraction(59.0F / 60);
    EXPECT_THAT(std::exchange(loaded, {}), testing::Each(4));
    // Tile 5 wants 0x3B, which the archive lacks, so it keeps its name from the full clock. Tile 7
    // takes the new name although its bitmap cannot be read, and reports no change.
    EXPECT_EQ(clock.TileNames[5] + clock.TileNames[7], "std\\clock_5_3C.bmpstd\\clock_7_38.bmp");
    clock.SetFraction(58.0F / 60);
    EXPECT_THAT(loaded, testing::AllOf(Contains(5), testing::Each(5)));

    // Shares are rounded to sixtieths: 0.99 gives 59.4 and step 59, 0.995 gives 59.7 and step 60,
    // and 0.008 gives 0.48 and step 0. Values outside 0 to 1 are clamped, and NAN counts as 0.
    for (const auto& [share, step] : {std::pair{0.99F, 59},
                                      {0.995F, 60},
                                      {0.01F, 1},
                                      {0.008F, 0},
                                      {1.7F, 60},
                                      {-0.3F, 0},
                                      {NAN, 0}}) {
        clock.SetFraction(share);
        EXPECT_EQ(clock.Step, step) << share;
    }
}

TEST(Summary, StandsAboveTheBar) {
    Sandbox sandbox;
    for (const auto& [screen, left, top] : {std::tuple{TSize{800, 600}, 171, 291},
                                            {TSize{1024, 768}, 283, 438},
                                            {TSize{1600, 1200}, 571, 813}}) {
        Seams().ScreenSize = screen;
        // Centred with the half pixel dropped, (800 - 457) / 2 = 171, and close above the bar: the
        // panel ends at 521 where the bar would begin at 525. The size of the screen has to be set
        // before the panel is constructed.
        EXPECT_EQ(InfoPanel(nullptr).Bounds(), (TBounds{left, top, 457, 230}));
    }
}

TEST(Summary, TruncatesItsPercentagesAndNeverCountsBelowZero) {
    InfoPanel summary(nullptr);
    const auto percentages = [&](int right, int wrong, int timedOut) {
        summary.ShowResults({.CzasPracy = SecondsToTime(100),
                             .Correct = right,
                             .Incorrect = wrong,
                             .TimeExp = timedOut},
                            SecondsToTime(60));
        return summary.RightAnswers.Percent->Caption() + " " +
               summary.WrongAnswers.Percent->Caption() + " " +
               summary.TimedOutAnswers.Percent->Caption();
    };
    // No answers must give zeros, not a division by zero. Two of three are 66.67 percent and one
    // is 33.33, both cut to whole numbers, so the three may add up to 99.
    EXPECT_EQ(percentages(0, 0, 0), "0,00 0,00 0,00");
    EXPECT_EQ(percentages(2, 1, 0), "66,00 33,00 0,00");
    EXPECT_EQ(percentages(1, 1, 1), "33,00 33,00 33,00");
    // Of the 60 seconds 100 were worked, and the rest is held at zero instead of -40.
    EXPECT_EQ(summary.WorkingTimeValue->Caption() + " " + summary.TimeLeftValue->Caption(),
              "00:01:40 00:00:00");
}

}  // namespace
