#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Corvanta {

/// A length of time in ticks of 100 ns. Arithmetic saturates.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    int64_t Ticks = 0;

    static constexpr TimeSpan Max() { return {std::numeric_limits<int64_t>::max()}; }
    static constexpr TimeSpan Min() { return {-Max().Ticks}; }

    /// Rounds to the nearest tick. Not-a-number is zero.
    static constexpr TimeSpan FromTicks(double ticks) {
        if (ticks > -0x1p63 && ticks < 0x1p63)
            return {static_cast<int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5))};
        return ticks > 0 ? Max() : ticks < 0 ? Min() : TimeSpan{};
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromTicks(count * 10'000); }
    static constexpr TimeSpan FromSeconds(double count) { return FromTicks(count * kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromSeconds(count * 3600); }
    static constexpr TimeSpan FromDays(double count) { return FromTicks(count * kTicksPerDay); }

    constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / 10'000; }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return static_cast<double>(Ticks) / kTicksPerDay; }

    // The parts of "days.hours:minutes:seconds".
    constexpr int Days() const { return static_cast<int>(Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(Ticks / kTicksPerSecond / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / kTicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / kTicksPerSecond % 60); }

    /// The form is "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr TimeSpan operator-() const { return Ticks < Min().Ticks ? Max() : TimeSpan{-Ticks}; }
    constexpr TimeSpan operator+(TimeSpan other) const {
        TimeSpan sum;
        if (__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks))
            return Ticks > 0 ? Max() : Min();
        return sum;
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan operator*(double factor) const {
        return FromTicks(static_cast<double>(Ticks) * factor);
    }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant in UTC, in ticks from the start of year 1. Arithmetic saturates, since "never" is `Max`.
struct DateTime {
    int64_t Ticks = 0;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'652'059 * TimeSpan::kTicksPerDay - 1}; }
    static constexpr DateTime UnixEpoch() { return {719'162 * TimeSpan::kTicksPerDay}; }

    /// Throws `std::out_of_range` for a day or time that does not exist.
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValidDate(int year, int month, int day);

    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    /// ISO 8601 with a "Z", and as many fractional digits as it needs.
    std::string ToString() const;

    /// Fills in yyyy, MM, dd, HH, hh, mm, ss and runs of f; copies everything else.
    std::string ToString(std::string_view pattern) const;

    /// Reads ISO 8601. The time may be left out, and so may the zone, which then is UTC.
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr DateTime operator+(TimeSpan span) const {
        const int64_t sum = (TimeSpan{Ticks} + span).Ticks;
        return sum < 0 ? Min() : sum > Max().Ticks ? Max() : DateTime{sum};
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace Corvanta
