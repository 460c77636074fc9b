/*
 * Keeps groups in two tables: hub_groups holds each group's JSON record, hub_group_members one row
 * for each member. Calls that name a group start with MemberIdsFor, which proves that the caller
 * belongs to it before anything is told or changed. Create and Add put newcomers through the same
 * checks, for friendship, size, blocks and number of groups, and write through Join only when all
 * have passed. Membership is kept only in the rows, so the JSON record stays the same when people
 * come or go.
 */
#include "server/hub/HubGroups.h"

#include "core/data/Strings.h"
#include "core/text/NameCharacters.h"
#include "server/hub/HubReplies.h"
#include "server/storage/StoredJson.h"

namespace Corvanta::Server {
namespace {

[[noreturn]] void Refuse(HubErrorType code, std::string message) {
    throw HubFailure(code, std::move(message));
}

[[noreturn]] void NoSuchGroup() {
    Refuse(HubErrorType::GroupNotFound, "There is no such group");
}

/// The ids in their first order, each once.
std::vector<std::string> Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    std::set<std::string> seen;
    for (const std::string& id : ids)
        if (seen.insert(id).second)
            distinct.push_back(id);
    return distinct;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

HubGroups::HubGroups(Database& database, HubAccounts& accounts, HubFriends& friends)
    : m_Database(database), m_Accounts(accounts), m_Friends(friends) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_groups (number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT "
                   "NOT NULL UNIQUE, record TEXT NOT NULL)");
    // UNIQUE backs up the filtering in Create and Add: a second row for the same member would be
    // counted twice toward both the group's limit and the account's.
    database.Write("CREATE TABLE IF NOT EXISTS hub_group_members (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "group_id TEXT NOT NULL, member TEXT NOT NULL, UNIQUE (group_id, member))");
    database.Write("CREATE INDEX IF NOT EXISTS hub_group_members_member ON hub_group_members (member)");
}

std::vector<HubGroup> HubGroups::GroupsOf(const std::string& accountId) {
    std::vector<HubGroup> groups;
    // Groups come in the order they were made, not the order in which the account joined them.
    for (const std::string& row : m_Database.Read("SELECT g.record FROM hub_groups g JOIN hub_group_members "
                                                  "m ON m.group_id = g.id WHERE m.member = "
                                                  "? ORDER BY g.number",
                                                  {accountId}))
        groups.push_back(Json::Read<HubGroup>(row));
    return groups;
}

std::string HubGroups::Create(const PlayerProfile& caller, const std::string& name,
                              const std::string& description, const std::vector<std::string>& memberIds) {
    // Lengths are counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, takes two of the 32.
    const int nameUnits = Strings::Utf16Length(name);
    if (Strings::IsBlank(name) || nameUnits > kMaxNameUnits)
        Refuse(HubErrorType::InvalidArguments, "A group's name has 1 to 32 characters");
    if (!NameCharacters::IsFitForAName(name))
        Refuse(
            HubErrorType::InvalidArguments,
            "A group's name shows a letter, a digit or a symbol, and holds no character that shows nothing");
    if (Strings::Utf16Length(description) > kMaxDescriptionUnits)
        Refuse(HubErrorType::InvalidArguments, "A group's description has at most 200 characters");
    const std::vector<std::string> members = Distinct(memberIds);
    // The caller must be named because membership is the only tie to a group: a maker left out
    // would be told that the new group does not exist.
    if (!Holds(members, caller.VellowayId))
        Refuse(HubErrorType::UserOrGroupNotFound, "A group's members include whoever makes it");
    if (std::ssize(members) > kMaxMembers)
        Refuse(HubErrorType::InvalidArguments, "A group has at most 50 members");
    RequireFriends(caller, members);
    RequireNoBlocks(members, {});
    RequireRoom(members);

    // The group's chat channel has the group's own id: the client finds a group's members by either.
    const std::string id = Guid::New();
    const HubGroup group{
        .GroupId = id, .GroupName = name, .GroupDescription = description, .ChatChannelId = id};
    m_Database.Write("INSERT INTO hub_groups (id, record) VALUES (?, ?)",
                     {group.GroupId, StoredJson::Write(group)});
    Join(group.GroupId, members);
    return group.GroupId;
}

std::vector<PublicProfileSummaryData> HubGroups::MembersOf(const PlayerProfile& caller,
                                                           const std::string& groupId) {
    std::vector<PublicProfileSummaryData> profiles;
    for (const std::string& id : MemberIdsFor(caller, groupId)) {
        // One that a block parts from the caller is not shown, should a group hold both.
        const auto member = m_Accounts.Find(id);
        // A member without a public profile still appears, by id alone; one whose account is not
        // found is left out.
        if (member && !HubFriends::IsBlockedEitherWay(caller, *member))
            profiles.push_back(member->PublicProfile.value_or(PublicProfileSummaryData{id, "", "", {}}));
    }
    return profiles;
}

void HubGroups::Add(const PlayerProfile& caller, const std::string& groupId,
                    const std::vector<std::string>& memberIds) {
    const std::vector<std::string> present = MemberIdsFor(caller, groupId);
    std::vector<std::string> joining = Distinct(memberIds);
    // Present members are dropped before the checks: somebody already in the group need not be the
    // caller's friend, and a second insert would break the UNIQUE rule. If nobody is left, no row
    // is written.
    std::erase_if(joining, [&](const std::string& id) { return Holds(present, id); });
    RequireFriends(caller, joining);
    // With 48 present, two may join and make 50; three would make 51 and are refused.
    if (std::ssize(present) + std::ssize(joining) > kMaxMembers)
        Refuse(HubErrorType::InvalidArguments, "A group has at most 50 members");
    RequireNoBlocks(joining, present);
    RequireRoom(joining);
    Join(groupId, joining);
}

void HubGroups::Remove(const PlayerProfile& caller, const std::string& groupId, const std::string& memberId) {
    const std::vector<std::string> present = MemberIdsFor(caller, groupId);
    if (!Holds(present, memberId))
        Refuse(HubErrorType::UserOrGroupNotFound, "There is no such member in this group");
    m_Database.Write("DELETE FROM hub_group_members WHERE group_id = ? AND member = ?", {groupId, memberId});
    // The list was read before the delete, so a size of one means that the member just removed was
    // the last.
    if (present.size() == 1)
        m_Database.Write("DELETE FROM hub_groups WHERE id = ?", {groupId});
}

std::vector<std::string> HubGroups::MemberIdsFor(const PlayerProfile& caller, const std::string& groupId) {
    auto ids =
        m_Database.Read("SELECT member FROM hub_group_members WHERE group_id = ? ORDER BY number", {groupId});
    // An unknown group gives an empty list, so it is refused just like a group the caller is not
    // in, and the reply does not tell which ids exist.
    if (!Holds(ids, caller.VellowayId))
        NoSuchGroup();
    return ids;
}

void HubGroups::LeaveSharedWith(const PlayerProfile& caller, const std::vector<std::string>& others) {
    // The shared groups are looked up afresh for each account, so one already left for an earlier
    // account is not found again. The other account stays a member, so the group is not empty and
    // its record is kept.
    for (const std::string& other : others)
        for (const std::string& groupId : m_Database.Read(
                 "SELECT mine.group_id FROM hub_group_members mine JOIN hub_group_members theirs ON "
                 "theirs.group_id = mine.group_id WHERE mine.member = ? AND theirs.member = ?",
                 {caller.VellowayId, other}))
            m_Database.Write("DELETE FROM hub_group_members WHERE group_id = ? AND member = ?",
                             {groupId, caller.VellowayId});
}

void HubGroups::RequireRoom(const std::vector<std::string>& ids) {
    // The count is taken before joining, so 99 groups leave room for one more and 100 do not.
    for (const std::string& id : ids)
        if (std::stoi(
                m_Database.Read("SELECT count(*) FROM hub_group_members WHERE member = ?", {id}).front()) >=
            kMaxGroupsPerAccount)
            Refuse(HubErrorType::InvalidArguments, "One of them is in as many groups as an account may be");
}

void HubGroups::RequireFriends(const PlayerProfile& caller, const std::vector<std::string>& ids) {
    // Until its address is confirmed, an account may keep groups to itself.
    if (!caller.IsEmailVerified &&
        std::ranges::any_of(ids, [&](const auto& id) { return id != caller.VellowayId; }))
        Refuse(HubErrorType::InvalidArguments, "Confirm your address before adding anybody to a group");
    // The set starts with the caller, since Create passes the caller's own id along with the
    // others.
    std::set<std::string> friends{caller.VellowayId};
    for (const FriendData& friendship : m_Friends.FriendsOf(caller.VellowayId))
        friends.insert(friendship.FriendId);
    for (const std::string& id : ids)
        if (!friends.contains(id))
            Refuse(HubErrorType::UserOrGroupNotFound, "Only your friends may join your groups");
}

void HubGroups::RequireNoBlocks(const std::vector<std::string>& joining,
                                const std::vector<std::string>& present) {
    std::vector<PlayerProfile> profiles;
    for (const std::string& id : joining)
        if (auto profile = m_Accounts.Find(id))
            profiles.push_back(std::move(*profile));
    // Counted from the profiles found, not from the ids, because ids without an account were
    // dropped. Newcomers must come first in the list: with 2 joining and 3 present, the loops
    // compare 4 pairs for the first and 3 for the second, and members already present are not
    // compared with each other.
    const size_t joiningCount = profiles.size();
    for (const std::string& id : present)
        if (auto profile = m_Accounts.Find(id))
            profiles.push_back(std::move(*profile));
    // Each who joins against every other, those who join with them and those who are there.
    for (size_t one = 0; one < joiningCount; ++one)
        for (size_t other = one + 1; other < profiles.size(); ++other)
            if (HubFriends::IsBlockedEitherWay(profiles[one], profiles[other]))
                Refuse(HubErrorType::InvalidArguments,
                       "Two of them have blocked one another and never share a group");
}

void HubGroups::Join(const std::string& groupId, const std::vector<std::string>& ids) {
    // Rows are numbered as they are inserted, so the order of the ids becomes the order in which
    // MembersOf shows them.
    for (const std::string& id : ids)
        m_Database.Write("INSERT INTO hub_group_members (group_id, member) VALUES (?, ?)", {groupId, id});
}

} // namespace Corvanta::Server
