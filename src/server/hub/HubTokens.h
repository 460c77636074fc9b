#pragma once

#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// The hub's sign-in tokens: 256 random bits each, of which only a hash is kept. A token lasts 90 days
/// after its last use. Checking one writes nothing, but for noting its use at most once an hour, so that
/// the requests that carry one cost no more than those that do not.
class HubTokens {
public:
    explicit HubTokens(Database& database);

    /// The new token's text, which only its owner is told.
    std::string Issue(const std::string& accountId);

    /// Whose it is; none if it is unknown or has run out.
    std::optional<std::string> AccountOf(std::string_view token);
    /// Whether it still holds, without counting this as a use.
    bool IsLive(std::string_view token) const;
    /// The same, for a token of which only `HashOf` is kept.
    bool IsHashLive(std::string_view hash) const;
    static std::string HashOf(std::string_view token);

    /// Ends every token of the account but `kept`, if that is one of them.
    void EndAllBut(const std::string& accountId, std::string_view kept = "");
    /// Ends that one token, as signing out does.
    void End(std::string_view token);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
