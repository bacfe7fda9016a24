/*
 * Ties a control of the program to its toolkit widget: properties go down to the widget, and focus
 * changes come back as OnEnter and OnExit. The focus is recorded in the peer of the outermost
 * parent, so the peers of one form share a single record. An event filter on the client widget
 * replaces the toolkit's tool tips and swallows presses that arrive too late.
 */
#include "platform/toolkit/Peer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

#include "platform/GraphicControl.h"
#include "platform/toolkit/Events.h"
#include "platform/toolkit/Painting.h"

// client_ may refer to *widget_, which works because widget_ is declared, and so initialized,
// before it.
TPeer::TPeer(TWinControl& control, std::unique_ptr<QWidget> widget, QWidget* client)
    : control_(control), widget_(std::move(widget)), client_(client ? *client : *widget_) {
    client_.installEventFilter(this);
    if (widget_->focusPolicy() == Qt::NoFocus) return;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now && now == widget_.get()) NoteFocus();
    });
}

void TPeer::Invalidate(const TBounds& area) {
    if (!area.Empty()) client_.update(ToQRect(area.Inset(-kLetterOverhang)));
}

void TPeer::SetColor(TColor color) {
    // The roles are set on this widget alone: a container paints its own colour, and its palette
    // would pass on to its children.
    if (widget_->focusPolicy() == Qt::NoFocus) return client_.update();
    QPalette palette = widget_->palette();
    if (qobject_cast<QAbstractButton*>(widget_.get())) {
        palette.setColor(QPalette::Window, ToQColor(color));
    } else {
        // The disabled group is left out, so a disabled edit keeps the grey of the application's
        // palette.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Base, ToQColor(color));
            palette.setColor(group, QPalette::Button, ToQColor(color));
        }
    }
    widget_->setPalette(palette);
}

void TPeer::SetFont(const TFont& font) {
    if (widget_->focusPolicy() != Qt::NoFocus) widget_->setFont(LoadFont(font).Font);
}

void TPeer::SetCaption(const AnsiString& caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_.get())) {
        button->setText(ToQString(caption));
    } else {
        widget_->setWindowTitle(ToQString(caption));
        widget_->update();
    }
}

TPeer& TPeer::Root() const {
    const TWinControl* root = &control_;
    while (root->Parent()) root = root->Parent();
    return root->Peer();
}

bool TPeer::Focused() const { return Root().focused_ == this; }

void TPeer::SetFocus() {
    widget_->setFocus();
    NoteFocus();  // the toolkit says nothing while the window is not the active one
}

void TPeer::NoteFocus() {
    // The record changes before either handler runs, so a handler that asks for the focus sees the
    // new owner. In an active window SetFocus gets here twice, through the signal and directly;
    // the second time finds this peer recorded and stops.
    const QPointer<TPeer> previous = std::exchange(Root().focused_, this);
    if (previous == this) return;
    if (previous) RunHandler(previous->control_.OnExit, &previous->control_);
    RunHandler(control_.OnEnter, &control_);
}

bool TPeer::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        ShowHintAt(static_cast<QHelpEvent*>(event)->pos());
        return true;
    }
    // A press moves the focus before it is delivered. If an OnExit showed a dialog meanwhile, the
    // release is long gone and the press would leave the control stuck down.
    return event->type() == QEvent::MouseButtonPress && Focused() &&
           QApplication::mouseButtons() == Qt::NoButton;
}

void TPeer::ShowHintAt(QPoint position) {
    // Whether to show a hint is up to the control under the pointer alone. The text may come from
    // further up: the nearest parent that has one supplies it.
    const TControl* source = &ControlAt(control_, position);
    if (!source->ShowHint()) return;
    while (source->Hint().empty() && source->Parent()) source = source->Parent();
    QToolTip::showText(client_.mapToGlobal(position), ToQString(source->Hint()), &client_);
}

TControl& ControlAt(TWinControl& control, QPoint position) {
    // TSurface paints the children in list order, so the last match is the one on top and the
    // search runs backwards. Windowed children are passed over, as they have widgets of their own.
    const auto children = control.Controls();
    const auto topmost = std::find_if(children.rbegin(), children.rend(), [&](TControl* child) {
        return child->Visible() && child->Bounds().Contains({position.x(), position.y()}) &&
               dynamic_cast<TGraphicControl*>(child);
    });
    return topmost == children.rend() ? control : **topmost;
}

void ShowCursor(QWidget& widget, TCursor cursor) {
    if (cursor == crNone) {
        widget.setCursor(Qt::BlankCursor);
    } else {
        widget.unsetCursor();
    }
}

TShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
    return {.Shift = modifiers.testFlag(Qt::ShiftModifier),
            .Alt = modifiers.testFlag(Qt::AltModifier),
            .Ctrl = modifiers.testFlag(Qt::ControlModifier)};
}
