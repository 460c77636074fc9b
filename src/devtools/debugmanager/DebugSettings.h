#pragma once

#include "core/io/Files.h"

namespace Corvanta {

/// Where the developer tools of corvanta-dev keep what they write.
struct DebugSettings {
    /// Where the console's dumps of the stored games go, one folder each; empty for the data folder's
    /// "dumps". Made when missing.
    Files::Path DebugDumpRoot;

    /// The folder itself: the configured one, or the data folder's "dumps".
    Files::Path DumpRoot() const;
};

} // namespace Corvanta
