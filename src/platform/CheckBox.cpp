/*
 * Wraps a QCheckBox that takes clicks anywhere in its rectangle; the box itself holds the state.
 */
#include "platform/CheckBox.h"

#include <QCheckBox>

#include "platform/toolkit/Events.h"
#include "platform/toolkit/Peer.h"

namespace {

// The toolkit's box reacts only on its square and its text.
class WholeAreaCheckBox : public QCheckBox {
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, {97, 17}) {
    Attach(MakePeer<WholeAreaCheckBox>(*this));
    // Qt emits toggled only when the state really changes, so SetChecked with the present value
    // does not run OnClick.
    QObject::connect(&Peer().Widget<QCheckBox>(), &QCheckBox::toggled,
                     [this] { RunHandler(OnClick, this); });
}

bool TCheckBox::Checked() const { return Peer().Widget<QCheckBox>().isChecked(); }

void TCheckBox::SetChecked(bool checked) { Peer().Widget<QCheckBox>().setChecked(checked); }
