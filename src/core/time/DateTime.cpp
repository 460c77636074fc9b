/*
 * Turns ticks into calendar dates and text, and text back into ticks. Formatting splits a value by
 * division and remainder, while std::chrono does the calendar work once the day count is shifted
 * from year 1 to 1970. Both TryParse methods drive a Scanner, which reads on after a mismatch and
 * only remembers it, so the numbers it returns count for nothing until IsComplete() confirms them.
 * FromDate throws on a bad date, which is why TryParse checks the date before calling it.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace Corvanta {
namespace {

namespace chrono = std::chrono;

constexpr int kFractionDigits = 7;
constexpr int64_t kEpochDay = DateTime::UnixEpoch().Ticks / TimeSpan::kTicksPerDay;

// Day 719162 from the start of year 1 becomes chrono's day 0, 1970-01-01.
chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks / TimeSpan::kTicksPerDay - kEpochDay));
}

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Seconds stop at 59, so a leap second such as "23:59:60" is rejected.
std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

// Expects ticks of zero or more, since % keeps the sign; TimeSpan::ToString negates first.
std::string Fraction(int64_t ticks) {
    return fmt::format("{0:07}", ticks % TimeSpan::kTicksPerSecond);
}

/// Reads a text from the left. One mismatch spoils the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_Rest(text) {}

    bool IsComplete() const { return m_IsValid && m_Rest.empty(); }

    // A missing character is no mismatch here, which lets callers probe for optional parts;
    // NumberAfter makes it one.
    bool Accept(char c) {
        const bool isNext = m_Rest.starts_with(c);
        m_Rest.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    int Number(size_t maxDigits) {
        int value = 0;
        const auto digits = Digits();
        // Too long a run spoils the reading but is still consumed whole. Only its first maxDigits
        // digits are added up, so value cannot overflow: "12345" read with 4 gives 1234 and an
        // invalid scanner.
        m_IsValid &= digits.size() <= maxDigits;
        for (const char digit : digits.substr(0, maxDigits))
            value = value * 10 + (digit - '0');
        return value;
    }

    int NumberAfter(char separator) {
        m_IsValid &= Accept(separator);
        return Number(2);
    }

    /// The rest of "hh:mm[:ss[.fffffff]]".
    TimeSpan TimeAfter(int hour) {
        const int minute = NumberAfter(':');
        const auto time = ClockTime(hour, minute, Accept(':') ? Number(2) : 0);
        m_IsValid &= time.has_value();
        std::string fraction(Accept('.') ? Digits() : "");
        // Pads or cuts to whole ticks: "5" becomes "5000000", half a second, and "123456789"
        // becomes "1234567". With no fraction it is all zeros, so stoll always has digits to read.
        fraction.resize(kFractionDigits, '0');
        return time.value_or(TimeSpan{}) + TimeSpan{std::stoll(fraction)};
    }

private:
    std::string_view Digits() {
        const auto digits = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789"));
        m_IsValid &= !digits.empty();
        m_Rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view m_Rest;
    bool m_IsValid = true;
};

} // namespace

std::string TimeSpan::ToString() const {
    // Unary minus saturates, so even the lowest int64_t turns positive and this recurses only
    // once.
    if (Ticks < 0)
        return "-" + (-*this).ToString();
    return fmt::format("{0}{1:02}:{2:02}:{3:02}{4}", Days() ? fmt::format("{0}.", Days()) : "", Hours(),
                       Minutes(), Seconds(), Ticks % kTicksPerSecond ? "." + Fraction(Ticks) : "");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Accept('-');
    // The first number is days or hours, and only the next character tells: "1.02:03" is a day and
    // two hours, "02:03" just two hours. Hours above 23 must be written as days.
    const int first = scanner.Number(8);
    const bool hasDays = scanner.Accept('.');
    const auto span = FromDays(hasDays ? first : 0) + scanner.TimeAfter(hasDays ? scanner.Number(2) : first);
    if (!scanner.IsComplete())
        return std::nullopt;
    return isNegative ? -span : span;
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const auto time = ClockTime(hour, minute, second);
    if (!time || !IsValidDate(year, month, day))
        throw std::out_of_range("There is no such date or time");
    const int64_t days = chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    return DateTime{(days + kEpochDay) * TimeSpan::kTicksPerDay} + *time;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The range checks come first because chrono's month and day hold only small values; ok() then
    // rejects dates such as 30 February.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           CalendarDate(year, month, day).ok();
}

int DateTime::Year() const {
    return int(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(CalendarDate(*this).day()));
}

std::string DateTime::ToString() const {
    // Every record's times are written so: in one go, the date worked out once.
    const auto date = CalendarDate(*this);
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}.{6:07}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), time.Hours(), time.Minutes(),
                                   time.Seconds(), Ticks % TimeSpan::kTicksPerSecond);
    // The fraction without its trailing zeros, and without its point when it is none.
    constexpr size_t kPoint = std::string_view("yyyy-MM-ddTHH:mm:ss").size();
    // The point is not a zero, so the search stops there at the latest and leaves "00:00:00"
    // alone. For ".5000000" last is 20 and 21 characters stay; for ".0000000" last is 19 and the
    // point goes too.
    const size_t last = text.find_last_not_of('0');
    text.resize(last == kPoint ? kPoint : last + 1);
    return text + 'Z';
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan time = TimeOfDay();
    std::string text;
    while (!pattern.empty()) {
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        // The run's length is a minimum width: "yy" still writes 2024 in full.
        const auto padded = [&](int value) { return fmt::format("{0:0{1}}", value, run.size()); };
        switch (run[0]) {
        case 'y': text += padded(Year()); break;
        case 'M': text += padded(Month()); break;
        case 'd': text += padded(Day()); break;
        case 'H': text += padded(time.Hours()); break;
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': text += padded((time.Hours() + 11) % 12 + 1); break;
        case 'm': text += padded(time.Minutes()); break;
        case 's': text += padded(time.Seconds()); break;
        // Cuts and does not round, and more than seven f's still give seven digits.
        case 'f': text += Fraction(Ticks).substr(0, run.size()); break;
        default: text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4);
    const int month = scanner.NumberAfter('-');
    const int day = scanner.NumberAfter('-');
    TimeSpan time;
    if (scanner.Accept('T') || scanner.Accept(' ')) {
        time = scanner.TimeAfter(scanner.Number(2));
        // An offset says how far local time is ahead of UTC, so plus is subtracted: "03:04+02:00"
        // is 01:04 UTC. The time may drop below zero, and the final addition then lands on the day
        // before.
        if (scanner.Accept('+'))
            time -= scanner.TimeAfter(scanner.Number(2));
        else if (scanner.Accept('-'))
            time += scanner.TimeAfter(scanner.Number(2));
        else
            scanner.Accept('Z');
    }
    if (!scanner.IsComplete() || !IsValidDate(year, month, day))
        return std::nullopt;
    return FromDate(year, month, day) + time;
}

} // namespace Corvanta
