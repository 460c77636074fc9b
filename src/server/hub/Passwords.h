#pragma once

#include "server/storage/Database.h"

namespace Corvanta::Server {

/// The accounts' passwords, kept only as Argon2id hashes. Hashing costs memory and time on purpose, so at
/// most 4 run at once, whoever asks; a password is never logged.
class Passwords {
public:
    explicit Passwords(Database& database);

    /// 6 to 128 UTF-16 units of valid UTF-8.
    static bool IsAcceptable(std::string_view password);

    void Set(const std::string& accountId, std::string_view password);
    /// False also when the account has no password.
    bool Check(const std::string& accountId, std::string_view password);
    bool Has(const std::string& accountId);
    void Remove(const std::string& accountId);

    /// The stored form of a password, with its salt and the limits it was hashed with.
    static std::string Hash(std::string_view password);
    static bool Matches(const std::string& hash, std::string_view password);

    /// The most hashes that ever ran at the same time in this process.
    static int MostAtOnce();

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
