// The board: its geometry, and every way of moving a tile.
#include "support/Printers.h"
#include "support/Training.h"

namespace {

constexpr const char* kFourWords = "1. aaa bbb ccc ddd";
constexpr const char* kTwelveWords = "1. a b c d e f g h i j k l";

// Settings are made on Panel() after loading and before Work, and the checks run inside Work. The
// order of the pool is not known beforehand, so tests name a tile by the letter of its first
// column or look up the column of a word.
class Board : public testing::Test, public Training {
protected:
    void LoadWords(const AnsiString& line) {
        ASSERT_EQ(Load(TrainingArchive(LevelsOf(line), "")), 0);
    }

    void LoadPictures(const AnsiString& line) {
        ASSERT_EQ(Load(TrainingArchive("", LevelsOf(line))), 0);
        Panel().RBRozsypankaWyrazowoObrazkowa->Check();
    }

    // Such as "A_[C]D | _B__": each tile by the pool column that it started in, and the cursor.
    AnsiString Seen() {
        // The first call fixes the letters, so it has to come before the first move; some tests
        // call Seen() for that alone. A second Work deals anew and needs dealt cleared. The words
        // must differ, since a tile is found by its caption.
        if (dealt.empty()) dealt = Captions(Row::Pool);
        AnsiString seen;
        for (const Row row : {Row::Pool, Row::Sentence}) {
            for (int col = 0; col < Tiles(); ++col) {
                const BoardSlot slot = Window().Slot(row, col);
                const auto tile = std::ranges::find(dealt, slot.Label.Caption());
                const AnsiString letter(
                    1, slot.Label.Caption().empty() ? '_' : 'A' + (tile - dealt.begin()));
                seen += slot.Frame.Visible() ? "[" + letter + "]" : letter;
            }
            if (row == Row::Pool) seen += " | ";
        }
        return seen;
    }

    static int PoolColumnOf(const AnsiString& word) {
        const auto captions = Captions(Row::Pool);
        return std::ranges::find(captions, word) - captions.begin();
    }

