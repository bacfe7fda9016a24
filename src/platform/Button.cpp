/*
 * Wraps a QPushButton whose clicked signal leads to Click, which passes on the modal result before
 * it runs OnClick.
 */
#include "platform/Button.h"

#include <QPushButton>

#include "platform/Form.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/HeldKeys.h"
#include "platform/toolkit/Peer.h"

TButton::TButton(TComponent* owner) : TWinControl(owner, {75, 25}) {
    Attach(MakePeer<QPushButton>(*this));
    SetParentColor(false);
    IgnoreHeldEnterAndEscape(Peer().Widget());
    QObject::connect(&Peer().Widget<QPushButton>(), &QPushButton::clicked, [this] { Click(); });
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    Peer().Widget<QPushButton>().setDefault(isDefault);
}

void TButton::Click() {
    // The walk does not stop at the first form: forms nested in one another all get the result.
    // With mrNone it never starts.
    for (TWinControl* outer = Parent(); outer && modalResult_ != mrNone; outer = outer->Parent()) {
        if (auto* form = dynamic_cast<TForm*>(outer)) form->SetModalResult(modalResult_);
    }
    RunHandler(OnClick, this);
}
