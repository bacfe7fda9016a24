/*
 * Draws the shape with its pen and brush; a circle fills the largest centred square.
 */
#include "platform/Shape.h"

#include <algorithm>

void TShape::Paint() {
    Canvas().Pen = pen_;
    Canvas().Brush.Color = brushColor_;
    if (shape_ == stRectangle) return Canvas().Rectangle(ClientRect().Inset(pen_.Width / 2));

    const int side = std::min(Width(), Height());
    // At 65 by 41 the side is 41 and the square starts at 12, 0.
    const TBounds square{(Width() - side) / 2, (Height() - side) / 2, side, side};
    Canvas().Ellipse(square.Inset(pen_.Width / 2));
}