    std::vector<AnsiString> dealt;
};

TEST(BoardGeometry, TileWidths) {
    for (const auto& [length, normal, narrow] : {std::tuple{0, 105, 88},
                                                 {3, 105, 88},
                                                 {4, 124, 104},
                                                 {5, 142, 119},
                                                 {10, 223, 190},
                                                 {20, 369, 317}}) {
        EXPECT_EQ(WordTileWidth(length, false), normal);
        EXPECT_EQ(WordTileWidth(length, true), narrow);
    }
}

// At 1024 x 768 the bar is 96 high and the play area 744, so a line is 98 lower than the one
// before, the pool begins at 98 - 54 = 44 and the sentence at 340 + 44.
TEST_F(Board, RowsWrapAtTheRightEdge) {
    LoadWords(kTwelveWords);
    Work([&] {
        EXPECT_EQ(Window().Divider().Bounds(), (TBounds{4, 332, 1016, 8}));
        // Nine tiles of 105 begin at 10 and end at 955; a tenth would end at 1060, past the limit
        // of 1014, and goes to the next line.
        EXPECT_EQ(Pool(8).Bounds(), (TBounds{850, 44, 105, 76}));
        EXPECT_EQ(Pool(9).Bounds(), (TBounds{10, 142, 105, 76}));
        EXPECT_EQ(Pool(9).Box.Bounds(), (TBounds{18, 150, 89, 60}));
        EXPECT_EQ(Pool(9).Label.Bounds(), (TBounds{20, 152, 85, 56}));
        // An empty sentence slot is 142 wide with a gap of 4, so six end at 882 and a seventh
        // would end at 1028.
        EXPECT_EQ(Sentence(5).Bounds(), (TBounds{740, 384, 142, 76}));
        EXPECT_EQ(Sentence(6).Bounds(), (TBounds{10, 482, 142, 76}));
        EXPECT_EQ(Sentence(0).Label.Font().Size(), 26);
        EXPECT_FALSE(Pool(12).Box.Visible());

        Press(Qt::Key_Insert);
        // The word just placed narrows its slot to 105, which draws the others 37 to the left: the
        // seventh now ends at 991 and fits on the first line.
        EXPECT_EQ(Sentence(6).Bounds(), (TBounds{849, 384, 142, 76}));
        Press(Qt::Key_Delete);
        EXPECT_EQ(Sentence(6).Bounds(), (TBounds{10, 482, 142, 76}));
    });

    // A thirteenth word brings the narrow measures: 88 for a short tile, 107 for an empty slot and
    // a font of 22 instead of 26.
    LoadWords(AnsiString(kTwelveWords) + " m");
    Work([&] {
        EXPECT_EQ(Pool(1).Bounds(), (TBounds{98, 44, 88, 76}));
        EXPECT_EQ(Sentence(1).Bounds(), (TBounds{121, 384, 107, 76}));
        EXPECT_EQ(Sentence(12).Label.Font().Size(), 22);
    });
}

// Nine tiles end at 955, which is ten pixels from the edge of a screen of 965.
TEST_F(Board, ATileMayEndOnTheLimitButNotBeyond) {
    LoadWords(kTwelveWords);
    for (const auto& [screen, left] : {std::pair{965, 850}, {964, 10}}) {
        Seams().ScreenSize = TSize{screen, 768};
        Work([&, left = left] { EXPECT_EQ(Pool(8).Bounds().Left, left); });
    }
}

TEST_F(Board, KeysMoveTheCursorAndTheWords) {
    LoadWords(kFourWords);
    // Each row goes on from the board that the row before it left, so their order matters. In the
    // sentence the cursor takes its word along and jumps over filled slots: Right turns [A]C__
    // into _C[A]_. Insert and T place a pool word in the first free slot; Backspace and N return a
    // sentence word to the first free pool column, which need not be its old one.
    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Left, "[A]BCD | ____"},      {Qt::Key_Tab, "[A]BCD | ____"},
        {Qt::Key_Right, "A[B]CD | ____"},     {Qt::Key_Home, "[A]BCD | ____"},
        {Qt::Key_End, "ABC[D] | ____"},       {Qt::Key_Space, "ABC[D] | ____"},
        {Qt::Key_Left, "AB[C]D | ____"},      {Qt::Key_Insert, "AB_D | [C]___"},
        {Qt::Key_Right, "AB_D | _[C]__"},     {Qt::Key_Insert, "[A]B_D | _C__"},
        {Qt::Key_T, "_B_D | [A]C__"},         {Qt::Key_Right, "_B_D | _C[A]_"},
        {Qt::Key_Right, "_B_D | _C_[A]"},     {Qt::Key_Right, "_[B]_D | _C_A"},
        {Qt::Key_Left, "_B_D | _C_[A]"},      {Qt::Key_Left, "_B_D | _C[A]_"},
        {Qt::Key_Tab, "_[B]_D | _CA_"},       {Qt::Key_Backspace, "_[B]_D | _CA_"},
        {Qt::Key_Space, "_B_[D] | _CA_"},     {Qt::Key_Space, "_B_D | _[C]A_"},
        {Qt::Key_N, "[C]B_D | __A_"},         {Qt::Key_Tab, "CB_D | __[A]_"},
        {Qt::Key_Backspace, "CB[A]D | ____"},
    };
    Work([&] {
        EXPECT_EQ(Seen(), "[A]BCD | ____");
        for (const auto& [key, board] : steps) {
            Arrow(key);
            ASSERT_EQ(Seen(), board);
        }
        Press(Qt::Key_0, Qt::KeypadModifier);
        EXPECT_EQ(Seen(), "CB_D | [A]___");
    });
}

