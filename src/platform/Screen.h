// The screen that forms are shown on.
#pragma once

#include "platform/Geometry.h"
#include "platform/Input.h"

class TScreen {
public:
    // Its place on a desktop of several screens.
    TBounds Bounds() const;
    int Width() const { return Bounds().Width; }
    int Height() const { return Bounds().Height; }

    // Anything but crDefault overrules the cursors of all controls.
    TCursor Cursor() const;
    void SetCursor(TCursor cursor);
};

// The host and the module each have their own.
[[gnu::visibility("hidden")]] inline TScreen* Screen = nullptr;
