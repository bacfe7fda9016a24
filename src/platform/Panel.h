// A plain container with up to two bevels around its edge.
#pragma once

#include "platform/CustomControl.h"

// Only a lowered and a raised bevel are drawn; bvSpace just takes its room.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);

    void SetBevelOuter(TBevelCut cut) { Set(bevelOuter_, cut); }
    void SetBevelInner(TBevelCut cut) { Set(bevelInner_, cut); }

private:
    void Paint(TCanvas& canvas) override;

    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
};
