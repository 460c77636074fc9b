#pragma once

#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// A minor's record with the parental-consent service: the child's random positive id, the account it
/// belongs to, and the parent's address that the consent mails go to.
class ChildRecords {
public:
    explicit ChildRecords(Database& database);

    /// The account's child id, made on first use.
    int IdOf(const std::string& accountId);
    void SetParent(const std::string& accountId, const std::string& parentAddress);
    /// Empty if none was given.
    std::string ParentOf(const std::string& accountId);
    /// Counts a re-sent mail: false once the account has had 5 today (UTC).
    bool CountResend(const std::string& accountId);
    void Remove(const std::string& accountId);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
