#include "bar/ClockTiles.h"

#include <algorithm>

TBounds ClockTileBounds(int tile, int side) {
    const auto pixels = [side](double fraction) { return Trunc(side * fraction); };
    const ClockTileRect& rect = ClockTileRects[tile];
    const int left = pixels(rect.Left);
    const int top = pixels(rect.Top);
    return {left, top, pixels(rect.Right) - left, pixels(rect.Bottom) - top};
}

int ClockTileStep(int step, int tile) {
    // A quarter is empty before its first step, and looks the same from its last one on.
    const auto quarter = [step](int first, int last) {
        if (step == kClockFullStep) return step;
        return step < first ? 0 : std::min(step, last);
    };
    switch (tile) {
        case kTopBand: return step == kClockFullStep ? step : 0;
        case kUpperLeft: return quarter(0, 16);
        case kLowerLeft: return quarter(16, 31);
        // Once full, this quarter takes a bitmap of its own again at steps 51 and 56.
        case kLowerRight: return quarter(31, step >= 56 ? 56 : step >= 51 ? 51 : 49);
        case kUpperRight: return quarter(46, 59);
        default: return 0;
    }
}

AnsiString ClockTileNames(int step, int tile) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    const int shown = ClockTileStep(step, tile);
    return "std\\clock_" + IntToStr(tile) + "_" + kHex[shown / 16] + kHex[shown % 16] + ".bmp";
}
