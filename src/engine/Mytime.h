// Conversions between times, whole seconds and the clock text "hh:mm:ss".
#pragma once

#include "platform/DateTime.h"

// Whole days and milliseconds are dropped.
int TimeToSeconds(TDateTime time);
// The hours may take more than two digits. A negative count reads as 0.
AnsiString SecondsToText(int seconds);
// Raises EConvertError for a whole day or more.
TDateTime SecondsToTime(int seconds);

// How long ago the time of day `start` was, less the time paused since. It is right across
// midnight, and never negative.
TDateTime NetTimeSince(TDateTime start, TDateTime paused);
// Strictly, and to the millisecond, so that rounding errors decide nothing.
bool Exceeds(TDateTime span, TDateTime limit);
// "00:00:00" once the planned time is used up.
AnsiString TimeLeftText(TDateTime planned, TDateTime used);
