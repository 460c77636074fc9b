#pragma once

#include "server/hub/HubFriends.h"

namespace Corvanta::Server {

/// One group as its members see it. Unread messages are not counted here: the count stays 0.
struct HubGroup {
    std::string GroupId, GroupName, GroupDescription, ChatChannelId;
    int LastUnreadMsgId = 0;
};
BOOST_DESCRIBE_STRUCT(HubGroup, (), (GroupId, GroupName, GroupDescription, ChatChannelId, LastUnreadMsgId))

struct NewGroupAnswer : Lumora::Cloud::Shared::HubResult {
    std::string NewGroupId;
};
BOOST_DESCRIBE_STRUCT(NewGroupAnswer, (Lumora::Cloud::Shared::HubResult), (NewGroupId))

/// Groups of friends who share a chat channel. A group has no owner: any member may add their own
/// friends and remove anyone, themselves included, and the group ends with its last member. To anybody
/// who is not a member, a group looks the same as no group at all. Every change of one call is written
/// in the same group of writes, so that it lands whole or not at all.
class HubGroups {
public:
    HubGroups(Database& database, HubAccounts& accounts, HubFriends& friends);

    /// The account's groups, oldest first.
    std::vector<HubGroup> GroupsOf(const std::string& accountId);

    /// Makes a group of the caller and their friends in `memberIds`, which must name the caller; a
    /// repeated id counts once. Returns the new group's id.
    std::string Create(const PlayerProfile& caller, const std::string& name, const std::string& description,
                       const std::vector<std::string>& memberIds);

    /// The members' public profiles, in the order they joined.
    std::vector<PublicProfileSummaryData> MembersOf(const PlayerProfile& caller, const std::string& groupId);

    /// Adds those of the caller's friends who are not members yet.
    void Add(const PlayerProfile& caller, const std::string& groupId,
             const std::vector<std::string>& memberIds);

    /// Removes a member, who may be the caller; the group ends when nobody is left.
    void Remove(const PlayerProfile& caller, const std::string& groupId, const std::string& memberId);

    static constexpr int kMaxNameUnits = 32, kMaxDescriptionUnits = 200, kMaxMembers = 50;
    /// The groups that one account may be in.
    static constexpr int kMaxGroupsPerAccount = 100;

    /// The caller leaves every group that it shares with any of them, as a block asks.
    void LeaveSharedWith(const PlayerProfile& caller, const std::vector<std::string>& others);

private:
    /// The group's member ids in the order they joined; refuses unless the caller is one of them.
    std::vector<std::string> MemberIdsFor(const PlayerProfile& caller, const std::string& groupId);
    /// Refuses unless each id is the caller or one of the caller's friends.
    void RequireFriends(const PlayerProfile& caller, const std::vector<std::string>& ids);
    /// A block parts two accounts for good: nobody puts them in one group, whoever is friends with both.
    void RequireNoBlocks(const std::vector<std::string>& joining, const std::vector<std::string>& present);
    /// None of them may be in as many groups as an account may be.
    void RequireRoom(const std::vector<std::string>& ids);
    void Join(const std::string& groupId, const std::vector<std::string>& ids);

    Database& m_Database;
    HubAccounts& m_Accounts;
    HubFriends& m_Friends;
};

} // namespace Corvanta::Server
