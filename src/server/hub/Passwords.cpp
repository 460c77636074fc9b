#include "server/hub/Passwords.h"

#include "server/hub/HubAccounts.h"
#include "server/hub/PasswordHashers.h"

#include <sodium.h>

namespace Corvanta::Server {
namespace {

constexpr size_t kMinUnits = 6, kMaxUnits = 128;

void StartSodium() {
    static const bool isStarted = sodium_init() >= 0;
    if (!isStarted)
        throw std::runtime_error("The password library could not start");
}

} // namespace

Passwords::Passwords(Database& database) : m_Database(database) {
    StartSodium();
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_passwords (account_id TEXT PRIMARY KEY, hash TEXT NOT NULL)");
}

bool Passwords::IsAcceptable(std::string_view password) {
    const auto units = HubAccounts::Utf16Length(password);
    return units && *units >= kMinUnits && *units <= kMaxUnits;
}

std::string Passwords::Hash(std::string_view password) {
    if (auto hash = PasswordHashers::Hash(password))
        return std::move(*hash);
    StartSodium();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("A password could not be hashed: out of memory");
    return hash;
}

bool Passwords::Matches(const std::string& hash, std::string_view password) {
    if (const auto isRight = PasswordHashers::Matches(hash, password))
        return *isRight;
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void Passwords::Set(const std::string& accountId, std::string_view password) {
    Store(accountId, Hash(password));
}

void Passwords::Store(const std::string& accountId, const std::string& hash) {
    m_Database.Write(
        "INSERT INTO hub_passwords VALUES (?, ?) ON CONFLICT (account_id) DO UPDATE SET hash = excluded.hash",
        {accountId, hash});
}

std::optional<std::string> Passwords::HashOf(const std::string& accountId) {
    const auto rows = m_Database.Read("SELECT hash FROM hub_passwords WHERE account_id = ?", {accountId});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

bool Passwords::Check(const std::string& accountId, std::string_view password) {
    const auto hash = HashOf(accountId);
    return hash && Matches(*hash, password);
}

bool Passwords::Has(const std::string& accountId) {
    return !m_Database.Read("SELECT account_id FROM hub_passwords WHERE account_id = ?", {accountId}).empty();
}

void Passwords::Remove(const std::string& accountId) {
    m_Database.Write("DELETE FROM hub_passwords WHERE account_id = ?", {accountId});
}

} // namespace Corvanta::Server
