// A container with a thin outline and a caption in its upper edge.
#pragma once

#include "platform/CustomControl.h"

class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* owner);

private:
    void Paint(TCanvas& canvas) override;
};
