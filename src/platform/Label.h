// One line of text.
#pragma once

#include "platform/GraphicControl.h"

enum TAlignment { taLeftJustify, taCenter };
enum TTextLayout { tlTop, tlCenter };

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner) : TGraphicControl(owner, {65, 17}) {}

    // While it is on, as it is at first, every new text or font gives the label its size.
    void SetAutoSize(bool autoSize);
    void SetTransparent(bool transparent) { Set(transparent_, transparent); }
    void SetAlignment(TAlignment alignment) { Set(alignment_, alignment); }
    void SetLayout(TTextLayout layout) { Set(layout_, layout); }

private:
    void Changed(Aspect aspect) override;
    void Paint() override;
    TBounds PaintedArea() const override;
    void FitToText();

    bool autoSize_ = true;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
};
