// Dates, times of day and durations, and their Polish texts.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/Texts.h"

// Days since 1899-12-30 in local time; the fraction is the time of day.
using TDateTime = double;

inline constexpr int kMSecsPerDay = 24 * 60 * 60 * 1000;

struct TTimeParts {
    int Hour;
    int Minute;
    int Second;
};

TDateTime Now();
TDateTime Date();
TDateTime Time();

// A moment of the system's clock, in local time and to the millisecond.
TDateTime LocalDateTime(std::chrono::system_clock::time_point moment);

// Raises EConvertError unless the parts make a time of day.
TDateTime EncodeTime(int hour, int minute, int second, int msec);
// Rounds to the millisecond first, so that summed seconds come out whole.
TTimeParts DecodeTime(TDateTime value);

AnsiString DateToStr(TDateTime value);  // "2026-12-26"
AnsiString TimeToStr(TDateTime value);  // "14:05:09"
// The reverse of TimeToStr. Raises EConvertError.
TDateTime StrToTime(std::string_view text);
