// Shows a picture. Whatever the picture does not cover stays transparent.
#pragma once

#include "platform/GraphicControl.h"
#include "platform/Picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& Picture() { return picture_; }

    // Fills the bounds.
    void SetStretch(bool stretch) { Set(stretch_, stretch); }
    // The largest size that fits the bounds without distortion, centred.
    void SetProportional(bool proportional) { Set(proportional_, proportional); }

private:
    void Paint() override;

    TPicture picture_;
    bool stretch_ = false;
    bool proportional_ = false;
};
