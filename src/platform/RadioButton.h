// One of the choices that share a parent. OnClick runs whenever it becomes the checked one.
#pragma once

#include "platform/WinControl.h"

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* owner);

    bool Checked() const;
    // A radio button is cleared only by checking another.
    void Check();
};
