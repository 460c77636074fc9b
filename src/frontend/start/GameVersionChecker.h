#pragma once

#include "app/config/Version.h"

namespace Corvanta {

/// Whether this version may still be played, by the remote "config.json". Only phones are ever told to
/// update; without the file, anyone may play.
class GameVersionChecker {
public:
    bool IsUpdateRequired() const;

    /// The version that the game was built as.
    static Version CurrentVersion();
};

} // namespace Corvanta
