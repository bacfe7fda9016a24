/*
 * Keeps the texts in items_ and a converted copy in a QComboBox, in the same order, so that the
 * box's index also selects from items_.
 */
#include "platform/ComboBox.h"

#include <QComboBox>

#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, {145, 21}) {
    Attach(MakePeer<QComboBox>(*this));
    SetColor(clWindow);
}

void TComboBox::SetItems(std::vector<AnsiString> items) {
    items_ = std::move(items);
    auto& box = Peer().Widget<QComboBox>();
    box.clear();
    for (const AnsiString& item : items_) box.addItem(ToQString(item));
    // Qt selects the first item added to an empty box, so the selection is cleared last.
    box.setCurrentIndex(-1);
}

int TComboBox::ItemIndex() const { return Peer().Widget<QComboBox>().currentIndex(); }

void TComboBox::SetItemIndex(int index) { Peer().Widget<QComboBox>().setCurrentIndex(index); }
