/*
 * Gives the dump root: the configured path, or "dumps" in the data folder when that is empty.
 */
#include "devtools/debugmanager/DebugSettings.h"

#include "engine/system/Application.h"

namespace Corvanta {

Files::Path DebugSettings::DumpRoot() const {
    return DebugDumpRoot.empty() ? Application::DataFolder() / "dumps" : DebugDumpRoot;
}

} // namespace Corvanta
