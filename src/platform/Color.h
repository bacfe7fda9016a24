// Colours, written 0x00BBGGRR, and the system colours of the fixed light palette.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// The top bit tells system colours from plain ones. Their low bytes are not channels, so they go
// through ColorToRGB before red, green or blue is read.
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor clInfoBk = 0x80000018;

// Plain colours, and system values without a case here, come back unchanged. clInfoBk gives
// 0xE1FFFF, which is blue 0xE1 with full green and red: a pale yellow.
constexpr TColor ColorToRGB(TColor color) {
    switch (color) {
        case clWindow:
        case clBtnHighlight: return clWhite;
        case clWindowText: return clBlack;
        case clBtnFace: return 0xF0F0F0;
        case clBtnShadow: return 0x848484;
        case clGrayText: return 0x787878;
        case clInfoBk: return 0xE1FFFF;
        default: return color;
    }
}
