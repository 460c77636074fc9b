#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "engine/text/Localisation.h"
#include "hub/core/cloud/HubAPIRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;

/// The player's groups and the members of each, downloaded at login and kept in step with the player's own
/// changes. Every change of membership is announced in the group's chat, and whoever's list of groups
/// changed is told through the chat's status messages; the groups-updated notice downloads the list again.
///
/// The member lists are kept apart from the groups: leaving a group alone forgets both.
class HubGroupsManager : public TaskOwner {
public:
    using Groups = std::vector<GroupSummaryData>;
    using MemberIds = std::vector<std::string>;

    /// The list was downloaded again, or a group was left.
    Corvanta::Event<> m_OnGroupsListUpdate;
    /// The set of groups changed: added ones, then removed ones.
    Corvanta::Event<const Groups&, const Groups&> OnGroupsUpdated;
    Corvanta::Event<const Groups&> OnGroupsAdded, OnGroupsRemoved;

    void Initialise(HubManager& hubManager);
    void Destroy();
    /// The groups, then the members of each; started at login.
    void GetInitialGroupSummariesAndMembers();
    /// Forgets the groups and members, at logout.
    void ClearGroups();

    /// None before `Initialise`.
    std::optional<Groups> GetGroupsList() const;
    const GroupSummaryData* GetGroup(const std::string& groupId) const;

    /// Downloads the list and announces what changed; a hub error keeps and returns the held list.
    Task<Groups> GetGroupSummariesAsync();
    /// Always downloads; a hub error returns the held list, and fails when none is held.
    Task<MemberIds> GetGroupMembersAsync(std::string groupId);
    /// The held list first, else a download. A group's chat channel has the group's id.
    Task<MemberIds> GetGroupMembersByGroupIdOrChatChannelIdAsync(std::string id);

    Task<CreateNewGroupResult> CreateNewGroupAsync(std::string name, std::string description,
                                                   MemberIds memberIds);
    Task<> AddGroupMembersAsync(std::string groupId, MemberIds memberIds);
    /// Removes another member.
    Task<> DeleteGroupMemberAsync(std::string groupId, PublicProfileSummaryData member);
    /// Removes the player; the group is forgotten here at once.
    Task<> LeaveGroup(std::string groupId);

private:
    Task<> DownloadInitialGroups();
    Task<> DownloadGroupSummaries() { co_await GetGroupSummariesAsync(); }
    Task<> DownloadGroupMembers(std::string groupId) { co_await GetGroupMembersAsync(std::move(groupId)); }
    void OnGroupsUpdatedMessageReceived() { DownloadGroupSummaries(); }
    void OnGroupStateUpdatedMessageReceived(const std::string& groupId) { DownloadGroupMembers(groupId); }

    /// The system message of a change made by the player, in the group's chat.
    void SendGroupStatusMessage(const std::string& groupId, std::string_view term,
                                const TermParameters& parameters);
    void SendGroupsUpdated(const std::string& vellowayId);
    std::string OwnDisplayName() const;

    OrderedMap<std::string, GroupSummaryData>& Summaries();
    OrderedMap<std::string, MemberIds>& Members();

    std::optional<OrderedMap<std::string, GroupSummaryData>> m_GroupSummaryCache;
    std::optional<OrderedMap<std::string, MemberIds>> m_GroupMemberCache;
    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
