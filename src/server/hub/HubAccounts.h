#pragma once

#include "hub/core/values/DomainValues.h"
#include "server/storage/Database.h"

#include <map>
#include <set>
#include <unordered_set>

namespace Corvanta::Server {

using Lumora::Cloud::Shared::Domain::Values::PlayerProfile;

/// The hub's accounts, each known by its mail address and its profile.
class HubAccounts {
public:
    explicit HubAccounts(Database& database);

    std::optional<PlayerProfile> Find(const std::string& accountId);
    /// Whether there is such an account, without reading its profile. On a store of one server an account
    /// once found is kept in memory until it is deleted, here or as `Forget` tells; an undone group of
    /// writes forgets them all. A store that others share is read each time.
    bool Exists(const std::string& accountId);
    /// Those of these accounts that there are, in one read of those not kept, without reading profiles.
    std::set<std::string> Existing(const std::vector<std::string>& accountIds);
    /// Told that the account was deleted through another holder of the same store.
    void Forget(const std::string& accountId) { m_Known.erase(accountId); }
    /// Whether any of these accounts has blocked `accountId`, as their profiles hold it now, in one read.
    bool IsBlockedByAny(const std::vector<std::string>& accountIds, const std::string& accountId);
    /// The display name of each of these accounts that has a public profile, in one read.
    std::map<std::string, std::string> DisplayNames(const std::vector<std::string>& accountIds);
    /// Holds the account's rows against every other server until this request's writes are committed.
    void Lock(const std::string& accountId);
    /// `address` in its canonical form (`Addresses::Canonical`).
    /// The id of the address's account, without reading its profile.
    std::optional<std::string> IdOfAddress(const std::string& address);
    std::optional<PlayerProfile> FindByAddress(const std::string& address);
    /// The account that a password typed with this address signs in to: the one whose address an older
    /// store kept in exactly that spelling, where the upgrade left it so because another account had its
    /// canonical form first, else the one of the canonical form.
    std::optional<PlayerProfile> FindByAddressAsTyped(std::string_view typed, const std::string& canonical);
    /// The code as a player typed it: in any case, with spaces around it.
    std::optional<PlayerProfile> FindByFriendCode(std::string_view typed);

    /// A name against the rule is replaced by a generated one.
    PlayerProfile Create(const std::string& address, const std::string& displayName, bool pushOptIn);
    void Save(const PlayerProfile& profile);
    /// Told the account's id whenever its profile is saved, for whoever keeps a part of it in memory.
    void OnSaved(std::function<void(const std::string&)> action) { m_OnSaved.push_back(std::move(action)); }
    /// The address that it signs in with; empty if there is no such account.
    std::string AddressOf(const std::string& accountId);
    void Delete(const std::string& accountId);

    /// 1 to 24 UTF-16 units that others can read (`NameCharacters::IsFitForAName`).
    static bool IsValidName(std::string_view name);
    /// A child goes by one name until a parent allows another: the one its account has, or else `offered`.
    /// Nobody opts a child in to news or pushes.
    static void SettleChild(PlayerProfile& child, const std::string& offered);
    /// How many UTF-16 units the text takes; none if it is not valid UTF-8 or holds a control character.
    static std::optional<size_t> Utf16Length(std::string_view text);

private:
    std::string NewFriendCode();
    /// Keeps the accounts that a read found, and forgets every one if the group turns out undone.
    void Remember(const std::vector<std::string>& found);

    Database& m_Database;
    const bool m_IsKept;
    std::unordered_set<std::string> m_Known;
    std::vector<std::function<void(const std::string&)>> m_OnSaved;
};

} // namespace Corvanta::Server
