/*
 * Stores each account as one row: the id, address and friend code are columns to look it up by,
 * and the profile is JSON text. Lookups that return a profile parse it whole, while the others
 * take a single column or JSON member out in SQL. `Save` rewrites the JSON alone, so the columns
 * keep what `Create` put there, and then tells the listeners. `Exists` and `Existing` share a set
 * of ids in memory, which has to shrink whenever an account is deleted or a commit fails.
 */
#include "server/hub/HubAccounts.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/text/NameCharacters.h"
#include "server/hub/HubReplies.h"
#include "server/hub/ShortCodes.h"
#include "server/storage/StoredJson.h"

namespace Corvanta::Server {
namespace {

constexpr int kFriendCodeLength = 8;
constexpr size_t kMaxNameUnits = 24;
constexpr const char* kDefaultAvatar = "DEFAULT_USER";
/// Past this many, the kept accounts are forgotten and read again as they come.
constexpr size_t kMostKept = 16384;

// The lookups that use this match a primary key or a unique column, so there is at most one row to
// read.
std::optional<PlayerProfile> ProfileOf(const std::vector<std::string>& rows) {
    if (rows.empty())
        return std::nullopt;
    return Json::Read<PlayerProfile>(rows.front());
}

std::string GeneratedName() {
    constexpr std::string_view kDigits = "0123456789";
    std::string name = "Traveller ";
    // Each random byte gives one digit by its remainder: 137 gives 7. The cast matters because
    // `char` may be signed, and a negative byte would index outside the digits. Two accounts may
    // draw the same name, as nothing here requires names to differ.
    for (const char byte : Bytes::Random(4))
        name += kDigits[static_cast<unsigned char>(byte) % kDigits.size()];
    return name;
}

} // namespace

HubAccounts::HubAccounts(Database& database) : m_Database(database), m_IsKept(!database.Engine().IsShared()) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_accounts (id TEXT PRIMARY KEY, address TEXT NOT NULL "
                   "UNIQUE, friend_code TEXT NOT NULL UNIQUE, profile TEXT NOT NULL)");
}

void HubAccounts::Lock(const std::string& accountId) {
    // The prefix keeps these keys apart from other locks on the same store, such as the `mail `
    // keys of `EmailCodes`.
    m_Database.LockKey("account " + accountId);
}

std::optional<PlayerProfile> HubAccounts::Find(const std::string& accountId) {
    return ProfileOf(m_Database.Read("SELECT profile FROM hub_accounts WHERE id = ?", {accountId}));
}

bool HubAccounts::Exists(const std::string& accountId) {
    // Only a found account is remembered. A missing one is read again each time, so an account
    // created later is seen at once.
    if (m_Known.contains(accountId))
        return true;
    if (m_Database.Read("SELECT 1 FROM hub_accounts WHERE id = ?", {accountId}).empty())
        return false;
    Remember({accountId});
    return true;
}

std::set<std::string> HubAccounts::Existing(const std::vector<std::string>& accountIds) {
    std::set<std::string> existing;
    std::vector<std::string> unknown;
    for (const std::string& id : accountIds)
        if (m_Known.contains(id))
            existing.insert(id);
        else
            unknown.push_back(id);
    if (unknown.empty())
        return existing;
    // The ids travel as one JSON array that `json_each` unfolds into rows, so the statement has
    // one parameter however many ids are asked for.
    const auto rows =
        m_Database.Read("SELECT id FROM hub_accounts WHERE id IN (SELECT value FROM json_each(?))",
                        {Json::Serialize(Json::ToValue(unknown))});
    Remember(rows);
    existing.insert(rows.begin(), rows.end());
    return existing;
}

