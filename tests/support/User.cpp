/*
 * Turns calls on the platform's controls into Qt input events and reads pixels back. Mouse and
 * touch events go to the window that holds the control, at a point translated by Locate, while
 * keys go to whichever window has the focus. Most actions first call Settle, so that earlier
 * events have taken effect before new input arrives.
 */
#include "support/User.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "platform/toolkit/Painting.h"
#include "platform/toolkit/Peer.h"

namespace {

struct WindowPoint {
    QWidget* Window;
    QPoint Point;
};

// A control without a window of its own has no widget to ask, so its point is shifted by its
// position and mapped from the parent's client area.
WindowPoint Locate(const TControl& control, TPoint point) {
    const auto* windowed = dynamic_cast<const TWinControl*>(&control);
    const QWidget& base = (windowed ? windowed : control.Parent())->Peer().Client();
    const QPoint origin = windowed ? QPoint() : QPoint(control.Left(), control.Top());
    return {base.window(), base.mapTo(base.window(), origin + QPoint(point.X, point.Y))};
}

TPoint Middle(const TControl& control) { return {control.Width() / 2, control.Height() / 2}; }

void Mouse(QTest::MouseAction action, const TControl& control, TPoint point) {
    Settle();
    const auto [window, at] = Locate(control, point);
    // The toolkit reads (0, 0) as "the middle".
    QTest::mouseEvent(action, window->windowHandle(), Qt::LeftButton, {},
                      at.isNull() ? QPoint(1, 0) : at);
}

void SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool repeated) {
    // With no focused window the key is dropped silently. Going through the window, not a widget,
    // lets Qt apply focus and shortcuts as for real keys.
    if (QWindow* window = QGuiApplication::focusWindow()) {
        qt_handleKeyEvent(window, type, key, modifiers, text, repeated);
    }
}

}  // namespace

void Settle() {
    QApplication::processEvents();
    // processEvents leaves deferred deletions pending, so they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Meanwhile(const Script& script) {
    // The timer fires in the next event loop to run, which may be that of a modal window opened
    // later. The script is captured by copy, as the caller's may be gone by then.
    QTimer::singleShot(0, [script] {
        Settle();
        script();
    });
}

void KeyDown(int key, Qt::KeyboardModifiers modifiers, bool repeated) {
    Settle();
    SendKey(QEvent::KeyPress, key, modifiers, {}, repeated);
}

void KeyUp(int key, Qt::KeyboardModifiers modifiers, bool repeated) {
    // Does not settle first, so a release directly follows its press.
    SendKey(QEvent::KeyRelease, key, modifiers, {}, repeated);
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key, modifiers);
}

void Type(std::string_view text) {
    Settle();
    for (const QChar character : ToQString(text)) {
        // The key code comes from the capital and the text from the character itself: "a" is sent
        // as key 65 with the text "a".
        SendKey(QEvent::KeyPress, character.toUpper().unicode(), {}, character, false);
        KeyUp(character.toUpper().unicode());
    }
}

void PressAnd(int key, Qt::KeyboardModifiers modifiers, const Script& inDialog) {
    Settle();
    // Queued after settling, or Settle would run the script before the key. For the same reason
    // the key is sent directly and not through KeyDown, which settles too.
    Meanwhile(inDialog);
    SendKey(QEvent::KeyPress, key, modifiers, {}, false);
    Settle();
}

void MouseDown(const TControl& control) { Mouse(QTest::MousePress, control, Middle(control)); }

void MouseUp(const TControl& control) { Mouse(QTest::MouseRelease, control, Middle(control)); }

void Click(const TControl& control, TPoint point) { Mouse(QTest::MouseClick, control, point); }

void Click(const TControl& control) { Click(control, Middle(control)); }

void DoubleClick(const TControl& control) { Mouse(QTest::MouseDClick, control, Middle(control)); }

void Touch(const TControl& control) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    Settle();
    const auto [window, at] = Locate(control, Middle(control));
    // Each temporary sends its event when it is destroyed, so press and release arrive as two
    // separate events.
    QTest::touchEvent(window->windowHandle(), screen).press(0, at);
    QTest::touchEvent(window->windowHandle(), screen).release(0, at);
}

void CloseWindow(const TForm& form) { WidgetOf(form).close(); }

QWidget& WidgetOf(const TWinControl& control) { return control.Peer().Widget(); }

TColor PixelAt(const TControl& control, TPoint point) {
    Settle();
    // From the screen rather than painted afresh, so that a missed repaint shows.
    const auto [window, at] = Locate(control, point);
    const QColor color = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), 1, 1)
                             .toImage()
                             .pixelColor(0, 0);
    // Red is in the lowest byte: pure red gives 255 and pure blue 0xFF0000.
    return color.blue() << 16 | color.green() << 8 | color.red();
}

void Screenshot(QWidget& window, const std::string& name) {
    // Does nothing unless the variable names a folder, so ordinary runs write no pictures.
    if (const char* folder = std::getenv("VERBOTILE_SHOTS")) {
        window.grab().save(QString::fromStdString(folder + ("/" + name + ".png")));
    }
}
