/*
 * Reads the start and end of a theme override from day-first texts, by rewriting each one in ISO
 * order and parsing that.
 */
#include "rules/content/presentation/OverrideConfig.h"

#include "core/data/Strings.h"

#include <stdexcept>

namespace Corvanta {
namespace {

std::optional<DateTime> TryParseDayFirst(std::string_view text) {
    constexpr std::string_view kPattern = "dd/MM/yyyy HH:mm:ss";
    if (text.size() != kPattern.size())
        return std::nullopt;
    // Finds a field by its place in the pattern: in "11/10/2024 12:00:00", "MM" is at offset 3 and
    // gives "10", so the whole becomes "2024-10-11T12:00:00Z".
    const auto part = [&](std::string_view name) { return text.substr(kPattern.find(name), name.size()); };
    const auto time = DateTime::TryParse(
        fmt::format("{0}-{1}-{2}T{3}Z", part("yyyy"), part("MM"), part("dd"), part("HH:mm:ss")));
    // Writing the time back must give the same text, which rejects wrong separators such as
    // "11-10-2024 12:00:00", as these are skipped above.
    return time && time->ToString(kPattern) == text ? time : std::nullopt;
}

} // namespace

void OverrideConfig::ParseDateTimes() {
    const auto start = TryParseDayFirst(StartTimestampString);
    const auto end = TryParseDayFirst(EndTimestampString);
    // Both times are set before the throw, so a malformed text leaves its own time at the minimum
    // and not at an old value.
    StartTimestamp = start.value_or(DateTime::Min());
    EndTimestamp = end.value_or(DateTime::Min());
    if (!start || !end)
        throw std::invalid_argument("Couldn't parse datetimes: " + StartTimestampString + " to " +
                                    EndTimestampString);
}

} // namespace Corvanta