void HubAccounts::Remember(const std::vector<std::string>& found) {
    if (!m_IsKept || found.empty())
        return;
    // With 16380 ids kept and 5 found, the sum of 16385 passes the limit: the set is emptied and
    // then holds just those 5. Forgetting costs only another read.
    if (m_Known.size() + found.size() > kMostKept)
        m_Known.clear();
    m_Known.insert(found.begin(), found.end());
    // What was read may be an earlier request's of the same group, which is then undone.
    m_Database.AfterCommit([this](bool isDurable) {
        if (!isDurable)
            m_Known.clear();
    });
}

bool HubAccounts::IsBlockedByAny(const std::vector<std::string>& accountIds, const std::string& accountId) {
    if (accountIds.empty())
        return false;
    // Only the list of blocks is taken out of each profile.
    const auto lists = m_Database.Read(
        "SELECT json_extract(profile, '$.BlockedUserIds') FROM hub_accounts WHERE id IN (SELECT value FROM "
        "json_each(?)) AND json_extract(profile, '$.BlockedUserIds') IS NOT NULL",
        {Json::Serialize(Json::ToValue(accountIds))});
    // Profiles without a list were left out by the query, and a value that parses to something
    // other than an array blocks nobody.
    return std::ranges::any_of(lists, [&](const std::string& list) {
        const Json::Value blocked = Json::Parse(list);
        return blocked.is_array() &&
               std::ranges::find(blocked.as_array(), Json::Value(accountId)) != blocked.as_array().end();
    });
}

std::map<std::string, std::string> HubAccounts::DisplayNames(const std::vector<std::string>& accountIds) {
    std::map<std::string, std::string> names;
    if (accountIds.empty())
        return names;
    // Only the name is taken out of each profile, rather than reading the whole of it.
    for (const std::string& row :
         m_Database.Read("SELECT json_array(id, json_extract(profile, '$.PublicProfile.DisplayName')) FROM "
                         "hub_accounts WHERE id IN (SELECT value FROM json_each(?)) AND "
                         "json_extract(profile, '$.PublicProfile.DisplayName') IS NOT NULL",
                         {Json::Serialize(Json::ToValue(accountIds))})) {
        // A row arrives as one string, so the id and name come packed as a JSON array, such as
        // `["a1","Ann"]`. The parsed value has its own variable because `pair` refers into it.
        const Json::Value read = Json::Parse(row);
        const Json::Array& pair = read.as_array();
        names.emplace(pair.at(0).as_string(), pair.at(1).as_string());
    }
    return names;
}

std::optional<PlayerProfile> HubAccounts::FindByAddress(const std::string& address) {
    return ProfileOf(m_Database.Read("SELECT profile FROM hub_accounts WHERE address = ?", {address}));
}

std::optional<PlayerProfile> HubAccounts::FindByAddressAsTyped(std::string_view typed,
                                                               const std::string& canonical) {
    const std::string trimmed = Strings::Trim(typed);
    // The exact spelling has to be tried first: the canonical form would find the other account
    // that holds it, and the older one could not be reached. When both spellings are the same, one
    // read is enough.
    if (trimmed != canonical)
        if (auto leftOver = FindByAddress(trimmed))
            return leftOver;
    return FindByAddress(canonical);
}

