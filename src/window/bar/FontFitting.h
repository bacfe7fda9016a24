// The bar's texts grow to fit their room; this finds how far.
#pragma once

#include "platform/Font.h"

inline TFont BarFont(int size, bool bold) {
    return {.Name = "Arial", .Height = Points(size), .Bold = bold};
}

// The first size, from 1 point up, at which the text is as wide or as high as the bound.
int SizeReaching(TSize bound, std::string_view text, bool bold);
