// The display values of one task, and the first, provisional placing of its two pictures.
#pragma once

#include <array>

struct CDisplayPositions {
    // Works on the module's exercise window.
    void PlacePictures() const;

    int Width = 640;
    int Margin = 8;
    int FontSize = 20;
    std::array<int, 3> Lefts{};
    std::array<int, 3> Tops{};
};
