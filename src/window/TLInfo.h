// A line of big text, centred across its parent.
#pragma once

#include "platform/Label.h"

class TLInfo : public TLabel {
public:
    // A windowed owner also becomes the parent.
    explicit TLInfo(TComponent* owner);

    // The parent's width and a sixth of its height, at its middle.
    void FitToParent();

private:
    void InitStyle();
};
