#include "server/hub/EmailCodes.h"

#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/hub/ShortCodes.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kRequestWindow = TimeSpan::FromHours(1), kDeviceKeptFor = TimeSpan::FromDays(90);
/// How a known place begins, beside a network's address: a device's, or a network's that has signed in to
/// the address, each under a hash of its own kind. Every limit that keeps the owner's own places apart from
/// strangers' reads this prefix alone.
constexpr std::string_view kDevice = "device ";

std::string DeviceHash(const std::string& installation) {
    return Bytes::ToHex(Bytes::Sha256("device:" + installation).substr(0, 16));
}

std::string HashOf(const std::string& address, std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(address + ":" + ShortCodes::Normalise(code)));
}

} // namespace

EmailCodes::EmailCodes(Database& database, std::function<std::string(std::string_view)> keyedHash)
    : m_Database(database), m_KeyedHash(std::move(keyedHash)) {
    // Codes kept by address alone, before each network had its own, last minutes: they are let go.
    if (database.Read("SELECT name FROM pragma_table_info('hub_email_codes') WHERE name = 'address'")
                .size() == 1 &&
        database.Read("SELECT name FROM pragma_table_info('hub_email_codes') WHERE name = 'network'").empty())
        database.Write("DROP TABLE hub_email_codes");
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_email_codes (address TEXT NOT NULL, network TEXT NOT NULL, hash TEXT "
        "NOT NULL, expires INTEGER NOT NULL, wrong_tries INTEGER NOT NULL, others_wrong INTEGER NOT NULL "
        "DEFAULT 0, PRIMARY KEY (address, network))");
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_email_code_requests (address TEXT NOT NULL, at INTEGER NOT "
        "NULL)");
    if (database.Read("SELECT name FROM pragma_table_info('hub_email_code_requests') WHERE name = 'network'")
            .empty())
        database.Write("ALTER TABLE hub_email_code_requests ADD COLUMN network TEXT NOT NULL DEFAULT ''");
    database.Write("CREATE INDEX IF NOT EXISTS hub_email_code_requests_by_address ON hub_email_code_requests "
                   "(address, at)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_email_code_requests_by_network ON hub_email_code_requests "
                   "(address, network, at)");
    // What is deleted by time is found by time.
    database.Write(
        "CREATE INDEX IF NOT EXISTS hub_email_code_requests_by_time ON hub_email_code_requests (at)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_email_codes_by_expiry ON hub_email_codes (expires)");
    // The devices that have signed in to an address, by a hash of their installation's id.
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_known_devices (address TEXT NOT NULL, device TEXT NOT NULL, "
        "signed_in INTEGER NOT NULL, PRIMARY KEY (address, device))");
    database.Write("CREATE INDEX IF NOT EXISTS hub_known_devices_by_time ON hub_known_devices (signed_in)");
}

std::string EmailCodes::NetworkHash(const std::string& network) const {
    const std::string text = "network:" + network;
    return m_KeyedHash ? m_KeyedHash(text).substr(0, 32) : Bytes::ToHex(Bytes::Sha256(text).substr(0, 16));
}

std::string EmailCodes::PlaceOf(const std::string& address, const std::string& network,
                                const std::string& installation) {
    // The device first: a device of the owner's keeps its own counts even on a network that others share.
    for (const std::string& place :
         {installation.empty() ? std::string() : DeviceHash(installation), NetworkHash(network)})
        if (!place.empty() &&
            !m_Database
                 .Read("SELECT device FROM hub_known_devices WHERE address = ? AND device = ?",
                       {address, place})
                 .empty())
            return std::string(kDevice) + place;
    return network;
}

bool EmailCodes::IsOwn(const std::string& place) {
    return place.starts_with(kDevice);
}

std::string EmailCodes::OwnPlace(std::string_view kind, const std::string& id) {
    return std::string(kDevice) + Bytes::ToHex(Bytes::Sha256(std::string(kind) + ":" + id).substr(0, 16));
}

