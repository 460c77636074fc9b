#pragma once

#include "core/Container.h"
#include "core/Log.h"
#include "core/time/DateTime.h"
#include "devtools/remote/WebSocketInput.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvanta {

struct DevelopmentToolsOptions {
    /// The server's mail key and the address that bug reports come from; without both no report is mailed.
    std::string BugReportMailKey, BugReportFrom;
};

/// What a development build runs beside the game: the debug session with its log files, the remote pointer
/// and the remote commands. Only while the edition has its log on; otherwise it does nothing.
///
/// Made before the game, so that the session log holds the game's every line from its first; `Start` opens
/// the session once the game's services are there.
class DevelopmentTools {
public:
    explicit DevelopmentTools(const DevelopmentToolsOptions& options);
    void Start(Container& project);
    DevelopmentTools(const DevelopmentTools&) = delete;
    DevelopmentTools& operator=(const DevelopmentTools&) = delete;
    ~DevelopmentTools();

    bool IsRunning() const { return m_IsRunning; }
    VLW::Debugging::Remote::WebSocketInput& RemotePointer() { return m_RemotePointer; }

    /// The module whose marked functions the tools offer.
    static constexpr std::string_view kModule = "Corvanta";

private:
    struct HeardLine {
        LogLevel Level;
        std::string Text;
        DateTime At;
    };

    DevelopmentToolsOptions m_Options;
    std::vector<HeardLine> m_EarlyLines;
    std::optional<LogListener> m_EarlyListener;
    bool m_IsRunning = false;
    VLW::Debugging::Remote::WebSocketInput m_RemotePointer;
    SceneObject m_ToolsObject;
};

} // namespace Corvanta
