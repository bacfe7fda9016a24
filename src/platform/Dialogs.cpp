/*
 * Shows a message with a single button and returns once it is closed. Both public functions
 * convert their text to a QString for ShowBox, which hands it to the Dialog function in Seams() if
 * one is set, and otherwise runs a QMessageBox in a TModalLoop.
 */
#include "platform/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/Seams.h"
#include "platform/toolkit/HeldKeys.h"
#include "platform/toolkit/ModalLoop.h"
#include "platform/toolkit/Painting.h"

namespace {

void ShowBox(const QString& text, TMsgDlgType type, TMsgDlgBtn button) {
    if (Seams().Dialog) return Seams().Dialog({ToAnsi(text), type, button});

    QMessageBox box;
    box.setWindowTitle(type == mtError ? "Błąd" : "Informacja");
    if (type != mtCustom) {
        box.setIcon(type == mtError ? QMessageBox::Critical : QMessageBox::Information);
    }
    // By default Qt guesses the format, and text that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton* only = box.addButton(button == mbOK ? "OK" : "Anuluj", QMessageBox::RejectRole);
    box.setDefaultButton(only);
    box.setEscapeButton(only);
    IgnoreHeldEnterAndEscape(box);
    IgnoreHeldEnterAndEscape(*only);

    TModalLoop loop(box);
    const auto ending = QObject::connect(&box, &QDialog::finished, [&loop] { loop.End(); });
    loop.Run();
    // The handler refers to the local loop, so it is cut off before hiding the box could call End
    // again.
    QObject::disconnect(ending);
    HideModalWindow(box);
}

}  // namespace

void MessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgBtn button) {
    ShowBox(ToQString(text), type, button);
}

void MessageDlgUtf8(const std::string& text, TMsgDlgType type, TMsgDlgBtn button) {
    ShowBox(QString::fromStdString(text), type, button);
}