std::optional<std::string> HubAccounts::IdOfAddress(const std::string& address) {
    const auto rows = m_Database.Read("SELECT id FROM hub_accounts WHERE address = ?", {address});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<PlayerProfile> HubAccounts::FindByFriendCode(std::string_view typed) {
    const std::string code = Strings::ToUpper(Strings::Trim(typed));
    return ProfileOf(m_Database.Read("SELECT profile FROM hub_accounts WHERE friend_code = ?", {code}));
}

PlayerProfile HubAccounts::Create(const std::string& address, const std::string& displayName,
                                  bool pushOptIn) {
    PlayerProfile profile;
    profile.VellowayId = Bytes::ToHex(Bytes::Random(16));
    profile.FriendCode = NewFriendCode();
    profile.PushNotificationsOptIn = pushOptIn;
    profile.IsEmailVerified = true; // The code that signed it in came through that address.
    profile.PublicProfile = PublicProfileSummaryData{
        profile.VellowayId, kDefaultAvatar, IsValidName(displayName) ? displayName : GeneratedName(), {}};
    // The id and friend code are written twice, in columns for lookups and inside the JSON. A
    // second account for the same address is refused by the column's UNIQUE rule.
    m_Database.Write("INSERT INTO hub_accounts (id, address, friend_code, profile) VALUES (?, ?, ?, ?)",
                     {profile.VellowayId, address, profile.FriendCode,
                      StoredJson::Write(Json::ToValue(profile, HubReplies::kWire))});
    return profile;
}

// The child must already have `ChildPermissions`, since `value()` throws without them. Only the
// object passed in changes; storing it is left to the caller.
void HubAccounts::SettleChild(PlayerProfile& child, const std::string& offered) {
    std::string& name = child.ChildPermissions.value().ChildDefaultDisplayName;
    const std::string held = child.PublicProfile ? child.PublicProfile->DisplayName : "";
    // `name` refers into the permissions, so assigning it changes them. A held `Tom` wins over an
    // offered `Mia`; with no valid held name, `Mia` is taken. If neither is valid, the name
    // already in the permissions stays, and unless empty it goes to the public profile too.
    if (IsValidName(held))
        name = held;
    else if (IsValidName(offered))
        name = offered;
    if (child.PublicProfile && !name.empty())
        child.PublicProfile->DisplayName = name;
    child.PushNotificationsOptIn = false;
}

void HubAccounts::Save(const PlayerProfile& profile) {
    m_Database.Write("UPDATE hub_accounts SET profile = ? WHERE id = ?",
                     {StoredJson::Write(Json::ToValue(profile, HubReplies::kWire)), profile.VellowayId});
    // Listeners run after the write, in the order they were added. They are told even if no row
    // had that id.
    for (const auto& onSaved : m_OnSaved)
        onSaved(profile.VellowayId);
}

std::string HubAccounts::AddressOf(const std::string& accountId) {
    const auto rows = m_Database.Read("SELECT address FROM hub_accounts WHERE id = ?", {accountId});
    return rows.empty() ? "" : rows.front();
}

void HubAccounts::Delete(const std::string& accountId) {
    m_Database.Write("DELETE FROM hub_accounts WHERE id = ?", {accountId});
    // Without this, `Exists` would go on answering true from memory. Rows that other tables keep
    // under the id, such as cloud saves, are not touched here.
    m_Known.erase(accountId);
}

std::string HubAccounts::NewFriendCode() {
    // 32^8 codes: a clash is rare enough that drawing again is the simplest cure.
    for (;;) {
        std::string code = ShortCodes::Draw(kFriendCodeLength);
        if (m_Database.Read("SELECT id FROM hub_accounts WHERE friend_code = ?", {code}).empty())
            return code;
    }
}

bool HubAccounts::IsValidName(std::string_view name) {
    const auto units = Utf16Length(name);
    // An empty name has 0 units and is refused. Length is counted in units, not characters: 12
    // characters beyond U+FFFF fill the 24, and a 13th is too many.
    return units && *units >= 1 && *units <= kMaxNameUnits && NameCharacters::IsFitForAName(name);
}

std::optional<size_t> HubAccounts::Utf16Length(std::string_view text) {
    const auto points = Strings::CodePointsOf(text);
    if (!points)
        return std::nullopt;
    size_t units = 0;
    for (const char32_t point : *points) {
        // Tabs, line breaks, DEL, the controls up to U+009F and the Unicode line and paragraph
        // separators each make the whole text invalid, while empty text gives 0.
        if (point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0x2028 || point == 0x2029)
            return std::nullopt;
        // UTF-16 writes a code point beyond U+FFFF as a surrogate pair, so `A` followed by U+1F600
        // takes 1 + 2 = 3 units.
        units += point >= 0x10000 ? 2 : 1;
    }
    return units;
}

} // namespace Corvanta::Server
