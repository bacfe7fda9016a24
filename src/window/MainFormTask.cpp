// Setting a task up on the board.
#include "platform/Exceptions.h"
#include "window/DisplayPositions.h"
#include "window/MainForm.h"

namespace {

// R marks people and things, C actions.
TColor PictureFrameColor(char marker) {
    return marker == 'R' ? clBlack : marker == 'C' ? clBlue : clRed;
}

}  // namespace

// False when no task is left; the training's end has then begun.
bool TVerboTileMainForm::StartTask() {
    HidePictureMarks();
    if (Settings().CzasReakcji == CBaseProperties::kNoTimeLimit) {
        ControlBar->HideClock();
    } else {
        ControlBar->ShowClock();
    }
    builtByDemo_ = false;
    if (!Scenario.NextItem()) {
        ShowNoTaskLeft();
        return false;
    }

    // A sentence of exactly kLongestShortSentence tiles still counts as short. The flag is set
    // first because the board's font here and the tile widths in SizeSlots depend on it.
    LongSentence = TileCount() > kLongestShortSentence;
    SetFontSize(BoardFontSize(LongSentence));
    // Reads the form's font size, so it has to follow SetFontSize.
    const CDisplayPositions display{.Width = Width(), .FontSize = Font().Size()};
    display.PlacePictures();

    ClearBoard();
    Exercise().SetVariant(0);
    SizeSlots();
    HidePictureMarks();  // the layout shows those that get a slot
    for (int index = 0; index < Exercise().GetMarkerCount(); ++index) LoadPicture(index);
    // Has to follow ClearBoard, which wipes the picture tags, and SizeSlots, which makes each pool
    // tile a Word; run earlier, its marks would be lost.
    MarkPictureTiles();
    DopasujWysokosci();
    LayoutSlots(true);
    if (Settings().PierwszyElem) {
        GiveFirstWord();
    } else if (TileCount() > 0) {
        Select(SlotPos{Row::Pool, 0});
    }

    Divider().Show();
    ControlBar->RestoreControls(true);
    TimerSec->SetEnabled(true);
    UsrBreak = false;
    return true;
}

void TVerboTileMainForm::ShowNoTaskLeft() {
    BeginTrainingEnd();
    Line2().SetTop(Line1().Top() + 2 * MessageFontSize());
    Line2().SetCaption(Scenario.NoTasksMessage);
}

void TVerboTileMainForm::HidePictureMarks() {
    for (int index = 0; index < kPictures; ++index) {
        Picture(index).Hide();
        PictureFrame(index).Hide();
    }
    EndDot().Hide();
}

// Parks every slot beyond the right edge.
void TVerboTileMainForm::ClearBoard() {
    ForEachSlot([this](const BoardSlot& slot, SlotPos) {
        slot.Mark(kCursorColor, false);
        slot.Box.Hide();
        slot.Label.SetCaption("");
        // MarkPictureTiles tags only the tiles that match a marker, so an index from the last task
        // would otherwise stay on a tile that now holds a word.
        slot.Label.Tag = BoardSlot::kNoPicture;
        slot.Label.SetBounds({Width(), 0, 0, slot.Label.Height()});
        slot.Box.MoveTo(Width(), 0);
        slot.Frame.MoveTo(Width(), 0);
    });
    SentenceFrame().Hide();
}

void TVerboTileMainForm::SizeSlots() {
    CThisCwiczenie& exercise = Exercise();
    const int count = TileCount();
    EmptySlotWidthPending = true;
    for (int col = 0; col < count; ++col) {
        // The width is worked out once, in the first pass: exchange answers true there and false
        // afterwards. Fewer than four tiles share the divisor 6, so on a form 1000 wide three
        // tiles give 750 / 6 = 125, four give 750 / 5 = 150 and nine give 75. Without tiles the
        // flag stays set and the old width stands.
        if (std::exchange(EmptySlotWidthPending, false)) {
            EmptySlotWidth = Trunc(0.75 * Width() / (count < 4 ? 6 : count + 1));
        }
        const AnsiString& text = exercise.GetTileText(0, col);
        const int width = WordTileWidth(text.size(), LongSentence);
        for (const Row row : {Row::Pool, Row::Sentence}) {
            const BoardSlot slot = Slot(row, col);
            // A pool slot fits its own word, while the sentence slots share one width, which tells
            // nothing of the word's length.
            slot.SetWidth(row == Row::Pool ? width : EmptySlotWidth);
            slot.Label.SetFontSize(BoardFontSize(LongSentence));
            slot.Label.Show();
            slot.Box.Show();
        }
        Slot(Row::Pool, col).Label.SetCaption(text);
        SetKind({Row::Pool, col}, SlotContent::Word);
        // Keyed by word number, not by column, because the pool's order need not be the
        // sentence's.
        exercise.TileWidth[exercise.GetTileWord(0, col)] = width;
        exercise.SlotStatus[col] = Verdict::NotJudged;
    }
}

// A picture that is missing, or does not decode, is shown blank and the task goes on.
void TVerboTileMainForm::LoadPicture(int index) {
    TImage& image = Picture(index);
    // Cleared before the lookup, so a missing entry cannot leave the last task's picture standing.
    image.Picture().Clear();
    const int entry = Scenario.FindPicture(index == 0 ? Exercise().GetPicture1Name()
                                                      : Exercise().GetPicture2Name());
    try {
        if (entry != RESDATFILE::kMissing) Scenario.ResDatFile.LoadJpegEntry(entry, image);
    } catch (const EInvalidGraphic&) {
        image.Picture().Clear();
    }
    image.BringToFront();
    PictureFrame(index).SetPenColor(PictureFrameColor(Exercise().GetMarkerChar(index)));
}

// A picture's tile keeps its word as a hidden caption, by which it is judged.
void TVerboTileMainForm::MarkPictureTiles() {
    for (int col = 0; col < TileCount(); ++col) {
        for (int index = 0; index < kPictures; ++index) {
            // Marker positions are word numbers, so they match a tile wherever it lies in the
            // pool. Should two markers name one word, the higher index wins.
            if (Exercise().GetMarkerPos(index) != Exercise().GetTileWord(0, col)) continue;
            SetKind({Row::Pool, col}, SlotContent::Picture);
            Slot(Row::Pool, col).Label.Tag = index;
        }
    }
}

void TVerboTileMainForm::GiveFirstWord() {
    const auto tile = FindInRow(Row::Pool, Toward::Right, [this](SlotPos pos) {
        return Exercise().GetTileWord(0, pos.Col) == 0;
    });
    if (!tile) return;

    SetSelected(*tile);
    InsertWord();
    CursorNext();
    const SlotPos first{Row::Sentence, 0};
    // The kind is read after the insertion, when the slot already tells whether a word or a
    // picture arrived; the matching Given kind then replaces it.
    SetKind(first, IsPicture(Kind(first)) ? SlotContent::GivenPicture : SlotContent::GivenWord);
    SetKind(*tile, Settings().Porzadkuj ? SlotContent::Empty : SlotContent::Hidden);
    LayoutSlots(false);
}
