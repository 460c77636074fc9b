/*
 * Keeps one password hash for each account, and apart from those the hashes held for a limited
 * time under an id and an address. Hashing and checking go first to the processes of
 * `PasswordHashers`, and are done on the calling thread if those give no answer. `Set` is `Hash`
 * followed by `Store`, and `Check` is `HashOf` followed by `Matches`; the parts can also be used
 * alone, and the hashing ones do not touch the database.
 */
#include "server/hub/Passwords.h"

#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/PasswordHashers.h"

#include <sodium.h>

namespace Corvanta::Server {
namespace {

// Counted in UTF-16 units, not bytes: three emoji of two units each reach the minimum of 6.
constexpr size_t kMinUnits = 6, kMaxUnits = 128;

void StartSodium() {
    // Runs once, even if several threads come here together. The result is remembered, so after a
    // failure each later call throws as well.
    static const bool isStarted = sodium_init() >= 0;
    if (!isStarted)
        throw std::runtime_error("The password library could not start");
}

} // namespace

Passwords::Passwords(Database& database) : m_Database(database) {
    StartSodium();
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_passwords (account_id TEXT PRIMARY KEY, hash TEXT NOT NULL)");
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_held_passwords (id TEXT PRIMARY KEY, address TEXT NOT NULL, "
        "hash TEXT NOT NULL, display_name TEXT NOT NULL, push_opt_in INTEGER NOT NULL, expires "
        "INTEGER NOT NULL)");
    database.Write(
        "CREATE INDEX IF NOT EXISTS hub_held_passwords_by_address ON hub_held_passwords (address)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_held_passwords_by_expiry ON hub_held_passwords (expires)");
}

// Text for which no length can be told is refused. `Hash` and `Set` do not ask this, so a caller
// has to do it before them.
bool Passwords::IsAcceptable(std::string_view password) {
    const auto units = HubAccounts::Utf16Length(password);
    return units && *units >= kMinUnits && *units <= kMaxUnits;
}

// The library puts a random salt and its cost settings into the result. Two hashes of one password
// therefore differ, and only `Matches` can compare them.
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
    // This asks whether there is an answer, not whether the password is right. A wrong password
    // returns false here and is not checked a second time below.
    if (const auto isRight = PasswordHashers::Matches(hash, password))
        return *isRight;
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void Passwords::Set(const std::string& accountId, std::string_view password) {
    Store(accountId, Hash(password));
}

// Takes a finished hash, such as the one in a `Held`, and replaces the one the account had.
void Passwords::Store(const std::string& accountId, const std::string& hash) {
    m_Database.Write(
        "INSERT INTO hub_passwords VALUES (?, ?) ON CONFLICT (account_id) DO UPDATE SET hash = excluded.hash",
        {accountId, hash});
}

std::optional<std::string> Passwords::HashOf(const std::string& accountId) {
    const auto rows = m_Database.Read("SELECT hash FROM hub_passwords WHERE account_id = ?", {accountId});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// An account without a password matches nothing.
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

// The values follow the order of the table's columns, which the statement does not name. An id
// that is already held makes the insert fail, while one address may have several ids.
void Passwords::Hold(const std::string& id, const Held& held, DateTime runsOut) {
    m_Database.Write("INSERT INTO hub_held_passwords VALUES (?, ?, ?, ?, ?, ?)",
                     {id, held.Address, held.Hash, held.DisplayName, int64_t(held.PushOptIn), runsOut.Ticks});
}

// Gives nothing for an unknown id or one that has run out, even if the sweep has not yet removed
// it.
std::optional<Passwords::Held> Passwords::HeldFor(const std::string& id) {
    const auto rows = m_Database.Read("SELECT json_array(address, hash, display_name, push_opt_in) FROM "
                                      "hub_held_passwords WHERE id = ? AND expires >= ?",
                                      {id, Clock::UtcNow().Ticks});
    if (rows.empty())
        return std::nullopt;
    const Json::Value row = Json::Parse(rows.front());
    return Held{.Address = std::string(row.at(0).as_string()),
                .Hash = std::string(row.at(1).as_string()),
                .DisplayName = std::string(row.at(2).as_string()),
                .PushOptIn = row.at(3).as_int64() != 0};
}

// Does not look at the expiry, so ids that have run out are among them until the next sweep.
std::vector<std::string> Passwords::HeldIdsFor(const std::string& address) {
    return m_Database.Read("SELECT id FROM hub_held_passwords WHERE address = ?", {address});
}

void Passwords::ForgetHeld(const std::string& address) {
    m_Database.Write("DELETE FROM hub_held_passwords WHERE address = ?", {address});
}

void Passwords::Sweep() {
    // The exact opposite of the condition in `HeldFor`, so that no row which can still be fetched
    // is deleted.
    m_Database.Write("DELETE FROM hub_held_passwords WHERE expires < ?", {Clock::UtcNow().Ticks});
}

} // namespace Corvanta::Server
