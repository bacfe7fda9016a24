/*
 * Translates the program's texts, colours and fonts into the toolkit's types. Texts pass one
 * character at a time through the cp1250 tables, in either direction. Loading a font and measuring
 * a text share one map of loaded fonts, which fills on demand and stays until ReleaseFonts empties
 * it.
 */
#include "platform/toolkit/Painting.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using FontKey = std::tuple<int, bool, bool, AnsiString>;

// A map keeps its nodes in place, so a reference from LoadFont survives later insertions and ends
// only with ReleaseFonts.
std::map<FontKey, TLoadedFont> loadedFonts;

// Both get Arial's metrics. Left to the system, the second would fall to a much wider face.
QString FamilyOf(const AnsiString& name) {
    return ToQString(name == "Arial" || name == "MS Sans Serif" ? "Liberation Sans" : name);
}

}  // namespace

QString ToQString(std::string_view text) {
    QString result(std::ssize(text), Qt::Uninitialized);
    std::ranges::transform(text, result.begin(), cp1250::ToUnicode);
    return result;
}

AnsiString ToAnsi(const QString& text) {
    AnsiString result;
    for (const QChar character : text) {
        result += cp1250::FromUnicode(character.unicode()).value_or('?');
    }
    return result;
}

QColor ToQColor(TColor color) {
    // Red sits in the lowest byte: 0xC56F1F gives red 0x1F, green 0x6F and blue 0xC5.
    const auto bgr = static_cast<int>(ColorToRGB(color));
    return {bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF};
}

const TLoadedFont& LoadFont(const TFont& font) {
    // The sign is dropped, so -13 and 13 share one entry, and 0 becomes 1 because a pixel size
    // must be positive.
    const int pixels = std::max(std::abs(font.Height), 1);
    FontKey key{pixels, font.Bold, font.Underline, font.Name};
    if (const auto found = loadedFonts.find(key); found != loadedFonts.end()) return found->second;

    QFont loaded(FamilyOf(font.Name));
    loaded.setPixelSize(pixels);
    loaded.setBold(font.Bold);
    loaded.setUnderline(font.Underline);
    // Whole-pixel advances whatever the desktop prefers: the fixed layouts leave no slack.
    loaded.setHintingPreference(QFont::PreferFullHinting);
    return loadedFonts.emplace(std::move(key), TLoadedFont{loaded, QFontMetrics(loaded)})
        .first->second;
}

void ReleaseFonts() { loadedFonts.clear(); }

TSize TextExtent(const TFont& font, std::string_view text) {
    const QFontMetrics& metrics = LoadFont(font).Metrics;
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

const QImage& TPixels::ScaledTo(QSize size) {
    if (scaled_.size() != size) {
        scaled_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return scaled_;
}
