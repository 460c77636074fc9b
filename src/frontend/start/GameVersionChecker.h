#pragma once

#include "app/config/Version.h"

namespace Corvanta {

/// Whether this version may still be played, by the remote "config.json". Only phones are ever told to
/// update; without the file, anyone may play.
struct SupportedVersionConfig;

class GameVersionChecker {
public:
    bool IsUpdateRequired() const;
    /// By this platform's rules in that file.
    static bool IsUpdateRequired(const SupportedVersionConfig& config, const Version& current);

    /// The version that the game was built as.
    static Version CurrentVersion();
};

} // namespace Corvanta
