// Points, sizes and rectangles in whole pixels.
#pragma once

struct TPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TSize&) const = default;
};

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // Both lie just outside the rectangle.
    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }

    constexpr TSize Size() const { return {Width, Height}; }
    constexpr bool Empty() const { return Width <= 0 || Height <= 0; }

    constexpr bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right() && point.Y >= Top && point.Y < Bottom();
    }

    // Smaller by `margin` on every side; a negative margin makes it larger.
    constexpr TBounds Inset(int margin) const {
        return {Left + margin, Top + margin, Width - 2 * margin, Height - 2 * margin};
    }

    bool operator==(const TBounds&) const = default;
};

// How a floating-point length becomes pixels: toward zero.
constexpr int Trunc(long double value) { return static_cast<int>(value); }
