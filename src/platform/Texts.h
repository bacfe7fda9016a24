// Texts in code page 1250, and numbers as text. Formats are Polish whatever the process's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

using AnsiString = std::string;

// Without leading and trailing blanks and control characters.
AnsiString Trim(std::string_view text);
AnsiString AnsiLowerCase(std::string_view text);

enum class LetterCase { Exact, Ignore };
// Replaces every occurrence, in one pass from the left.
AnsiString StringReplace(std::string_view text, std::string_view pattern,
                         std::string_view replacement, LetterCase letterCase = LetterCase::Exact);

std::string AnsiToUtf8(std::string_view text);
// Nothing when the bytes are not UTF-8, or hold a character outside the code page.
std::optional<AnsiString> Utf8ToAnsi(std::string_view utf8);

AnsiString IntToStr(std::int64_t value);
// A decimal number of 32 bits, which leading blanks and a sign may precede.
std::optional<int> TryStrToInt(std::string_view text);
// Raises EConvertError where TryStrToInt answers nothing.
int StrToInt(std::string_view text);

// Up to 15 significant digits: "99", "2,5".
AnsiString FloatToStr(double value);
// The pattern gives the number of decimals and, with a comma, asks for grouped thousands: 1234.5
// in "#,##0.00" is "1 234,50".
AnsiString FormatFloat(std::string_view pattern, double value);
// The number that a text stands for in variant arithmetic. Raises EVariantError.
double VarToFloat(std::string_view text);
