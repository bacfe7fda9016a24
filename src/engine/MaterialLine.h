// Reads one line of a material; docs/formats.md describes the format. The loader takes what it can
// use of a line, while the packer also looks at how the line was written.
#pragma once

#include <string_view>

#include "engine/CwVerboTile.h"
#include "engine/ThisProperties.h"

enum class LineKind {
    Blank,
    Level,
    Sentence,
    // The loader skips all of these.
    TooLong,
    TooFewTokens,
    TooManyWords,
    TooManyMarkers,
};

struct MaterialLine {
    static constexpr std::size_t kMaxLength = 998;

    LineKind Kind = LineKind::Blank;
    CCwVerboTile Item;

    int Orders = 1;
    int PictureTokens = 0;
    bool MarkersInFirstOrder = false;
    bool LeadingReflexive = false;  // an order begins with "się"
};

// The line comes without its line feed. Raises EConvertError for a marker without a whole number.
MaterialLine ParseMaterialLine(std::string_view text, Material material);
// Never raises, whatever the line holds.
bool IsLevelLine(std::string_view text);
