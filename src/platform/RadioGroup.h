// A group box whose radio buttons together stand for one setting.
#pragma once

#include "platform/GroupBox.h"
#include "platform/RadioButton.h"

class TRadioGroup : public TGroupBox {
public:
    using TGroupBox::TGroupBox;

    // The place of the checked one among its radio buttons, or -1.
    int ItemIndex() const {
        int index = 0;
        for (const TControl* child : Controls()) {
            const auto* button = dynamic_cast<const TRadioButton*>(child);
            if (button && button->Checked()) return index;
            if (button) ++index;
        }
        return -1;
    }
};
