/*
 * Fits a label to its text and paints it. A new caption or font reaches Changed, which adjusts the
 * bounds before the base class repaints.
 */
#include "platform/Label.h"

void TLabel::SetAutoSize(bool autoSize) {
    // Switching it off leaves the label at its latest size.
    if (std::exchange(autoSize_, autoSize) != autoSize) FitToText();
}

void TLabel::Changed(Aspect aspect) {
    if (aspect == Aspect::Caption || aspect == Aspect::Font) FitToText();
    TGraphicControl::Changed(aspect);
}

void TLabel::FitToText() {
    if (!autoSize_) return;
    const TSize text = TextExtent(Font(), Caption());
    SetBounds({Left(), Top(), text.Width, text.Height});
}

// A label of a fixed size cuts its text off; one that is sized to its text must cut nothing.
TBounds TLabel::PaintedArea() const { return Bounds().Inset(autoSize_ ? -kLetterOverhang : 0); }

void TLabel::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush = {Color(), transparent_ ? bsClear : bsSolid};
    canvas.FillRect(ClientRect());
    if (Caption().empty()) return;

    canvas.Brush.Style = bsClear;
    canvas.Font = Font();
    if (!Enabled()) canvas.Font.Color = clGrayText;
    const TSize text = canvas.TextExtent(Caption());
    // A centred text wider than a fixed label starts left of it: 90 in 65 starts at -12, so both
    // ends are cut.
    canvas.TextOut(alignment_ == taCenter ? (Width() - text.Width) / 2 : 0,
                   layout_ == tlCenter ? (Height() - text.Height) / 2 : 0, Caption());
}