TEST_F(Board, UpAndDownChangeTheLineAndTakeASentenceWordAlong) {
    LoadWords(kTwelveWords);
    Work([&] {
        Arrow(Qt::Key_Down);
        EXPECT_EQ(Seen(), "ABCDEFGHI[J]KL | ____________");
        Arrow(Qt::Key_Up);
        Press(Qt::Key_Insert);
        Arrow(Qt::Key_Down);
        // The word in slot 0 is 105 wide, so seven slots fit on the first line and Down goes to
        // slot 7. With slot 0 empty again six fit, and Up ends in slot 5.
        EXPECT_EQ(Seen(), "ABCDEFGH_JKL | _______[I]____");
        Arrow(Qt::Key_Up);
        EXPECT_EQ(Seen(), "ABCDEFGH_JKL | _____[I]______");

        // Insert goes to the pool and places a word by turns, so 22 presses move the other eleven.
        // Nine placed words fill the first line, and Up from the last word goes to slot 8; no slot
        // is free, so no word moves.
        for (int i = 0; i < 22; ++i) Press(Qt::Key_Insert);
        Arrow(Qt::Key_Up);
        EXPECT_EQ(Seen(), "____________ | ABCDEIFG[H]JKL");
    });
}

TEST_F(Board, AHeldArrowMovesOnceInATenthOfASecond) {
    LoadWords(kFourWords);
    Work([&] {
        Press(Qt::Key_Right);
        Clock.Advance(99);
        // Space counts as a move too and comes a millisecond early. It is dropped without starting
        // the wait again, so the key at 100 passes.
        Press(Qt::Key_Space);
        EXPECT_EQ(CursorSlot().Col, 1);
        Clock.Advance(1);
        Press(Qt::Key_Right);
        EXPECT_EQ(CursorSlot().Col, 2);
    });
}

TEST_F(Board, ClicksSelectPlaceAndReturn) {
    LoadWords(kFourWords);
    Work([&] {
        Seen();
        const auto after = [&](const TControl& clicked) {
            Click(clicked);
            return Seen();
        };
        EXPECT_EQ(after(Pool(2).Label), "AB[C]D | ____");
        EXPECT_EQ(after(Sentence(2).Label), "AB_D | __[C]_");
        EXPECT_EQ(after(Sentence(3).Label), "AB_D | ___[C]");
        EXPECT_EQ(after(*Bar().PTak), "[A]B_D | ___C");
        EXPECT_EQ(after(Pool(2).Label), "[A]B_D | ___C");
        EXPECT_EQ(after(*Bar().PTak), "_B_D | [A]__C");
        EXPECT_EQ(after(Sentence(3).Label), "_B_D | A__[C]");
        // The word goes to the first free column, not to the one clicked.
        EXPECT_EQ(after(Pool(2).Label), "[C]B_D | A___");
        Touch(Sentence(0).Label);
        EXPECT_EQ(after(*Bar().PNie), "CB[A]D | ____");

        Click(*Bar().PTak);
        // The divider spans 332 to 339. A click below it leaves the sentence word where it is, and
        // one above it returns the word to the pool.
        Click(*Window().PCenter, {900, 345});
        EXPECT_EQ(Seen(), "CB_D | [A]___");
        Click(*Window().PCenter, {900, 331});
        EXPECT_EQ(Seen(), "CB[A]D | ____");
    });
}

TEST_F(Board, ADeviceThatIsSwitchedOffDoesNothing) {
    LoadWords(kFourWords);
    Panel().CkMysz->SetChecked(false);
    Work([&] {
        for (const TControl* control :
             std::initializer_list<TControl*>{&Pool(1).Label, Bar().PTak, Bar().PGotowe})
            Click(*control);
        EXPECT_EQ(Seen(), "[A]BCD | ____");
    });

    dealt.clear();
    Panel().CkMysz->SetChecked(true);
    Panel().CkKlawiatura->SetChecked(false);
    Work([&] {
        Seen();
        Click(*Bar().PTak);
        for (const int key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_N, Qt::Key_Return}) Arrow(key);
        EXPECT_EQ(Seen(), "_BCD | [A]___");
        Press(Qt::Key_Pause);
        EXPECT_EQ(Task().State, esPaused);
    });
}

