// Where the fifteen layouts of the control bar put their buttons and pictures. No controls here:
// only rectangles.
#pragma once

#include <optional>
#include <vector>

#include "platform/Geometry.h"

// Every margin on the bar is this share of some length.
inline constexpr float kBarMarginFactor = 0.06F;
inline constexpr int kBarLayoutCount = 15;

enum class BarButton { Tak, Nie, Gotowe, Dobrze, Zle, MinalCzas, Dalej, NextSentence, Next };

struct BarRequest {
    TSize Size;
    int ButtonAreaPercent;
    bool Speaker;
    bool Clock;
};

struct PlacedButton {
    BarButton Kind;
    TBounds Bounds;
};

struct BarGeometry {
    std::optional<TBounds> Clock;
    std::optional<TBounds> Speaker;
    std::vector<PlacedButton> Buttons;  // in the order in which they are made
    TSize CaptionBound;                 // the captions grow until one reaches it
    bool PressColors = false;           // the buttons turn yellow while pressed
};

// `code` is below kBarLayoutCount.
BarGeometry ArrangeBar(int code, const BarRequest& request);
