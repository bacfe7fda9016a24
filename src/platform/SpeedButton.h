// A button that never takes the focus, and whose look a derived class paints on its canvas.
#pragma once

#include "platform/GraphicControl.h"

class TSpeedButton : public TGraphicControl {
protected:
    explicit TSpeedButton(TComponent* owner) : TGraphicControl(owner, {23, 22}) {}
};
