// A big, flat button of the control bar. Its caption is drawn in its canvas's font.
#pragma once

#include "platform/SpeedButton.h"

class ControlButton : public TSpeedButton {
public:
    explicit ControlButton(TComponent* owner);

    int FrameWidth = 1;
    TColor FrameColor = clBlack;

private:
    void Paint() override;
};
