// Keys, mouse buttons and pointer shapes.
#pragma once

#include <cstdint>

// A virtual-key code. A letter or a digit of the main block is its upper-case character.
using TKey = std::uint16_t;

inline constexpr TKey VK_BACK = 0x08;
inline constexpr TKey VK_TAB = 0x09;
inline constexpr TKey VK_RETURN = 0x0D;
inline constexpr TKey VK_PAUSE = 0x13;
inline constexpr TKey VK_ESCAPE = 0x1B;
inline constexpr TKey VK_SPACE = 0x20;
inline constexpr TKey VK_END = 0x23;
inline constexpr TKey VK_HOME = 0x24;
inline constexpr TKey VK_LEFT = 0x25;
inline constexpr TKey VK_UP = 0x26;
inline constexpr TKey VK_RIGHT = 0x27;
inline constexpr TKey VK_DOWN = 0x28;
inline constexpr TKey VK_INSERT = 0x2D;
inline constexpr TKey VK_DELETE = 0x2E;
inline constexpr TKey VK_NUMPAD0 = 0x60;
inline constexpr TKey VK_MULTIPLY = 0x6A;
inline constexpr TKey VK_ADD = 0x6B;
inline constexpr TKey VK_F1 = 0x70;
inline constexpr TKey VK_F11 = 0x7A;
inline constexpr TKey VK_F12 = 0x7B;
// Any key without a code above, the modifiers included.
inline constexpr TKey VK_OTHER = 0xFF;

struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;

    bool operator==(const TShiftState&) const = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

struct TMouseState {
    TMouseButton Button = mbLeft;
    TShiftState Shift;
    int X = 0;  // inside the control that gets the event
    int Y = 0;
};

enum TCursor : std::int16_t { crDefault = 0, crNone = -1 };
