/*
 * Paints a button by hand: background, centred caption, then the frame with a clear brush, which
 * leaves the caption visible.
 */
#include "bar/ControlButton.h"

ControlButton::ControlButton(TComponent* owner) : TSpeedButton(owner) {
    SetColor(clBtnFace);
    SetBounds({0, 0, 100, 20});
}

void ControlButton::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush = {Color(), bsSolid};
    canvas.FillRect(ClientRect().Inset(3));

    const TSize text = canvas.TextExtent(Caption());
    canvas.TextOut((Width() - text.Width) / 2, (Height() - text.Height) / 2, Caption());

    canvas.Pen = {FrameColor, FrameWidth};
    canvas.Brush.Style = bsClear;
    // The pen is centred on its line, so half its width inwards keeps a thick frame inside the
    // button.
    canvas.Rectangle(ClientRect().Inset(FrameWidth / 2));
}
