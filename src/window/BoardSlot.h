// One slot of the board, as the three controls that draw it.
#pragma once

#include "platform/Label.h"
#include "platform/Shape.h"

enum class Row { Pool, Sentence };

constexpr Row OtherRow(Row row) { return row == Row::Pool ? Row::Sentence : Row::Pool; }

struct SlotPos {
    Row InRow;
    int Col;

    bool operator==(const SlotPos&) const = default;
};

struct BoardSlot {
    static constexpr int kNoPicture = -1;
    static constexpr int kBoxInset = 8;
    static constexpr int kLabelInset = 10;

    TLabel& Label;  // the word, hidden under a picture; its Tag is that picture's index
    TShape& Box;    // the thin rectangle around it
    TShape& Frame;  // the thick one, for the cursor and for verdicts

    const TBounds& Bounds() const { return Frame.Bounds(); }
    int Middle() const { return Frame.Top() + Frame.Height() / 2; }

    void Place(const TBounds& bounds) const {
        Frame.SetBounds(bounds);
        Box.SetBounds(bounds.Inset(kBoxInset));
        Label.SetBounds(bounds.Inset(kLabelInset));
    }
    void SetWidth(int width) const { Place({Frame.Left(), Frame.Top(), width, Frame.Height()}); }

    void Mark(TColor color, bool visible) const {
        Frame.SetPenColor(color);
        Frame.SetVisible(visible);
    }
};
