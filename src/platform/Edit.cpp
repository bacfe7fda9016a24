/*
 * Wraps a QLineEdit as the control's peer and links it to an up-down, if one has been attached.
 * The text lives only in the Qt field, so a change of it, typed or set by code, reaches the
 * up-down through textChanged.
 */
#include "platform/Edit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/UpDown.h"
#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"

namespace {

class Field : public QLineEdit {
public:
    explicit Field(TEdit& edit) : edit_(edit) {
        setTextMargins(-1, 0, -3, 0);  // three digits must fit into 25 pixels
        setContextMenuPolicy(Qt::NoContextMenu);
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        const bool steps = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (!steps || !edit_.UpDown()) return QLineEdit::keyPressEvent(event);
        edit_.UpDown()->Click(event->key() == Qt::Key_Up ? btNext : btPrev);
    }

    TEdit& edit_;
};

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner, {121, 22}) {
    Attach(MakePeer<Field>(*this, *this));
    SetColor(clWindow);
    QObject::connect(&Peer().Widget<QLineEdit>(), &QLineEdit::textChanged, [this] {
        if (upDown_) upDown_->FollowAssociate();
    });
}

TEdit::~TEdit() {
    // The up-down must let go of its associate before the edit is gone.
    if (upDown_) upDown_->SetAssociate(nullptr);
}

AnsiString TEdit::Text() const { return ToAnsi(Peer().Widget<QLineEdit>().text()); }

void TEdit::SetText(const AnsiString& text) {
    auto& field = Peer().Widget<QLineEdit>();
    // In Qt, setting even an equal text moves the cursor to the end and drops the selection and
    // the undo history.
    if (field.text() != ToQString(text)) field.setText(ToQString(text));
}

bool TEdit::ReadOnly() const { return Peer().Widget<QLineEdit>().isReadOnly(); }

void TEdit::SetReadOnly(bool readOnly) { Peer().Widget<QLineEdit>().setReadOnly(readOnly); }
