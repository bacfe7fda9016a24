// Private to the platform layer: a key that is still held from the window before presses nothing.
#pragma once

class QWidget;

// For the toolkit's widgets that answer Enter or Esc by themselves, without asking their form.
void IgnoreHeldEnterAndEscape(QWidget& widget);
