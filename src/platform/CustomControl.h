// A windowed control that paints itself and its graphic children, and hands them their clicks.
#pragma once

#include "platform/Canvas.h"
#include "platform/WinControl.h"

class TCustomControl : public TWinControl {
public:
    // Where the latest press or release of the mouse, or touch, met this control.
    TPoint PointerPosition() const { return pointer_; }

protected:
    using TWinControl::TWinControl;

    // Draws on the control's colour, beneath its children.
    virtual void Paint(TCanvas& /*canvas*/) {}

private:
    friend class TSurface;

    TPoint pointer_;
};
