#pragma once

#include "core/time/DateTime.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Corvanta {

/// Gives some maps another theme for a while. It is a file of its own, not a table's row.
struct OverrideConfig {
    DateTime StartTimestamp, EndTimestamp;

    /// Example: 11/10/2024 12:00:00. All times are in UTC
    std::string StartTimestampString = "11/10/2024 12:00:00";
    /// Example: 11/10/2024 12:00:00. All times are in UTC
    std::string EndTimestampString = "12/10/2024 12:00:00";

    /// What theme ID to apply
    std::string ThemeId;
    /// The map Id's, which should get the new theme ID
    std::vector<std::string> MapsToOverride;

    /// Sets the two times from their texts, which give the day first. Throws if either is malformed.
    void ParseDateTimes();
};
BOOST_DESCRIBE_STRUCT(OverrideConfig, (), (StartTimestampString, EndTimestampString, ThemeId, MapsToOverride))

} // namespace Corvanta
