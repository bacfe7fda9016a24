/*
 * Swallows the key presses that the keyboard repeats while Enter or Escape is held, so that one
 * long press acts once on the widget.
 */
#include "platform/toolkit/HeldKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class RepeatFilter : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& press = static_cast<QKeyEvent&>(*event);
        const int key = press.key();
        // Answering true stops the event; other keys may repeat.
        return press.isAutoRepeat() &&
               (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape);
    }
};

}  // namespace

void IgnoreHeldEnterAndEscape(QWidget& widget) {
    widget.installEventFilter(new RepeatFilter(&widget));  // goes with the widget
}
