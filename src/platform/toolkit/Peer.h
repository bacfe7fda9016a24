// Private to the platform layer: the toolkit's side of a windowed control. It owns the widget,
// and gives every kind of widget the same rules for focus and hints.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/WinControl.h"

class TPeer : public QObject {
public:
    // Children go into `client`, where that is not the widget itself.
    TPeer(TWinControl& control, std::unique_ptr<QWidget> widget, QWidget* client = nullptr);

    template <class Kind = QWidget>
    Kind& Widget() const {
        return static_cast<Kind&>(*widget_);
    }
    QWidget& Client() const { return client_; }

    // The bounds of a child, and what its letters may have painted around them.
    void Invalidate(const TBounds& area);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    void SetCaption(const AnsiString& caption);

    bool Focused() const;
    void SetFocus();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    TPeer& Root() const;
    void NoteFocus();
    void ShowHintAt(QPoint position);

    TWinControl& control_;
    std::unique_ptr<QWidget> widget_;
    QWidget& client_;
    QPointer<TPeer> focused_;  // in a form's peer: its focused control
};

template <class Kind, class Control, class... Arguments>
std::unique_ptr<TPeer> MakePeer(Control& control, Arguments&... arguments) {
    return std::make_unique<TPeer>(control, std::make_unique<Kind>(arguments...));
}

// The topmost visible graphic child at a position, or else the control itself.
TControl& ControlAt(TWinControl& control, QPoint position);

void ShowCursor(QWidget& widget, TCursor cursor);
TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);
