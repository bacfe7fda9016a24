// A flat field for one line of text. The up and down keys work its up-down, if it has one.
#pragma once

#include "platform/WinControl.h"

class TUpDown;

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    AnsiString Text() const;
    void SetText(const AnsiString& text);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // The up-down whose associate it is, or null.
    TUpDown* UpDown() const { return upDown_; }

private:
    friend class TUpDown;

    TUpDown* upDown_ = nullptr;
};
