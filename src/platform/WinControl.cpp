/*
 * Mirrors a control's properties onto the Qt widget that its peer holds. Attach takes over the
 * peer and applies the first bounds, colour and font. Later changes arrive in Changed as an
 * aspect, and children are told to follow a change of those three.
 */
#include "platform/WinControl.h"

#include <algorithm>

#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"

TWinControl::TWinControl(TComponent* owner, TSize size) : TControl(owner, size) {}

TWinControl::~TWinControl() { DestroyControls(); }

// A deleted child must leave the list through Remove, or the loop would delete it again.
void TWinControl::DestroyControls() {
    while (!controls_.empty()) delete controls_.back();
}

void TWinControl::Remove(TControl& child) {
    std::erase(controls_, &child);
    if (pressed_ == &child) pressed_ = nullptr;
    if (child.Visible()) peer_->Invalidate(child.Bounds());
}

void TWinControl::Attach(std::unique_ptr<TPeer> peer) {
    peer_ = std::move(peer);
    for (const Aspect aspect : {Aspect::Bounds, Aspect::Color, Aspect::Font}) {
        // The qualified call passes over overrides in derived classes, whose constructors may
        // still be running.
        TWinControl::Changed(aspect);
    }
}

bool TWinControl::Focused() const { return peer_->Focused(); }

void TWinControl::SetFocus() { peer_->SetFocus(); }

void TWinControl::UpdateChildren() {
    for (TControl* child : controls_) child->FollowParent();
}

void TWinControl::Changed(Aspect aspect) {
    QWidget& widget = peer_->Widget();
    switch (aspect) {
        case Aspect::Parent:
            // Qt hides a widget when its parent changes, so the next case has to show it again.
            widget.setParent(Parent() ? &Parent()->Peer().Client() : nullptr);
            [[fallthrough]];
        // Without a parent, Qt would show the widget as a window of its own.
        case Aspect::Visible: widget.setVisible(Parent() && Visible()); break;
        case Aspect::Order:
            // The list runs from back to front, so the last control goes above its siblings, and
            // one at another place goes below them.
            Parent()->Controls().back() == this ? widget.raise() : widget.lower();
            break;
        case Aspect::Bounds:
            widget.setGeometry(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
            UpdateChildren();
            break;
        case Aspect::Enabled: widget.setEnabled(Enabled()); break;
        case Aspect::Color:
            peer_->SetColor(Color());
            UpdateChildren();
            break;
        case Aspect::Font:
            peer_->SetFont(Font());
            UpdateChildren();
            break;
        case Aspect::Cursor: ShowCursor(peer_->Client(), Cursor()); break;
        case Aspect::Caption: peer_->SetCaption(Caption()); break;
        case Aspect::Look: peer_->Client().update(); break;
    }
}
