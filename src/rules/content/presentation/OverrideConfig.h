#pragma once

#include "core/time/DateTime.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Corvanta {

/// Gives some maps another theme for a while. It is a file of its own, not a table's row.
struct OverrideConfig {
    DateTime StartTimestamp, EndTimestamp;

    /// As "11/10/2024 12:00:00", day first, in UTC.
    std::string StartTimestampString = "11/10/2024 12:00:00";
    /// As "11/10/2024 12:00:00", day first, in UTC.
    std::string EndTimestampString = "12/10/2024 12:00:00";

    /// The theme to apply.
    std::string ThemeId;
    /// The ids of the maps that take the theme.
    std::vector<std::string> MapsToOverride;

    /// Sets the two times from their texts. Throws if either is malformed.
    void ParseDateTimes();
};
BOOST_DESCRIBE_STRUCT(OverrideConfig, (), (StartTimestampString, EndTimestampString, ThemeId, MapsToOverride))

} // namespace Corvanta
