// Private to the platform layer: texts, colours, fonts and pixels in the toolkit's terms.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string_view>

#include "platform/Font.h"

QString ToQString(std::string_view text);
// A character outside the code page becomes a question mark.
AnsiString ToAnsi(const QString& text);
QColor ToQColor(TColor color);

inline QRect ToQRect(const TBounds& area) { return {area.Left, area.Top, area.Width, area.Height}; }

struct TLoadedFont {
    QFont Font;
    QFontMetrics Metrics;
};

// Loading a font costs a hundred times more than measuring with it, so loaded fonts are kept.
const TLoadedFont& LoadFont(const TFont& font);
// They must be gone before the toolkit shuts down.
void ReleaseFonts();

class TPainter : public QPainter {
public:
    using QPainter::QPainter;
};

// A decoded picture, with the scaled copy that was last drawn.
class TPixels {
public:
    explicit TPixels(QImage image) : image_(std::move(image)) {}

    const QImage& Image() const { return image_; }
    const QImage& ScaledTo(QSize size);

private:
    QImage image_;
    QImage scaled_;
};
