#pragma once

#include "multiplayer/records/service/RunningPlatform.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

/// Who made a request: the id is verified, the rest is what their device says.
struct Caller {
    std::string UserId;
    RunningPlatform Platform{};
    bool IsCrossPlayEnabled = false;

    // How they reached the server, perhaps through a proxy.
    std::string Host;
    bool UsesTls = false;
    std::string Network; ///< As `Request::Network`.
};

/// Verifies callers. A companion id is bound to its secret at first sight; only a hash is kept.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// Refuses with 401 anybody it cannot verify.
    Caller Verify(const Request& request);

private:
    bool IsSecretOf(const std::string& userId, const std::string& secret);

    Database& m_Database;
};

} // namespace Corvanta::Server
