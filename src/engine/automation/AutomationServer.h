#pragma once

#include "core/Tracked.h"
#include "core/io/Files.h"

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace Corvanta {

class Automation;

/// Serves automation requests on a Unix socket that only its owner can open: one JSON object a line in, and
/// one out. It answers between the frames of `Engine::Run`.
class AutomationServer : public Tracked {
public:
    /// Replaces a socket left by an earlier run, but no other file. Throws if it cannot listen.
    AutomationServer(Automation& automation, const Files::Path& socket);
    ~AutomationServer() override;

private:
    void ServeAll();
    void Serve(QLocalSocket& client);

    Automation& m_Automation;
    std::unique_ptr<QLocalServer> m_Server;
    std::vector<std::unique_ptr<QLocalSocket>> m_Clients;
};

} // namespace Corvanta
