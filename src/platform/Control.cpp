/*
 * Holds the properties common to all controls and reports their changes through Changed. The
 * setters that go through Set stay silent when the value is the same. FollowParent copies what is
 * inherited: colour, font and, with alClient, the size of the client area.
 */
#include "platform/Control.h"

#include <algorithm>

#include "platform/WinControl.h"

TControl::TControl(TComponent* owner, TSize size)
    : TComponent(owner), bounds_{0, 0, size.Width, size.Height} {}

TControl::~TControl() {
    if (parent_) parent_->Remove(*this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent_ == parent) return;
    if (parent_) parent_->Remove(*this);
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
    // What is inherited is taken over first, so Changed(Aspect::Parent) already sees the new
    // colour, font and bounds.
    FollowParent();
    Changed(Aspect::Parent);
}

void TControl::BringToFront() {
    if (!parent_ || parent_->controls_.back() == this) return;
    const auto self = std::ranges::find(parent_->controls_, this);
    // The last in the list is the front. Only this control moves: bringing B forward turns A B C D
    // into A C D B.
    std::rotate(self, self + 1, parent_->controls_.end());
    Changed(Aspect::Order);
}

void TControl::SendToBack() {
    if (!parent_ || parent_->controls_.front() == this) return;
    const auto self = std::ranges::find(parent_->controls_, this);
    std::rotate(parent_->controls_.begin(), self, self + 1);
    Changed(Aspect::Order);
}

// Constrain comes before the comparison, so bounds that it corrects back to the present ones count
// as no change.
void TControl::SetBounds(const TBounds& bounds) { Set(bounds_, Constrain(bounds), Aspect::Bounds); }

void TControl::SetAlign(TAlign align) {
    align_ = align;
    FollowParent();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    Set(color_, color, Aspect::Color);
}

void TControl::SetParentColor(bool follow) {
    parentColor_ = follow;
    FollowParent();
}

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    Set(font_, font, Aspect::Font);
}

void TControl::SetFontSize(int size) {
    // The copy starts from the font in use, inherited or not. SetFont then stops following the
    // parent for the whole font, not just for the size.
    TFont font = font_;
    font.SetSize(size);
    SetFont(font);
}

void TControl::SetFontColor(TColor color) {
    TFont font = font_;
    font.Color = color;
    SetFont(font);
}

// An unset value asks the parent, and so on upwards; with no parent left the answer is false.
bool TControl::ShowHint() const { return showHint_.value_or(parent_ && parent_->ShowHint()); }

void TControl::FollowParent() {
    if (!parent_) return;
    if (parentColor_) Set(color_, parent_->Color(), Aspect::Color);
    if (parentFont_) Set(font_, parent_->Font(), Aspect::Font);
    if (align_ == alClient) SetBounds({0, 0, parent_->ClientWidth(), parent_->ClientHeight()});
}
