// What a person does and sees. Input enters where the window system's would, so it takes the
// toolkit's whole way to a control.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/Form.h"

using Script = std::function<void()>;

// Lets the toolkit deliver and paint what is pending.
void Settle();
// Runs the script inside the next modal loop.
void Meanwhile(const Script& script);

// All to the window that has the keyboard.
void KeyDown(int key, Qt::KeyboardModifiers modifiers = {}, bool repeated = false);
void KeyUp(int key, Qt::KeyboardModifiers modifiers = {}, bool repeated = false);
void Press(int key, Qt::KeyboardModifiers modifiers = {});
void Type(std::string_view text);
// For a key that opens a dialog: the script runs while that is open.
void PressAnd(int key, Qt::KeyboardModifiers modifiers, const Script& inDialog);

// Points are inside the control; without one, its middle is meant.
void MouseDown(const TControl& control);
void MouseUp(const TControl& control);
void Click(const TControl& control, TPoint point);
void Click(const TControl& control);
void DoubleClick(const TControl& control);
void Touch(const TControl& control);
// As the window manager's close button does.
void CloseWindow(const TForm& form);

QWidget& WidgetOf(const TWinControl& control);
TColor PixelAt(const TControl& control, TPoint point);

// Saves a picture of the window if VERBOTILE_SHOTS names a folder for it.
void Screenshot(QWidget& window, const std::string& name);
inline void Screenshot(const TForm& form, const std::string& name) {
    Screenshot(WidgetOf(form), name);
}
