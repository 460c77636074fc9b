#pragma once

#include "app/config/Version.h"
#include "core/data/Enum.h"

namespace Corvanta {

struct PlatformSupportedVersionConfig {
    std::optional<Version> MinRequiredVersion, RecommendedVersion;
    std::vector<Version> NonSupportedVersions;
};
BOOST_DESCRIBE_STRUCT(PlatformSupportedVersionConfig, (),
                      (MinRequiredVersion, NonSupportedVersions, RecommendedVersion))

/// The remote file that says which versions may still be used.
struct SupportedVersionConfig {
    PlatformSupportedVersionConfig Ios, Android;
};
BOOST_DESCRIBE_STRUCT(SupportedVersionConfig, (), (Ios, Android))

} // namespace Corvanta
