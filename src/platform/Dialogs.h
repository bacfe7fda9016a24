// Modal message boxes. Timers keep firing while one is open.
#pragma once

#include "platform/Texts.h"

enum TModalResult { mrNone, mrOk, mrCancel };
enum TMsgDlgType { mtError, mtInformation, mtCustom };
enum TMsgDlgBtn { mbOK, mbCancel };

struct TMessageBox {
    AnsiString Text;
    TMsgDlgType Type = mtCustom;
    TMsgDlgBtn Button = mbOK;

    bool operator==(const TMessageBox&) const = default;
};

void MessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgBtn button);
// The same for a UTF-8 text, such as one that names a path.
void MessageDlgUtf8(const std::string& text, TMsgDlgType type, TMsgDlgBtn button);

inline void ShowMessage(const AnsiString& text) { MessageDlg(text, mtCustom, mbOK); }
