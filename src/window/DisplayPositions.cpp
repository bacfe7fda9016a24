/*
 * Places the two pictures side by side near the window's top when the category has pictures, and
 * hides both otherwise.
 */
#include "window/DisplayPositions.h"

#include "window/MainForm.h"

void CDisplayPositions::PlacePictures() const {
    const TVerboTileMainForm& window = *_VerboTileMainForm;
    const bool withPictures = window.Scenario.Properties.Kategoria == kWordsAndPictures;
    window.Image_0->SetVisible(withPictures);
    window.Image_1->SetVisible(withPictures);
    if (!withPictures) return;

    // In a window 800 high, both become 160 by 80.
    const int height = window.Height() / 10;
    const int width = 2 * height;
    window.Image_0->SetBounds({window.Left() + 40, window.Top() + 20, width, height});
    window.Image_1->SetBounds({window.Left() + width + 80, window.Top() + 20, width, height});
}
