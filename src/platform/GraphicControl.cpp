/*
 * Repaints the parent where the control was and where it is now; a hidden control covers nothing.
 */
#include "platform/GraphicControl.h"

#include "platform/WinControl.h"
#include "platform/toolkit/Peer.h"

void TGraphicControl::Changed(Aspect /*aspect*/) {
    const TBounds before = std::exchange(covered_, Visible() ? Bounds() : TBounds{});
    if (!Parent()) return;
    if (before != covered_) Parent()->Peer().Invalidate(before);
    Parent()->Peer().Invalidate(covered_);
}
