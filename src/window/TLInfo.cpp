/*
 * Styles a label once, with autosizing off, so that it keeps the band FitToParent gives it; a
 * resized parent needs a new call.
 */
#include "window/TLInfo.h"

#include "platform/WinControl.h"

TLInfo::TLInfo(TComponent* owner) : TLabel(owner) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    InitStyle();
}

void TLInfo::InitStyle() {
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(taCenter);
    SetLayout(tlCenter);
    SetLeft(0);
}

void TLInfo::FitToParent() {
    const int height = Parent()->Height() / 6;
    SetBounds({Left(), (Parent()->Height() - height) / 2, Parent()->Width(), height});
}
