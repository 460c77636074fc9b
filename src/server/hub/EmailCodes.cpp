#include "server/hub/EmailCodes.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/hub/ShortCodes.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kValidFor = TimeSpan::FromMinutes(10), kRequestWindow = TimeSpan::FromHours(1);
constexpr int kWrongTries = 5, kRequestsPerWindow = 5;

std::string HashOf(const std::string& address, std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(address + ":" + ShortCodes::Normalise(code)));
}

} // namespace

EmailCodes::EmailCodes(Database& database) : m_Database(database) {
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_email_codes (address TEXT PRIMARY KEY, hash TEXT NOT NULL, "
        "expires INTEGER NOT NULL, wrong_tries INTEGER NOT NULL)");
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_email_code_requests (address TEXT NOT NULL, at INTEGER NOT "
        "NULL)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_email_code_requests_by_address ON hub_email_code_requests "
                   "(address, at)");
}

std::optional<std::string> EmailCodes::Issue(const std::string& address) {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_email_code_requests WHERE at <= ?", {(now - kRequestWindow).Ticks});
    m_Database.Write("DELETE FROM hub_email_codes WHERE expires < ?", {now.Ticks});
    const auto requests =
        m_Database.Read("SELECT count(*) FROM hub_email_code_requests WHERE address = ?", {address});
    if (std::stoi(requests.front()) >= kRequestsPerWindow)
        return std::nullopt;

    const std::string code = ShortCodes::Draw(kLength);
    m_Database.Write("INSERT INTO hub_email_code_requests VALUES (?, ?)", {address, now.Ticks});
    m_Database.Write("INSERT OR REPLACE INTO hub_email_codes VALUES (?, ?, ?, 0)",
                     {address, HashOf(address, code), (now + kValidFor).Ticks});
    return code;
}

bool EmailCodes::Redeem(const std::string& address, std::string_view typed) {
    const auto rows = m_Database.Read(
        "SELECT hash || ' ' || expires || ' ' || wrong_tries FROM hub_email_codes WHERE address = ?",
        {address});
    if (rows.empty())
        return false;
    const auto parts = Strings::Split(rows.front(), " ");
    const bool isVoid =
        DateTime{std::stoll(parts.at(1))} < Clock::UtcNow() || std::stoi(parts.at(2)) >= kWrongTries;
    const bool isRight = !isVoid && Bytes::SecretsEqual(parts.at(0), HashOf(address, typed));
    if (isRight || isVoid)
        m_Database.Write("DELETE FROM hub_email_codes WHERE address = ?", {address});
    else
        m_Database.Write("UPDATE hub_email_codes SET wrong_tries = wrong_tries + 1 WHERE address = ?",
                         {address});
    return isRight;
}

} // namespace Corvanta::Server
