#pragma once

#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// The accounts' passwords, kept only as Argon2id hashes; a password is never logged. Hashing costs memory
/// and time on purpose, so the service runs `Hash` and `Matches` on a pool of their own, off the thread that
/// serves requests; in the server they hand the work on to processes of their own (`PasswordHashers`).
class Passwords {
public:
    explicit Passwords(Database& database);

    /// 6 to 128 UTF-16 units of valid UTF-8.
    static bool IsAcceptable(std::string_view password);

    /// Hashes on the caller's thread.
    void Set(const std::string& accountId, std::string_view password);
    /// Keeps what `Hash` made.
    void Store(const std::string& accountId, const std::string& hash);
    /// None when the account has no password.
    std::optional<std::string> HashOf(const std::string& accountId);
    /// False also when the account has no password. Hashes on the caller's thread.
    bool Check(const std::string& accountId, std::string_view password);
    bool Has(const std::string& accountId);
    void Remove(const std::string& accountId);

    /// A password asked for an address that has none, held until its owner confirms it from the mailed
    /// link: only then does it make the account, or join the account that signs in by code.
    struct Held {
        std::string Address, Hash, DisplayName;
        bool PushOptIn = false;
    };
    /// Holds it under an id of its own, which its link names, until it runs out.
    void Hold(const std::string& id, const Held& held, DateTime runsOut);
    /// None once it is confirmed, forgotten or run out.
    std::optional<Held> HeldFor(const std::string& id);
    /// The ids of the passwords held for the address.
    std::vector<std::string> HeldIdsFor(const std::string& address);
    /// Forgets every password held for the address, once it has one or is forgotten itself.
    void ForgetHeld(const std::string& address);
    /// Forgets the held passwords that have run out.
    void Sweep();

    /// The stored form of a password, with its salt and the limits it was hashed with.
    static std::string Hash(std::string_view password);
    static bool Matches(const std::string& hash, std::string_view password);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
