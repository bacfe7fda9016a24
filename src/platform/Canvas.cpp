/*
 * Draws for a control through painter_, and does nothing while that is null. Brush, Pen and Font
 * are read afresh by each call, so changing them affects only later drawing.
 */
#include "platform/Canvas.h"

#include <algorithm>

#include "platform/Picture.h"
#include "platform/toolkit/Painting.h"

void TCanvas::FillRect(const TBounds& area) {
    if (!painter_ || Brush.Style == bsClear || area.Empty()) return;
    painter_->fillRect(ToQRect(area), ToQColor(Brush.Color));
}

void TCanvas::Rectangle(const TBounds& outline) {
    // A negative inset grows the area by half the pen: with Width 3 it gains 1 pixel on each side,
    // and the edge then covers 3 pixels inwards from there.
    const TBounds outer = outline.Inset(-(Pen.Width / 2));
    if (!painter_ || outer.Empty()) return;
    const int pen = std::max(Pen.Width, 1);
    FillRect(outer.Inset(pen));

    const QColor color = ToQColor(Pen.Color);
    painter_->fillRect(outer.Left, outer.Top, outer.Width, pen, color);
    painter_->fillRect(outer.Left, outer.Bottom() - pen, outer.Width, pen, color);
    painter_->fillRect(outer.Left, outer.Top, pen, outer.Height, color);
    painter_->fillRect(outer.Right() - pen, outer.Top, pen, outer.Height, color);
}

void TCanvas::Ellipse(const TBounds& outline) {
    if (!painter_) return;
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setPen(QPen(ToQColor(Pen.Color), std::max(Pen.Width, 1)));
    painter_->setBrush(Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush());
    // Half a pixel inwards puts a pen of width 1 on pixel centres: in an area 10 wide the curve
    // spans 0.5 to 9.5 and its ink 0 to 10.
    painter_->drawEllipse(QRectF(ToQRect(outline)).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!painter_ || text.empty()) return;
    if (Brush.Style == bsSolid) {
        const TSize size = TextExtent(text);
        FillRect({x, y, size.Width, size.Height});
    }
    const TLoadedFont& font = LoadFont(Font);
    painter_->setFont(font.Font);
    painter_->setPen(ToQColor(Font.Color));
    // Qt places text by its baseline, whereas y is the top of the line, hence the ascent.
    painter_->drawText(x, y + font.Metrics.ascent(), ToQString(text));
}

void TCanvas::StretchDraw(const TBounds& area, const TGraphic& graphic) {
    if (!painter_ || area.Empty() || graphic.Empty()) return;
    const QRect target = ToQRect(area);
    // Scaling to device pixels keeps the picture sharp: at a ratio of 2, a 100 by 50 area gets a
    // 200 by 100 image.
    const qreal scale = painter_->device()->devicePixelRatio();
    painter_->drawImage(target, graphic.pixels_->ScaledTo(target.size() * scale));
}