TEST_F(Board, TheTouchScreenAloneWorksAsAMouse) {
    LoadWords(kFourWords);
    Panel().CkEkran->SetChecked(true);
    Panel().CkMysz->SetChecked(false);
    Panel().CkKlawiatura->SetChecked(false);
    Work([&] {
        Seen();
        Touch(Pool(1).Label);
        Touch(*Bar().PTak);
        EXPECT_EQ(Seen(), "A_CD | [B]___");
    });
}

TEST_F(Board, ThePoolClosesUpOnlyWhenAsked) {
    LoadWords(kFourWords);
    for (const bool compact : {false, true}) {
        Panel().CkPorzadkujSekcje->SetChecked(compact);
        Work([&] {
            Press(Qt::Key_Insert);
            EXPECT_FALSE(Pool(0).Box.Visible());
            // The columns keep their numbers when they close up; the tile of column 1 just moves
            // to 10, the place of the one that left.
            EXPECT_EQ(Pool(1).Bounds().Left, compact ? 10 : 115);
            Click(Pool(1).Label);  // no leftover label lies over it
            EXPECT_EQ(CursorSlot(), (SlotPos{Row::Pool, 1}));
        });
    }
}

TEST_F(Board, TheGivenWordNeverMovesAndIsNeverWrong) {
    LoadWords("1. aaa bbb ccc # ccc aaa bbb");
    Panel().CkPierwszyElement->SetChecked(true);
    Panel().RBAnaliza->Check();
    Work([&] {
        EXPECT_THAT(Captions(Row::Sentence), ElementsAre("aaa", "", ""));
        EXPECT_EQ(Window().Slot(CursorSlot()).Bounds().Left, 10);
        Click(Sentence(0).Label);
        EXPECT_EQ(CursorSlot().InRow, Row::Pool);

        // The sentence becomes aaa ccc bbb. Measured against ccc aaa bbb, bbb is right and ccc
        // wrong, so ccc leaves the sentence. The given aaa would be wrong there too, but is
        // neither marked nor taken away.
        Answer({"ccc", "bbb"});
        EXPECT_FALSE(Sentence(0).Frame.Visible());
        TickUntil(esWorking);
        EXPECT_THAT(Captions(Row::Sentence), ElementsAre("aaa", "", "bbb"));
    });

    LoadWords("1.  aaa");
    Panel().CkPierwszyElement->SetChecked(true);
    Panel().CkPorzadkujSekcje->SetChecked(true);
    Work([&] {
        // With its one word given there is nothing to move: keys and clicks must change nothing,
        // and an answer without a move is right.
        for (const int key : {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Down, Qt::Key_Insert}) {
            Arrow(key);
        }
        Click(*Window().PCenter, {900, 100});
        Answer({});
        EXPECT_TRUE(Task().AllCorrect);
    });
}

TEST_F(Board, APictureTravelsWithItsFrameAndTheEndDot) {
    LoadPictures("1. aaa bbb ccc [pies] [kot] 1C,3R # ccc aaa bbb");
    Work([&] {
        const BoardSlot dog = Pool(PoolColumnOf("aaa"));
        EXPECT_EQ(dog.Bounds(), (TBounds{dog.Bounds().Left, 7, 148, 148}));
        EXPECT_EQ(PixelAt(Window().Picture(0), {60, 60}), clBlack);
        EXPECT_EQ(PixelAt(Window().Picture(1), {60, 60}), clWhite);
        EXPECT_EQ(Window().PictureFrame(0).Pen().Color, clBlue);
        EXPECT_EQ(Window().PictureFrame(1).Pen().Color, clBlack);

        Answer({});  // leaves the second order current
        TickUntil(esWorking);
        Click(Window().Picture(1));
        Click(Sentence(1).Label);
        EXPECT_EQ(Sentence(1).Bounds(), (TBounds{156, 347, 148, 148}));
        EXPECT_EQ(Sentence(2).Bounds(), (TBounds{308, 384, 142, 76}));
        // Inside the tile at 156, 347 the picture is inset by 8 and its frame by 5. The dot of 8 x
        // 8 fills the picture's lower right corner, at 164 + 132 - 8 = 288.
        EXPECT_EQ(Window().Picture(1).Bounds(), (TBounds{164, 355, 132, 132}));
        EXPECT_EQ(Window().PictureFrame(1).Bounds(), (TBounds{161, 352, 138, 138}));
        EXPECT_EQ(Window().EndDot().Bounds(), (TBounds{288, 479, 8, 8}));
        EXPECT_EQ(PixelAt(Window().EndDot(), {4, 4}), clBlack);
    });
}

