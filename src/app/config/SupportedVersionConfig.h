#pragma once

#include "app/config/Version.h"
#include "core/data/Enum.h"

namespace Corvanta {

struct PlatformVersions {
    std::optional<Version> MinRequiredVersion, RecommendedVersion;
    std::vector<Version> NonSupportedVersions;
};
BOOST_DESCRIBE_STRUCT(PlatformVersions, (), (MinRequiredVersion, NonSupportedVersions, RecommendedVersion))

/// The remote file that says which versions may still be used.
struct SupportedVersions {
    PlatformVersions Ios, Android;
};
BOOST_DESCRIBE_STRUCT(SupportedVersions, (), (Ios, Android))

} // namespace Corvanta
