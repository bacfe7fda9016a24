/*
 * Converts between the system clock, day counts, clock parts and texts. Now is the source of the
 * current time, and both Date and Time derive from it. Splitting a value goes through whole
 * milliseconds, so that the inexact fractions of a double do not cost a second.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/Exceptions.h"
#include "platform/Seams.h"

namespace {

constexpr std::chrono::sys_days kDayZero = std::chrono::year(1899) / 12 / 30;

// One second is 1/86400 of a day, which a double cannot hold exactly. Rounding gives 1000 even
// where the product falls just short of it.
std::int64_t Milliseconds(TDateTime value) { return std::llround(value * kMSecsPerDay); }

AnsiString TwoDigits(unsigned value) { return (value < 10 ? "0" : "") + IntToStr(value); }

}  // namespace

TDateTime Now() {
    // A clock set in Seams() replaces the system's.
    return Seams().Clock ? Seams().Clock->Now() : LocalDateTime(std::chrono::system_clock::now());
}

TDateTime Date() { return std::floor(Now()); }

TDateTime Time() {
    return static_cast<TDateTime>(Milliseconds(Now()) % kMSecsPerDay) / kMSecsPerDay;
}

TDateTime LocalDateTime(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const std::time_t whole = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm_gmtoff is the local offset east of UTC in seconds, daylight saving included; one hour
    // east adds 3600.
    const auto sinceDayZero = floor<milliseconds>(moment) + seconds(local.tm_gmtoff) - kDayZero;
    return static_cast<TDateTime>(sinceDayZero.count()) / kMSecsPerDay;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    if (!below(hour, 24) || !below(minute, 60) || !below(second, 60) || !below(msec, 1000)) {
        throw EConvertError("Nieprawidłowy czas."_pl);
    }
    // 14:05:09 becomes 50,709 seconds, or 50,709,000 ms, about 0.5869 of a day. The largest sum,
    // 86,399,999, fits an int.
    return static_cast<TDateTime>(((hour * 60 + minute) * 60 + second) * 1000 + msec) /
           kMSecsPerDay;
}

TTimeParts DecodeTime(TDateTime value) {
    // Whole days and the sign are dropped: 1.25 leaves 21,600,000 ms, which is 6:00:00.
    const auto msec = static_cast<int>(Milliseconds(std::abs(value)) % kMSecsPerDay);
    return {msec / 3'600'000, msec / 60'000 % 60, msec / 1000 % 60};
}

AnsiString DateToStr(TDateTime value) {
    // 2.75 is two whole days after day zero, so it prints as 1900-01-01.
    const std::chrono::year_month_day date(kDayZero +
                                           std::chrono::days(Milliseconds(value) / kMSecsPerDay));
    return IntToStr(static_cast<int>(date.year())) + "-" +
           TwoDigits(static_cast<unsigned>(date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(date.day()));
}

AnsiString TimeToStr(TDateTime value) {
    const TTimeParts time = DecodeTime(value);
    return TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute) + ":" + TwoDigits(time.Second);
}

TDateTime StrToTime(std::string_view text) {
    const std::size_t first = text.find(':');
    const std::size_t last = text.rfind(':');
    // The positions are equal when there is one colon or none at all, as both searches then give
    // npos.
    if (first == last) throw EConvertError("„"_pl + AnsiString(text) + "” nie jest czasem."_pl);
    return EncodeTime(StrToInt(text.substr(0, first)),
                      StrToInt(text.substr(first + 1, last - first - 1)),
                      StrToInt(text.substr(last + 1)), 0);
}
