#pragma once

#include "app/config/Version.h"

#include <optional>

namespace Corvanta {

/// Whether this version may still be played, by the remote "config.json". Only phones are ever told to
/// update; without the file, anyone may play.
struct SupportedVersionConfig;

class GameVersionChecker {
public:
    bool IsUpdateRequired() const;
    /// By this platform's rules in that file. A version of our own that cannot be read is compared with
    /// nothing: taken as 0.0.0, it would send every phone to the store, this one's update included.
    static bool IsUpdateRequired(const SupportedVersionConfig& config, const std::optional<Version>& current);

    /// The version that the game was built as, when it reads as one.
    static std::optional<Version> CurrentVersion();
};

} // namespace Corvanta
