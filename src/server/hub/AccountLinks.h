#pragma once

#include "core/time/DateTime.h"
#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// The codes in the links that the hub mails: 256 random bits each, good for one use by one account
/// until they run out. Only a hash is kept. An address is mailed at most 5 links an hour.
class AccountLinks {
public:
    explicit AccountLinks(Database& database);

    /// The new link code for that purpose ("reset", "verify"); none once the address has had its mails for
    /// the hour.
    std::optional<std::string> Issue(const std::string& purpose, const std::string& accountId,
                                     const std::string& address, TimeSpan validFor);

    /// Whose it is, without using it up.
    std::optional<std::string> AccountOf(const std::string& purpose, std::string_view code);
    /// Whose it is; it is used up.
    std::optional<std::string> Redeem(const std::string& purpose, std::string_view code);

    void RemoveAccount(const std::string& accountId, const std::string& address);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
