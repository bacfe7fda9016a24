// A box to tick. OnClick runs after every change of Checked, by the user or by the program.
#pragma once

#include "platform/WinControl.h"

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool checked);
};