void EmailCodes::RememberPlaces(const std::string& address, const std::string& installation,
                                const std::string& network) {
    for (const std::string& place : {installation.empty() ? std::string() : DeviceHash(installation),
                                     network.empty() ? std::string() : NetworkHash(network)})
        if (!place.empty())
            m_Database.Write(
                "INSERT INTO hub_known_devices VALUES (?, ?, ?) ON CONFLICT (address, device) DO UPDATE SET "
                "signed_in = excluded.signed_in",
                {address, place, Clock::UtcNow().Ticks});
}

void EmailCodes::Sweep() {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_email_code_requests WHERE at <= ?", {(now - kRequestWindow).Ticks});
    m_Database.Write("DELETE FROM hub_email_codes WHERE expires < ?", {now.Ticks});
    m_Database.Write("DELETE FROM hub_known_devices WHERE signed_in < ?", {(now - kDeviceKeptFor).Ticks});
}

std::optional<std::string> EmailCodes::Issue(const std::string& address, const std::string& place) {
    // An address's requests and tries are counted one at a time, whichever server each reaches, by its
    // canonical form alone: another address's count, however alike they look, is another's.
    m_Database.LockKey("mail " + address);
    const DateTime now = Clock::UtcNow();
    const int64_t since = (now - kRequestWindow).Ticks;
    const auto fromPlace = m_Database.Read(
        "SELECT count(*) FROM hub_email_code_requests WHERE address = ? AND network = ? AND at > ?",
        {address, place, since});
    // The address's 20 count what strangers may ask; a known device's own count for itself alone.
    const bool isDevice = place.starts_with(kDevice);
    const auto inAll =
        m_Database.Read("SELECT count(*) FROM hub_email_code_requests WHERE address = ? AND at > ? "
                        "AND network NOT LIKE 'device %'",
                        {address, since});
    if (std::stoi(fromPlace.front()) >= kRequestsPerNetwork ||
        (!isDevice && std::stoi(inAll.front()) >= kRequestsInAll))
        return std::nullopt;
    const std::string code = ShortCodes::Draw(kLength);
    m_Database.Write("INSERT INTO hub_email_code_requests (address, at, network) VALUES (?, ?, ?)",
                     {address, now.Ticks, place});
    m_Database.Write(
        "INSERT INTO hub_email_codes VALUES (?, ?, ?, ?, 0, 0) ON CONFLICT (address, network) DO UPDATE SET "
        "hash = excluded.hash, expires = excluded.expires, wrong_tries = 0, others_wrong = 0",
        {address, place, HashOf(address, code), (now + kValidFor).Ticks});
    return code;
}

bool EmailCodes::Redeem(const std::string& address, const std::string& place, std::string_view typed) {
    // A code signs in once, and its wrong tries are counted before the next is judged.
    m_Database.LockKey("mail " + address);
    const auto rows = m_Database.Read("SELECT json_array(hash, expires, wrong_tries, others_wrong) FROM "
                                      "hub_email_codes WHERE address = ?",
                                      {address});
    const std::string hash = HashOf(address, typed);
    bool isRight = false;
    for (const std::string& row : rows) {
        const Json::Array columns = Json::Parse(row).as_array();
        const bool isVoid = DateTime{columns.at(1).to_number<int64_t>()} < Clock::UtcNow() ||
                            columns.at(2).to_number<int>() >= kWrongTries ||
                            columns.at(3).to_number<int>() >= kWrongTriesInAll;
        isRight |= !isVoid && Bytes::SecretsEqual(std::string(columns.at(0).as_string()), hash);
    }
    if (isRight) {
        m_Database.Write("DELETE FROM hub_email_codes WHERE address = ?", {address});
        return true;
    }
    // A wrong guess counts fully against the code that its own place asked for, and only a little
    // against the others, so that no stranger can void the owner's code with a few guesses.
    m_Database.Write(
        "UPDATE hub_email_codes SET wrong_tries = wrong_tries + CASE WHEN network = ?2 THEN 1 ELSE 0 END, "
        "others_wrong = others_wrong + CASE WHEN network = ?2 OR network LIKE 'device %' THEN 0 ELSE 1 END "
        "WHERE address = ?1",
        {address, place});
    return false;
}

} // namespace Corvanta::Server
