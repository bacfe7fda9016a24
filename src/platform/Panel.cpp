/*
 * Paints the outer bevel, then the inner one in the room that is left.
 */
#include "platform/Panel.h"

#include "platform/toolkit/Peer.h"
#include "platform/toolkit/Surface.h"

namespace {

// A lowered bevel swaps the two colours of a raised one. The lower and right strips come last and
// so take the corners they share with the others.
void DrawBevel(TCanvas& canvas, const TBounds& edge, TBevelCut cut) {
    canvas.Brush.Color = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    canvas.FillRect({edge.Left, edge.Top, edge.Width, 1});
    canvas.FillRect({edge.Left, edge.Top, 1, edge.Height});
    canvas.Brush.Color = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    canvas.FillRect({edge.Left, edge.Bottom() - 1, edge.Width, 1});
    canvas.FillRect({edge.Right() - 1, edge.Top, 1, edge.Height});
}

}  // namespace

TPanel::TPanel(TComponent* owner) : TCustomControl(owner, {185, 41}) {
    Attach(MakePeer<TSurface>(*this, *this));
    SetParentColor(false);
}

void TPanel::Paint(TCanvas& canvas) {
    TBounds edge{0, 0, Width(), Height()};
    for (const TBevelCut cut : {bevelOuter_, bevelInner_}) {
        if (cut == bvLowered || cut == bvRaised) DrawBevel(canvas, edge, cut);
        // An outer bvSpace draws nothing but still moves the inner bevel to 1, 1.
        if (cut != bvNone) edge = edge.Inset(1);
    }
}
