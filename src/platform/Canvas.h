// What a control paints with. It measures at any time and draws while its control is painted.
#pragma once

#include <string_view>

#include "platform/Font.h"

class TGraphic;
class TPainter;

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    bool operator==(const TBrush&) const = default;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;  // 0 draws like 1

    bool operator==(const TPen&) const = default;
};

class TCanvas {
public:
    TBrush Brush;
    TPen Pen;
    TFont Font;

    TSize TextExtent(std::string_view text) const { return ::TextExtent(Font, text); }

    void FillRect(const TBounds& area);
    // The pen is centred on the outline, and the brush fills what it encloses.
    void Rectangle(const TBounds& outline);
    void Ellipse(const TBounds& outline);
    // One line of text, on the brush.
    void TextOut(int x, int y, std::string_view text);
    // Smoothly scaled to fill the area.
    void StretchDraw(const TBounds& area, const TGraphic& graphic);

private:
    friend class TSurface;

    TPainter* painter_ = nullptr;
};
