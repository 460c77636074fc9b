#pragma once

#include "app/switches/RunningPlatform.h"
#include "server/http/Router.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/HubTokens.h"

#include <unordered_map>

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
/// which is bound to the id at first sight; only a hash is kept. A binding never changes once it is on disk,
/// so the hashes of the ids bound lately are kept in memory too, and a move by one of them reads nothing.
class Accounts {
public:
    Accounts(Database& database, HubTokens& hubTokens);

    /// Refuses with 401 anybody it cannot verify.
    Caller Verify(const Request& request);

private:
    bool IsSecretOf(const std::string& userId, const std::string& secret);
    /// Keeps the hash once the binding is durable: one that was undone may yet be bound to another secret.
    void RememberOnceDurable(const std::string& userId, const std::string& digest);

    static constexpr size_t kMostRemembered = 16384;

    Database& m_Database;
    HubTokens& m_HubTokens;
    HubAccounts m_HubAccounts;
    /// The hash of each id's secret: its bytes, of which the store keeps the hex.
    std::unordered_map<std::string, std::string> m_Bound;
};

} // namespace Corvanta::Server
