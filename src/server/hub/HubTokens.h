#pragma once

#include "server/storage/Database.h"

#include <optional>
#include <unordered_map>

namespace Corvanta::Server {

/// The hub's sign-in tokens: 256 random bits each, of which only a hash is kept. A token lasts 90 days
/// after its last use. Checking one writes nothing, but for noting its use at most once an hour, so that
/// the requests that carry one cost no more than those that do not.
///
/// On a store of one server, the tokens that checks have found are kept by their hash, with their account
/// and last use, so that a later check is a lookup. Every ending of a token here forgets it at once, as
/// does its running out, and an undone group of writes forgets them all. A store that others share
/// (PostgreSQL, or lanes of one SQLite file) is read on every check, since another server's ending of a
/// token reaches this one only through the store.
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
    struct Known {
        std::string Account;
        DateTime LastUsed;
    };

    /// Keeps what the store said of the token whose hash has these bytes, and forgets every token if the
    /// group turns out undone.
    void Remember(const std::string& digest, const Known& known);

    Database& m_Database;
    const bool m_IsKept;
    std::unordered_map<std::string, Known> m_Known; ///< By the bytes of the token's hash.
};

} // namespace Corvanta::Server
