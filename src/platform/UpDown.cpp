/*
 * Shows two Qt arrow buttons and turns a press into a step of the position. A step first reads the
 * position from the associated edit and then writes it back there. The control and its edit point
 * at each other, and SetAssociate keeps the two pointers in agreement.
 */
#include "platform/UpDown.h"

#include <QToolButton>

#include "platform/Edit.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/Peer.h"

namespace {

class Arrows : public QWidget {
public:
    explicit Arrows(TUpDown& upDown) {
        Wire(up_, Qt::UpArrow, upDown, btNext);
        Wire(down_, Qt::DownArrow, upDown, btPrev);
    }

private:
    static void Wire(QToolButton& arrow, Qt::ArrowType look, TUpDown& upDown, TUDBtnType button) {
        arrow.setArrowType(look);
        arrow.setFocusPolicy(Qt::NoFocus);
        // A held arrow emits pressed again and again, and so keeps stepping.
        arrow.setAutoRepeat(true);
        connect(&arrow, &QToolButton::pressed, [&upDown, button] {
            RunHandler(upDown.OnMouseDown, &upDown, TMouseState{});
            upDown.Click(button);
        });
    }

    void resizeEvent(QResizeEvent* /*event*/) override {
        const int half = height() / 2;
        up_.setGeometry(0, 0, width(), half);
        // The lower arrow takes an odd pixel: 25 splits into 12 and 13.
        down_.setGeometry(0, half, width(), height() - half);
    }

    QToolButton up_{this};
    QToolButton down_{this};
};

}  // namespace

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner, {17, 24}) {
    Attach(MakePeer<Arrows>(*this, *this));
}

// Otherwise the edit would keep a pointer to a destroyed control.
TUpDown::~TUpDown() { SetAssociate(nullptr); }

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    // The bounds must be in order for the clamp in SetPosition.
    max_ = std::max(min, max);
    SetPosition(position_);
}

void TUpDown::SetAssociate(TEdit* edit) {
    if (associate_) associate_->upDown_ = nullptr;
    // An edit has one partner at a time, so its former one lets go first.
    if (edit && edit->upDown_) edit->upDown_->associate_ = nullptr;
    associate_ = edit;
    if (associate_) associate_->upDown_ = this;
}

void TUpDown::FollowAssociate() {
    // Text that is not a number leaves the position unchanged.
    if (associate_) SetPosition(TryStrToInt(Trim(associate_->Text())).value_or(position_));
}

void TUpDown::Click(TUDBtnType button) {
    FollowAssociate();
    SetPosition(position_ + (button == btNext ? 1 : -1));
    if (associate_) associate_->SetText(IntToStr(position_));
    RunHandler(OnClick, this);
}
