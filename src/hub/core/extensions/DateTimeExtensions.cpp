#include "hub/core/extensions/DateTimeExtensions.h"

#include "core/time/Clock.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace Corvanta::VLW::Hub::Extensions::DateTimeExtensions {
namespace {

namespace Timestamp = LumoraLocalisationStrings::Social::Conversation::Timestamp;

// The hub speaks English alone for now, so its culture's names are these.
constexpr std::array<std::string_view, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

std::string_view WeekdayOf(DateTime date) {
    return kWeekdays[date.Ticks / TimeSpan::kTicksPerDay % 7]; // The first day of year 1 was a Monday.
}

} // namespace

DateTime ToLocalTime(DateTime utcDateTime) {
    const auto seconds = std::time_t((utcDateTime - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return utcDateTime + TimeSpan::FromSeconds(double(local.tm_gmtoff));
}

// Both days are the device's: a message sent at 00:30 local time is from today, whatever the date in UTC.
std::string ToTimeRelativeString(DateTime utcDateTime) {
    const DateTime now = Clock::UtcNow();
    const DateTime local = ToLocalTime(utcDateTime), today = ToLocalTime(now).Date();
    const TimeSpan span = now - utcDateTime;

    std::string label;
    if (span.TotalDays() > 7.0)
        label = fmt::format("{0} {1}", kMonths[local.Month() - 1], local.Day());
    else if (span < TimeSpan::FromHours(24) && local.Date() == today)
        label = Timestamp::Today();
    else if (span < TimeSpan::FromHours(48) && local.Date() == today - TimeSpan::FromDays(1))
        label = Timestamp::Yesterday();
    else
        label = WeekdayOf(local);
    return label + ", " + local.ToString("HH:mm");
}

} // namespace Corvanta::VLW::Hub::Extensions::DateTimeExtensions
