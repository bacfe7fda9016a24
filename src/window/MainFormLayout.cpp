// Placing the slots, and the pictures on them.
#include "window/MainForm.h"

BoardMetrics TVerboTileMainForm::Metrics() const {
    return {ClientSize(), PCenter->Height(), ControlBar->Height(), LongSentence};
}

// The slots' heights, and a first size for those with pictures.
void TVerboTileMainForm::DopasujWysokosci() {
    const int height = Metrics().SlotHeight;
    ForEachSlot([height](const BoardSlot& slot, SlotPos) {
        slot.Frame.SetHeight(height);
        slot.Box.SetHeight(height - 2 * BoardSlot::kBoxInset);
        slot.Label.SetHeight(height - 2 * BoardSlot::kLabelInset);
    });

    const int side = PCenter->Height() / 7;
    for (const Row row : {Row::Pool, Row::Sentence}) {
        for (int col = 0; col < TileCount(); ++col) {
            if (!IsPicture(Kind({row, col}))) continue;
            const BoardSlot slot = Slot(row, col);
            const int index = slot.Label.Tag;
            if (index < 0 || index >= kPictures) {
                return MessageDlg(
                    "Błąd w indeksie obrazka!\n Moduł: MainForm::DopasujWysokosci(void)."_pl,
                    mtError, mbCancel);
            }
            slot.Place(
                {slot.Frame.Left(), slot.Frame.Top() - side / HeightDivisors[0], side, side});
            Picture(index).SetBounds(slot.Box.Bounds());
            Picture(index).Show();
        }
    }
}

// The pool as it is, and the sentence as it is at the start: blank.
void TVerboTileMainForm::LayoutSlots(bool withSentence) {
    PlaceRow(Row::Pool, [this](SlotPos pos) { return Slot(pos).Bounds().Width; });
    if (withSentence) PlaceRow(Row::Sentence, [this](SlotPos) { return Metrics().BlankWidth; });
}

// Both rows, after a tile of that width has come to a slot.
void TVerboTileMainForm::LayoutSlotsWidth(Row row, int col, int width) {
    const auto widthOf = [&](SlotPos pos) {
        if (pos.InRow == Row::Sentence && Trim(Slot(pos).Label.Caption()).empty()) {
            return Metrics().BlankWidth;
        }
        return pos == SlotPos{row, col} ? width : Slot(pos).Bounds().Width;
    };
    PlaceRow(Row::Pool, widthOf);
    PlaceRow(Row::Sentence, widthOf);
}

// One row, whose named slot takes the width; 0 stands for that of a blank.
void TVerboTileMainForm::LayoutRow(int sentenceCol, int poolCol, int width, bool sentenceRow) {
    const SlotPos named =
        sentenceRow ? SlotPos{Row::Sentence, sentenceCol} : SlotPos{Row::Pool, poolCol};
    PlaceRow(named.InRow, [&](SlotPos pos) {
        if (pos != named) return Slot(pos).Bounds().Width;
        return width == 0 ? Metrics().BlankWidth : width;
    });
}

void TVerboTileMainForm::PlaceRow(Row row, const std::function<int(SlotPos)>& widthOf) {
    const BoardMetrics metrics = Metrics();
    RowFlow flow =
        row == Row::Pool
            ? RowFlow(metrics, metrics.RowOffset, 0, Exercise().GetMarkerCount() != 0)
            : RowFlow(metrics, Divider().Bounds().Bottom() + metrics.RowOffset, kSentenceGap,
                      FindInRow(row, Toward::Right, Holds(IsPicture)).has_value());
    const SlotContent closedUp = Settings().Porzadkuj ? SlotContent::Empty : SlotContent::Hidden;

    for (int col = 0; col < TileCount(); ++col) {
        const SlotPos pos{row, col};
        if (row == Row::Pool && Kind(pos) == closedUp) continue;
        const BoardSlot slot = Slot(pos);
        if (IsPicture(Kind(pos))) {
            PlacePicture(slot, slot.Label.Tag, flow.Picture());
        } else {
            slot.Place(flow.Word(widthOf(pos)));
            slot.Label.Show();
        }
    }
}

void TVerboTileMainForm::PlacePicture(const BoardSlot& slot, int index, const TBounds& bounds) {
    slot.Place(bounds);
    slot.Label.Hide();
    if (index < 0 || index >= kPictures) return;

    const TBounds& box = slot.Box.Bounds();
    Picture(index).SetBounds(box);
    Picture(index).Show();
    if (TShape& frame = PictureFrame(index); !frame.Visible()) {
        frame.SendToBack();
        frame.Show();
    }
    PictureFrame(index).SetBounds(box.Inset(-3));

    // The picture hides the full stop of the sentence's last word, so a dot stands in for it.
    if (Exercise().Item.GetFirstMarkerPos(index) == TileCount() - 1) {
        EndDot().MoveTo(box.Right() - EndDot().Width(), box.Bottom() - EndDot().Height());
        EndDot().BringToFront();
        EndDot().Show();
    }
}
