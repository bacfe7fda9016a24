/*
 * Paints a picture at its own size, stretched or fitted, and repaints when it changes. Fitting
 * wins over stretching.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cmath>

namespace {

// The tighter side sets the scale: 400 by 300 in 105 by 105 gives 105 by 79, placed at 0, 13. No
// side of the picture may be zero.
TBounds FitInside(TSize picture, TSize room) {
    const double scale = std::min(static_cast<double>(room.Width) / picture.Width,
                                  static_cast<double>(room.Height) / picture.Height);
    const auto width = static_cast<int>(std::lround(picture.Width * scale));
    const auto height = static_cast<int>(std::lround(picture.Height * scale));
    return {(room.Width - width) / 2, (room.Height - height) / 2, width, height};
}

}  // namespace

TImage::TImage(TComponent* owner) : TGraphicControl(owner, {105, 105}) {
    picture_.OnChange = [this] { Invalidate(); };
}

void TImage::Paint() {
    const TGraphic& graphic = picture_.Graphic();
    if (graphic.Empty()) return;
    const TSize size = graphic.Size();
    TBounds area = stretch_ ? ClientRect() : TBounds{0, 0, size.Width, size.Height};
    if (proportional_) area = FitInside(size, Bounds().Size());
    Canvas().StretchDraw(area, graphic);
}
