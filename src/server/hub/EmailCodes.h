#pragma once

#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// The codes that sign a player in through their mail. An address holds one code at a time, which is
/// good for one use within 10 minutes and 5 wrong tries; only its hash is kept. An address gets at most
/// 5 codes an hour.
class EmailCodes {
public:
    static constexpr int kLength = 6;

    explicit EmailCodes(Database& database);

    /// The new code, replacing the earlier one; none once the address has had its codes for the hour.
    std::optional<std::string> Issue(const std::string& address);

    /// Whether it is the address's code; either way a right one is used up.
    bool Redeem(const std::string& address, std::string_view typed);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
