#pragma once

#include "app/switches/RunningPlatform.h"
#include "server/http/Router.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/HubTokens.h"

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
    /// The hub token that a hub account proved itself with; empty for a companion id.
    std::string HubToken;
    /// Whom the hub account has blocked, as the hub keeps it.
    std::vector<std::string> BlockedUserIds;
};

/// Verifies callers: a hub account by its token ("Bearer"), and a companion id by its secret ("Basic"),
/// which is bound to the id at first sight; only a hash is kept.
class Accounts {
public:
    Accounts(Database& database, HubTokens& hubTokens);

    /// Refuses with 401 anybody it cannot verify.
    Caller Verify(const Request& request);

private:
    bool IsSecretOf(const std::string& userId, const std::string& secret);

    Database& m_Database;
    HubTokens& m_HubTokens;
    HubAccounts m_HubAccounts;
};

} // namespace Corvanta::Server
