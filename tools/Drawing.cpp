/*
 * Paints the pictures in memory with QPainter and returns them as images, leaving the saving to
 * the caller. Emoji go on a white square and are refused unless the font has a single glyph for
 * them. The clock face and the speaker start from a square in the bar's colour and are drawn
 * around a shifted origin, so that their shapes can be given as distances from the centre.
 */
#include "tools/Drawing.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <stdexcept>

#include "bar/ClockTiles.h"
#include "bar/UntControlPanel.h"

namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr int kEmojiPixels = 109;  // the one size in which the font holds its pictures
constexpr int kPictureSide = 148;
constexpr int kBitmapSide = 192;

constexpr QColor kInk(0x1E, 0x3A, 0x5F);
constexpr QColor kTimeLeft(0x2E, 0x9E, 0x4F);
constexpr QColor kTimeUsed(0xE6, 0xEB, 0xF0);

QImage BarColored() {
    QImage image(kBitmapSide, kBitmapSide, QImage::Format_RGB32);
    // The lowest byte of kBarColor is red and the third is blue, so 0xC0B0A0 would mean red A0,
    // green B0, blue C0.
    image.fill(QColor(kBarColor & 0xFF, kBarColor >> 8 & 0xFF, kBarColor >> 16 & 0xFF));
    return image;
}

QRectF Circle(qreal radius) { return {-radius, -radius, 2 * radius, 2 * radius}; }

}  // namespace

QImage DrawEmoji(const QString& emoji) {
    QFont font(kEmojiFont);
    font.setPixelSize(kEmojiPixels);
    // Otherwise Qt would quietly take a missing character from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    QTextLayout layout(emoji, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A sequence that the font cannot join gives several glyphs, and an unknown character gives
    // glyph 0. Both are refused here, before anything is painted.
    if (runs.size() != 1 || runs[0].rawFont().familyName() != kEmojiFont ||
        runs[0].glyphIndexes().size() != 1 || runs[0].glyphIndexes()[0] == 0) {
        throw std::runtime_error(kEmojiFont + (" has no picture for " + emoji.toStdString()));
    }

    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layout.draw(&painter, QPointF(qRound((kPictureSide - line.naturalTextWidth()) / 2),
                                  qRound((kPictureSide - line.height()) / 2)));
    return image;
}

// The bands never change, so the sector has to stay inside the four quarters, and start from the
// very corner where they meet.
QImage DrawClockFace(int step) {
    // The lower right corner of the upper left quarter is where the four tiles meet, and becomes
    // the origin. The dial stays one pixel short of the quarter's edges.
    const TBounds quarter = ClockTileBounds(kUpperLeft, kBitmapSide);
    const qreal dial = std::min(quarter.Width, quarter.Height) - 1;

    QImage image = BarColored();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(quarter.Right(), quarter.Bottom());

    painter.setPen(QPen(kInk, 6));
    painter.setBrush(Qt::white);
    painter.drawEllipse(Circle(90));

    painter.setPen(Qt::NoPen);
    painter.setBrush(kTimeUsed);
    painter.drawEllipse(Circle(dial));

    // A wedge far larger than the dial, filled with the dial's picture: its round edge is then the
    // same at every step, to the pixel.
    QImage full = image.copy();
    // This painter works on a separate copy and has to share the other's transform, so that both
    // dials cover the same pixels. It ends before the copy serves as a brush.
    QPainter fullPainter(&full);
    fullPainter.setRenderHint(QPainter::Antialiasing);
    fullPainter.setTransform(painter.transform());
    fullPainter.setPen(Qt::NoPen);
    fullPainter.setBrush(kTimeLeft);
    fullPainter.drawEllipse(Circle(dial));
    fullPainter.end();

    constexpr int kDegree = 16;  // angles count in sixteenths, counter-clockwise from three o'clock
    painter.setBrush(full);
    // A brush starts at the origin, now the centre of the dial. Moving it back puts the copy's
    // pixels exactly over their own places in the image.
    painter.setBrushOrigin(-quarter.Right(), -quarter.Bottom());
    if (step > 0) {
        // The wedge runs counter-clockwise from twelve o'clock. At half of kClockFullStep it spans
        // 2880 sixteenths, or 180 degrees, and covers the left half; as the step falls, the grey
        // part grows clockwise.
        painter.drawPie(Circle(kBitmapSide), 90 * kDegree, step * 360 * kDegree / kClockFullStep);
    }

    // Each mark is drawn as if at twelve o'clock, and the painter then turns by 30 degrees. Every
    // third mark is thicker.
    for (int hour = 0; hour < 12; ++hour) {
        painter.setPen(QPen(kInk, hour % 3 == 0 ? 6 : 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0, -dial - 7), QPointF(0, -dial - 19));
        painter.rotate(30);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(Circle(6));
    return image;
}

QImage DrawSpeaker() {
    QImage image = BarColored();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kBitmapSide / 2.0, kBitmapSide / 2.0);

    painter.setPen(QPen(kInk, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kInk);
    painter.drawPolygon(
        QPolygon({{-72, -20}, {-46, -20}, {-6, -54}, {-6, 54}, {-46, 20}, {-72, 20}}));
    // Each arc begins 42 degrees below three o'clock and ends 42 degrees above it, so the waves
    // open to the right.
    for (const int radius : {28, 52, 76}) painter.drawArc(Circle(radius), -42 * 16, 84 * 16);
    return image;
}
