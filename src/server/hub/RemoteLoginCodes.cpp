#include "server/hub/RemoteLoginCodes.h"

#include "core/data/Bytes.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kValidFor = TimeSpan::FromMinutes(10);
/// How many codes that have run out each new code takes with it: more than one, so that they go about as
/// fast as they come and the minute's sweep finds few, instead of every code of a busy minute at once.
constexpr int64_t kRunOutTakenEach = 2;

/// The first half of the code's SHA-256, in hex: as unique among codes as the whole, in half the index.
std::string HashOf(std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(ShortCodes::Normalise(code)).substr(0, 16));
}

} // namespace

RemoteLoginCodes::RemoteLoginCodes(Database& database, Draw draw)
    : m_Database(database), m_Draw(std::move(draw)) {
    // Keyed by the hash alone, so that a code is one row of one tree and not a row and an index besides.
    database.Write("CREATE TABLE IF NOT EXISTS hub_remote_codes (hash TEXT PRIMARY KEY, installation_id TEXT "
                   "NOT NULL UNIQUE, expires INTEGER NOT NULL, account_id TEXT) WITHOUT ROWID");
    database.Write("CREATE INDEX IF NOT EXISTS hub_remote_codes_by_expiry ON hub_remote_codes (expires)");
    // Only the few codes that have been given are in it, so that finding an account's costs the codes that
    // nobody has entered nothing.
    database.Write("CREATE INDEX IF NOT EXISTS hub_remote_codes_by_account ON hub_remote_codes (account_id) "
                   "WHERE account_id IS NOT NULL");
}

void RemoteLoginCodes::Sweep() {
    m_Database.Write("DELETE FROM hub_remote_codes WHERE expires < ?", {Clock::UtcNow().Ticks});
}

RemoteLoginCode RemoteLoginCodes::Issue(const std::string& installationId) {
    const DateTime now = Clock::UtcNow();
    for (;;) {
        // The installation's own code still counts until the new one replaces it, so that the screen
        // never shows the same code again as if it were new.
        std::string code = m_Draw(kLength);
        if (!ShortCodes::IsFitToShow(code))
            continue;
        // Worked out once: a hash took a sixteenth of the lane's time for each code when it was worked out
        // for each statement.
        const std::string hash = HashOf(code);
        if (!m_Database
                 .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ?", {hash, now.Ticks})
                 .empty())
            continue;
        // A code that has run out may come round again before the sweep has taken it.
        m_Database.Write("DELETE FROM hub_remote_codes WHERE hash = ? OR installation_id = ?",
                         {hash, installationId});
        // The oldest that have run out go now, a few with each code; on PostgreSQL none that another
        // request holds, which it may be replacing.
        m_Database.Write(
            m_Database.Location().IsPostgres()
                ? "DELETE FROM hub_remote_codes WHERE hash IN (SELECT hash FROM hub_remote_codes "
                  "WHERE expires < ? ORDER BY expires LIMIT ? FOR UPDATE SKIP LOCKED)"
                : "DELETE FROM hub_remote_codes WHERE hash IN (SELECT hash FROM hub_remote_codes "
                  "WHERE expires < ? ORDER BY expires LIMIT ?)",
            {now.Ticks, kRunOutTakenEach});
        m_Database.Write("INSERT INTO hub_remote_codes VALUES (?, ?, ?, NULL)",
                         {hash, installationId, (now + kValidFor).Ticks});
        return {Guid::New(), std::move(code), now + kValidFor, installationId, std::nullopt};
    }
}

std::string RemoteLoginCodes::KeyOf(std::string_view typed) {
    return HashOf(typed);
}

bool RemoteLoginCodes::Exists(std::string_view typed) {
    return !m_Database
                .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ?",
                      {HashOf(typed), Clock::UtcNow().Ticks})
                .empty();
}

// A code that was given already keeps its account: nobody who guesses it can put another in its place.
bool RemoteLoginCodes::Attach(std::string_view typed, const std::string& accountId) {
    const std::string hash = HashOf(typed);
    if (m_Database
            .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ? AND account_id IS NULL",
                  {hash, Clock::UtcNow().Ticks})
            .empty())
        return false;
    m_Database.Write("UPDATE hub_remote_codes SET account_id = ? WHERE hash = ?", {accountId, hash});
    return true;
}

std::optional<std::string> RemoteLoginCodes::Claim(std::string_view typed,
                                                   const std::string& installationId) {
    const std::string hash = HashOf(typed);
    const auto accounts = m_Database.Read(
        "SELECT account_id FROM hub_remote_codes WHERE hash = ? AND installation_id = ? AND expires >= ? AND "
        "account_id IS NOT NULL",
        {hash, installationId, Clock::UtcNow().Ticks});
    if (accounts.empty())
        return std::nullopt;
    m_Database.Write("DELETE FROM hub_remote_codes WHERE hash = ?", {hash});
    return accounts.front();
}

void RemoteLoginCodes::VoidGivenTo(const std::string& accountId) {
    m_Database.Write("DELETE FROM hub_remote_codes WHERE account_id = ?", {accountId});
}

} // namespace Corvanta::Server
