#include "engine/Mytime.h"

#include <algorithm>
#include <cmath>

int TimeToSeconds(TDateTime time) {
    const TTimeParts parts = DecodeTime(time);
    return parts.Hour * 3600 + parts.Minute * 60 + parts.Second;
}

AnsiString SecondsToText(int seconds) {
    const auto part = [](int value) { return (value < 10 ? "0" : "") + IntToStr(value); };
    seconds = std::max(seconds, 0);
    return part(seconds / 3600) + ":" + part(seconds % 3600 / 60) + ":" + part(seconds % 60);
}

TDateTime SecondsToTime(int seconds) { return StrToTime(SecondsToText(seconds)); }

TDateTime NetTimeSince(TDateTime start, TDateTime paused) {
    // A span a little below zero is no midnight: pauses are counted in whole seconds, and the
    // clock may have been set back.
    constexpr TDateTime kSlack = 1.0 / 24;
    const TDateTime span = Time() - start - paused;
    return std::max(span - std::floor(span + kSlack), 0.0);
}

bool Exceeds(TDateTime span, TDateTime limit) {
    return std::llround((span - limit) * kMSecsPerDay) > 0;
}

AnsiString TimeLeftText(TDateTime planned, TDateTime used) {
    return TimeToStr(std::max(planned - used, 0.0));
}
