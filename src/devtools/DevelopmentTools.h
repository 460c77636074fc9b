#pragma once

#include "core/Container.h"
#include "devtools/remote/WebSocketInput.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Corvanta {

struct DevelopmentToolsOptions {
    /// The server's mail key and the address that bug reports come from; without both no report is mailed.
    std::string BugReportMailKey, BugReportFrom;
};

/// What a development build runs beside the game: the debug session with its log files, the remote pointer
/// and the remote commands. Only while the edition has its log on; otherwise it does nothing.
class DevelopmentTools {
public:
    DevelopmentTools(Container& project, const DevelopmentToolsOptions& options);
    DevelopmentTools(const DevelopmentTools&) = delete;
    DevelopmentTools& operator=(const DevelopmentTools&) = delete;
    ~DevelopmentTools();

    bool IsRunning() const { return m_IsRunning; }
    VLW::Debugging::Remote::WebSocketInput& RemotePointer() { return m_RemotePointer; }

    /// The module whose marked functions the tools offer.
    static constexpr std::string_view kModule = "Corvanta";

private:
    bool m_IsRunning = false;
    VLW::Debugging::Remote::WebSocketInput m_RemotePointer;
    SceneObject m_InputObject;
};

} // namespace Corvanta
