// The eight tiles of the clock's face: where each lies, and which bitmap it shows at each step.
// The tool that draws the bitmaps works from the same rules.
#pragma once

#include <array>

#include "platform/Geometry.h"
#include "platform/Texts.h"

// Four bands frame the face, and its four quarters lie inside them.
enum ClockTile {
    kTopBand,
    kBottomBand,
    kLeftBand,
    kRightBand,
    kUpperLeft,
    kUpperRight,
    kLowerLeft,
    kLowerRight,
};

inline constexpr int kClockTileCount = 8;
inline constexpr int kClockFullStep = 60;

// In fractions of the clock's side.
struct ClockTileRect {
    float Left;
    float Top;
    float Right;
    float Bottom;
};

constexpr std::array<ClockTileRect, kClockTileCount> InitClockTileRects() {
    constexpr float left = 31.0F / 192;
    constexpr float right = 161.0F / 192;
    constexpr float top = 1.0F / 6;
    constexpr float bottom = right;
    constexpr auto middleX = static_cast<float>((double{left} + right) / 2);
    constexpr auto middleY = static_cast<float>((double{top} + bottom) / 2);
    return {{
        {0, 0, 1, top},
        {0, bottom, 1, 1},
        {0, top, left, bottom},
        {right, top, 1, bottom},
        {left, top, middleX, middleY},
        {middleX, top, right, middleY},
        {left, middleY, middleX, bottom},
        {middleX, middleY, right, bottom},
    }};
}

inline constexpr auto ClockTileRects = InitClockTileRects();

// Neighbours take their common edge from the same fraction, so they meet exactly.
TBounds ClockTileBounds(int tile, int side);

// The step whose picture a tile shows at `step`: a tile that does not change keeps its bitmap.
int ClockTileStep(int step, int tile);

// The archive entry, such as "std\clock_4_0A.bmp".
AnsiString ClockTileNames(int step, int tile);
