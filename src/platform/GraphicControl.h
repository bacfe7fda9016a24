// A control without a window. Its parent paints it, so it always lies beneath the parent's
// windowed children.
#pragma once

#include "platform/Canvas.h"
#include "platform/Control.h"

class TGraphicControl : public TControl {
public:
    // Keeps its brush, pen and font from one painting to the next.
    TCanvas& Canvas() { return canvas_; }

protected:
    using TControl::TControl;

    // The origin is the control's corner, and nothing is drawn outside the painted area.
    virtual void Paint() = 0;
    // No more than kLetterOverhang beyond the bounds.
    virtual TBounds PaintedArea() const { return Bounds(); }
    void Changed(Aspect aspect) override;

    TBounds ClientRect() const { return {0, 0, Width(), Height()}; }

private:
    friend class TSurface;

    TCanvas canvas_;
    TBounds covered_;  // what it hid of its parent before the latest change
};
