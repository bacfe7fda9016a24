// A drop-down list to choose from; nothing can be typed into it.
#pragma once

#include <vector>

#include "platform/WinControl.h"

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

    const std::vector<AnsiString>& Items() const { return items_; }
    // Nothing is selected afterwards.
    void SetItems(std::vector<AnsiString> items);

    // -1 when nothing is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The selected item.
    AnsiString Text() const { return ItemIndex() < 0 ? "" : items_[ItemIndex()]; }

private:
    std::vector<AnsiString> items_;
};
