#include "bar/FontFitting.h"

// It bisects, because every size that is tried loads a font, which then stays in memory.
int SizeReaching(TSize bound, std::string_view text, bool bold) {
    const auto fits = [&](int size) {
        const TSize extent = TextExtent(BarFont(size, bold), text);
        return extent.Width < bound.Width && extent.Height < bound.Height;
    };
    int fitting = 0;
    int reaching = 32;
    for (; fits(reaching); reaching *= 2) fitting = reaching;
    while (reaching - fitting > 1) {
        const int middle = (fitting + reaching) / 2;
        (fits(middle) ? fitting : reaching) = middle;
    }
    return reaching;
}
