// Numbers and flags as the log writes them, and the level as the panel shows it.
#pragma once

#include <cstdint>

#include "platform/Texts.h"

inline AnsiString IntToAnsi(std::int64_t value) { return IntToStr(value); }

inline AnsiString BoolToAnsi(bool value) { return value ? "1" : "0"; }

// Raises EVariantError for a text that is no number.
inline double TextMinusOne(std::string_view text) { return VarToFloat(text) - 1; }
