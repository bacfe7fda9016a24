// A filled rectangle or circle. Its pen lies inside its bounds.
#pragma once

#include "platform/GraphicControl.h"

// A circle is drawn in the largest square that fits, so it stays round in an oblong control.
enum TShapeType { stRectangle, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner) : TGraphicControl(owner, {65, 65}) {}

    void SetShape(TShapeType shape) { Set(shape_, shape); }

    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen) { Set(pen_, pen); }
    // Builds a whole pen from the new colour and the current width, so that setting one keeps the
    // other.
    void SetPenColor(TColor color) { SetPen({color, pen_.Width}); }
    void SetPenWidth(int width) { SetPen({pen_.Color, width}); }

    void SetBrushColor(TColor color) { Set(brushColor_, color); }

private:
    void Paint() override;

    TShapeType shape_ = stRectangle;
    TPen pen_;
    TColor brushColor_ = clWhite;
};
