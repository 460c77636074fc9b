#pragma once

#include "core/time/DateTime.h"

#include <string>

namespace Corvanta::VLW::Hub::Extensions::DateTimeExtensions {

/// When a chat message was sent, as the chat shows it: "Today, 14:05", "Yesterday, 09:30", a weekday
/// within the week ("Tuesday, 18:00"), and the month and day before that ("March 4, 11:15"). Days are
/// those of the device's time zone, both the message's and today's.
std::string ToTimeRelativeString(DateTime utcDateTime);

/// The same instant on the device's clock: UTC moved by the zone's offset at that moment.
DateTime ToLocalTime(DateTime utcDateTime);

} // namespace Corvanta::VLW::Hub::Extensions::DateTimeExtensions

namespace Corvanta {
namespace DateTimeExtensions = VLW::Hub::Extensions::DateTimeExtensions;
}