TEST_F(Board, LinesWithPicturesStandFurtherApart) {
    LoadPictures(AnsiString(kTwelveWords) + " [kot] 1x");
    Work([&] {
        EXPECT_EQ(Pool(PoolColumnOf("a") == 11 ? 10 : 11).Bounds().Top, 191);
        EXPECT_EQ(Window().PictureFrame(0).Pen().Color, clRed);
        EXPECT_FALSE(Window().EndDot().Visible());
        // The sentence is measured for itself and changes from 384 + 98 to 384 + 147 when the
        // picture's tile arrives.
        EXPECT_EQ(Sentence(11).Bounds().Top, 482);
        Build({"a"});
        EXPECT_EQ(Sentence(11).Bounds().Top, 531);
    });
}

// The picture and seven words fill the sentence's first line.
TEST_F(Board, APictureInTheSentenceIsClickedAndStandsOnItsWordsLine) {
    LoadPictures(AnsiString(kTwelveWords) + " [kot] 1R");
    Work([&] {
        Build(RightOrder());
        Click(Window().Picture(0));
        EXPECT_EQ(CursorSlot(), (SlotPos{Row::Sentence, 0}));
        // Slots 0 to 7 are the first line, although the picture's tile begins higher than the
        // words. Down goes to 8, Up to 7, the end of the line before, and a second Up finds no
        // line above.
        for (const auto& [key, col] :
             {std::pair{Qt::Key_Down, 8}, {Qt::Key_Up, 7}, {Qt::Key_Up, 7}}) {
            Arrow(key);
            EXPECT_EQ(CursorSlot(), (SlotPos{Row::Sentence, col}));
        }
    });
}

TEST_F(Board, ABadPictureIsBlankAndOneWithoutASlotIsHidden) {
    for (const char* name : {"zepsuty", "nieznany"}) {
        LoadPictures("1. aaa bbb [" + AnsiString(name) + "] [pies] 2R,7R");
        // Two words offer no slot for 7R, so the second picture stays hidden. The first keeps its
        // frame although it has no image, and neither hinders a right answer.
        Work([&] {
            EXPECT_TRUE(Window().Picture(0).Picture().Graphic().Empty());
            EXPECT_TRUE(Window().PictureFrame(0).Visible());
            EXPECT_FALSE(Window().Picture(1).Visible() || Window().PictureFrame(1).Visible());
            Answer({"aaa", "bbb"});
            EXPECT_TRUE(Task().AllCorrect);
        });
    }

    // The right order places its pictures in turn, and so misses the second.
    LoadPictures("1. aaa bbb [kot] [pies] 2R,1R");
    Panel().CkLiczbaPoprawek->SetChecked(false);
    Work([&] {
        Answer({});
        TickUntil(esAnswerShown);
        EXPECT_EQ(Window().Picture(0).Bounds(), (TBounds{127, 227, 132, 132}));
        EXPECT_TRUE(Window().Picture(0).Visible() && Sentence(0).Label.Visible());
        EXPECT_FALSE(Window().Picture(1).Visible() || Window().PictureFrame(1).Visible());
    });
    // No message box may have come up for the pictures that could not be shown.
    EXPECT_TRUE(Boxes.empty());
}

}  // namespace
