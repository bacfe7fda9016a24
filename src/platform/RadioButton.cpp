/*
 * Backs the control with a Qt radio button and turns its toggled signal into OnClick.
 */
#include "platform/RadioButton.h"

#include <QRadioButton>

#include "platform/toolkit/Events.h"
#include "platform/toolkit/Peer.h"

namespace {

// The toolkit's button reacts only on its circle and its text.
class WholeAreaRadioButton : public QRadioButton {
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, {113, 17}) {
    Attach(MakePeer<WholeAreaRadioButton>(*this));
    QObject::connect(&Peer().Widget<QRadioButton>(), &QRadioButton::toggled, [this](bool checked) {
        // Qt also signals the button that loses its check, so OnClick is run just for the one that
        // gains it.
        if (checked) RunHandler(OnClick, this);
    });
}

bool TRadioButton::Checked() const { return Peer().Widget<QRadioButton>().isChecked(); }

// Checking a button that is already checked emits no signal, so OnClick does not run again.
void TRadioButton::Check() { Peer().Widget<QRadioButton>().setChecked(true); }
