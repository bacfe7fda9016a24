// The cursor, and the moves of tiles. Whether they may act just now is for their callers to say.
#include "window/MainForm.h"

namespace {

// Slots whose middles are closer than this stand on the same line, be they words or pictures.
constexpr int kSameLine = 20;

}  // namespace

// Searches the task's columns of one row, beginning next to `from`.
std::optional<SlotPos> TVerboTileMainForm::FindBeyond(SlotPos from, Toward way,
                                                      const SlotTest& test) const {
    const int step = static_cast<int>(way);
    for (int col = from.Col + step; col >= 0 && col < TileCount(); col += step) {
        if (test({from.InRow, col})) return SlotPos{from.InRow, col};
    }
    return std::nullopt;
}

std::optional<SlotPos> TVerboTileMainForm::FindInRow(Row row, Toward way,
                                                     const SlotTest& test) const {
    return FindBeyond({row, way == Toward::Right ? -1 : TileCount()}, way, test);
}

TVerboTileMainForm::SlotTest TVerboTileMainForm::Holds(bool (*kind)(SlotContent)) const {
    return [this, kind](SlotPos pos) { return kind(Kind(pos)); };
}

SlotPos TVerboTileMainForm::Selected() const {
    return {static_cast<Row>(Exercise().GetFocusRow()), Exercise().GetFocusCol()};
}

// Without showing it.
void TVerboTileMainForm::SetSelected(SlotPos pos) {
    Exercise().SetFocusCol(pos.Col);
    Exercise().SetFocusRow(static_cast<int>(pos.InRow));
}

void TVerboTileMainForm::SetPending(SlotPos pos) {
    Exercise().SetNextCol(pos.Col);
    Exercise().SetNextRow(static_cast<int>(pos.InRow));
}

// Without a slot, the cursor is shown where it is.
void TVerboTileMainForm::Select(std::optional<SlotPos> pos) {
    SetPending(pos.value_or(Selected()));
    MoveCursorFrame();
}

void TVerboTileMainForm::HideCursorFrame() { Slot(Selected()).Frame.Hide(); }

void TVerboTileMainForm::ShowCursorFrame() {
    SetSelected({static_cast<Row>(Exercise().GetNextRow()), Exercise().GetNextCol()});
    Slot(Selected()).Frame.Show();
}

void TVerboTileMainForm::MoveCursorFrame() {
    HideCursorFrame();
    ShowCursorFrame();
}

// The pool comes first from either end.
void TVerboTileMainForm::CursorToEnd(Toward way) {
    const auto inPool = FindInRow(Row::Pool, way, Holds(IsSelectable));
    Select(inPool ? inPool : FindInRow(Row::Sentence, way, Holds(IsSelectable)));
}

// From a row's end into the other row, but never around its own.
void TVerboTileMainForm::CursorStep(Toward way) {
    const auto beside = FindBeyond(Selected(), way, Holds(IsSelectable));
    Select(beside ? beside : FindInRow(OtherRow(Selected().InRow), way, Holds(IsSelectable)));
}

// Between the lines of a wrapped row. In a sentence that still has room, the word goes along.
void TVerboTileMainForm::CursorToOtherLine(Toward way) {
    const SlotPos from = Selected();
    if (IsEmpty(Kind(from))) return;
    const auto nearest = [&](bool (*kind)(SlotContent)) {
        return FindBeyond(from, way, [&](SlotPos pos) {
            const int distance = (Slot(pos).Middle() - Slot(from).Middle()) * static_cast<int>(way);
            return kind(Kind(pos)) && distance > kSameLine;
        });
    };
    if (from.InRow == Row::Sentence && FindInRow(Row::Sentence, way, Holds(IsEmpty))) {
        MoveTile(nearest(IsEmpty));
    } else {
        Select(nearest(IsSelectable));
    }
}

// Hands the selected tile to an empty slot, and answers its width. The rows are not laid out yet.
int TVerboTileMainForm::CarryTo(SlotPos target) {
    const SlotPos source = Selected();
    const BoardSlot from = Slot(source);
    const BoardSlot to = Slot(target);
    SetKind(target, Kind(source));
    SetKind(source, SlotContent::Empty);
    to.Label.Tag = std::exchange(from.Label.Tag, BoardSlot::kNoPicture);
    to.Label.SetCaption(from.Label.Caption());
    from.Label.SetCaption("");

    // The sentence shows its empty slots, the pool does not.
    to.Box.Show();
    from.Box.SetVisible(source.InRow == Row::Sentence);
    SetPending(target);
    return from.Bounds().Width;
}

// Moves the selected tile, with the cursor. False when there is no target, or nothing that may
// move: a given word never does.
bool TVerboTileMainForm::MoveTile(std::optional<SlotPos> target) {
    const SlotPos source = Selected();
    if (!target || !IsSelectable(Kind(source))) return false;
    LayoutSlotsWidth(target->InRow, target->Col, CarryTo(*target));
    if (source.InRow == Row::Pool) {
        // Out of the way of clicks, should the pool close up over it.
        TLabel& emptied = Slot(source).Label;
        emptied.SetTop(ClientHeight() - emptied.Height());
    }
    MoveCursorFrame();
    return true;
}

// Over filled slots, to the next empty one.
bool TVerboTileMainForm::Shift(Toward way) {
    return MoveTile(FindBeyond(Selected(), way, Holds(IsEmpty)));
}

void TVerboTileMainForm::InsertWord() {
    if (Selected().InRow == Row::Sentence) return CursorHomeEnd(false);
    MoveTile(FindInRow(Row::Sentence, Toward::Right, Holds(IsEmpty)));
}

void TVerboTileMainForm::ReturnWord() {
    const SlotPos source = Selected();
    const auto target = FindInRow(Row::Pool, Toward::Right, Holds(IsEmpty));
    if (source.InRow != Row::Sentence || !IsSelectable(Kind(source)) || !target) return;
    LayoutRow(source.Col, target->Col, CarryTo(*target), /*sentenceRow=*/false);
    LayoutRow(source.Col, target->Col, 0, /*sentenceRow=*/true);
    MoveCursorFrame();
}

// A click on a tile only selects it. False when the click is left for a move.
bool TVerboTileMainForm::SelectClicked(SlotPos clicked) {
    if (clicked.Col >= TileCount()) return true;
    if (!IsSelectable(Kind(clicked))) return false;
    Select(clicked);
    return true;
}

void TVerboTileMainForm::MoveInSentence(Row row, int col) {
    const SlotPos clicked{row, col};
    if (SelectClicked(clicked)) return;
    if (row == Row::Sentence && IsEmpty(Kind(clicked))) MoveTile(clicked);
}

// MoveTile tells by itself that the tile comes from the pool.
void TVerboTileMainForm::PlaceWordAt(Row row, int col) { MoveInSentence(row, col); }

void TVerboTileMainForm::PoolSlotClicked(Row row, int col) {
    if (SelectClicked({row, col}) || Selected().InRow != Row::Sentence) return;
    MoveTile(FindInRow(Row::Pool, Toward::Right, Holds(IsEmpty)));
}
