/*
 * Draws the outline with its upper edge through the middle of the caption's line: a text 13 high
 * puts it at 13 / 2 = 6.
 */
#include "platform/GroupBox.h"

#include "platform/toolkit/Peer.h"
#include "platform/toolkit/Surface.h"

TGroupBox::TGroupBox(TComponent* owner) : TCustomControl(owner, {185, 105}) {
    Attach(MakePeer<TSurface>(*this, *this));
}

void TGroupBox::Paint(TCanvas& canvas) {
    canvas.Font = Font();
    canvas.Brush.Color = Color();
    canvas.Pen.Color = clBtnShadow;
    const int top = canvas.TextExtent(Caption()).Height / 2;
    canvas.Rectangle({0, top, Width(), Height() - top});
    if (!Caption().empty()) canvas.TextOut(6, 0, " " + Caption() + " ");
}
