// A font, as a plain value, and the measuring of text in it.
#pragma once

#include <cstdlib>
#include <string_view>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Texts.h"

// The font height of a size in points, at 96 dpi.
constexpr int Points(int size) { return -((size * 96 + 36) / 72); }

// At small sizes accents, tails and slanted strokes reach this far beyond a text's extent.
inline constexpr int kLetterOverhang = 2;

struct TFont {
    AnsiString Name = "MS Sans Serif";
    int Height = Points(8);  // negative: the height of the characters in pixels
    bool Bold = false;
    bool Underline = false;
    TColor Color = clWindowText;

    int Size() const { return (std::abs(Height) * 72 + 48) / 96; }
    void SetSize(int size) { Height = Points(size); }

    bool operator==(const TFont&) const = default;
};

// The size of one line of text. An empty text still has the height of a line.
TSize TextExtent(const TFont& font, std::string_view text);
