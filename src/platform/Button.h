// A push button. An "&" in its caption marks the letter that presses it together with Alt.
#pragma once

#include "platform/Dialogs.h"
#include "platform/WinControl.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    // Enter presses the form's default button, unless another button has the focus.
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    // Esc presses the form's cancel button. Neither key does so again while it is held.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool isCancel) { cancel_ = isCancel; }
    // What a press makes the modal result of the button's form.
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    void Click();

private:
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
};
