/*
 * Keeps two maps keyed by group id, one of summaries and one of member ids, and fills them from
 * HubAPIManager. A change made by the player goes to the hub first; the maps are altered and chat
 * messages sent only once that call has returned, so a failed call leaves both as they were. A
 * download of the list is compared with the groups held before it, and the difference is raised as
 * events. Initialise has to come first for messages to go out, because the chat and the profiles
 * are reached through m_HubManager.
 */
#include "hub/social/groups/HubGroupsManager.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/social/chat/ChatSystemNotice.h"
#include "hub/social/chat/IHubChatManager.h"

#include <stdexcept>

namespace Corvanta::VLW::Hub {

namespace {

namespace Strings = Localisation::LumoraLocalisationStrings;

// Terms of the notices posted in a group's chat. CreatedGroup and OtherLeftGroup are sent with
// Player; AddedToGroup and OtherRemovedGroup are sent with Player1 for the one who acted and
// Player2 for the one added or removed.
constexpr std::string_view kCreatedGroup = "Lumora/Social/Conversation/StatusMessages/CreatedGroup";
constexpr std::string_view kAddedToGroup = "Lumora/Social/Conversation/StatusMessages/AddedToGroup";
constexpr std::string_view kOtherRemovedGroup = "Lumora/Social/Conversation/StatusMessages/OtherRemovedGroup";
constexpr std::string_view kOtherLeftGroup = "Lumora/Social/Conversation/StatusMessages/OtherLeftGroup";

void LogHubError(const HubErrorException& error) {
    Log::Warning(fmt::format("HubGroupsManager: OnError({0}:{1}", ToString(error.HubError.HubErrorCode),
                             error.HubError.ErrorMessage));
}

/// A group's chat channel has the group's id, whatever the reply says.
GroupSummaryData Filed(GroupSummaryData group) {
    group.ChatChannelId = group.GroupId;
    return group;
}

bool HasGroupId(const HubGroupsManager::Groups& groups, const std::string& groupId) {
    return std::ranges::any_of(groups,
                               [&](const GroupSummaryData& group) { return group.GroupId == groupId; });
}

} // namespace

void HubGroupsManager::Initialise(HubManager& hubManager) {
    m_HubManager = &hubManager;
    // From here on GetGroupsList returns a list, at first an empty one, where before it returned
    // none.
    m_GroupSummaryCache.emplace();
    m_GroupMemberCache.emplace();
    // Without a chat at this moment nothing is subscribed, and the lists then change only through
    // downloads and the player's own actions.
    if (IHubChatManager* chat = hubManager.ChatManager()) {
        chat->OnGroupsUpdatedMessageReceived().Add(this, &HubGroupsManager::OnGroupsUpdatedMessageReceived);
        chat->OnGroupStateUpdatedMessageReceived().Add(this,
                                                       &HubGroupsManager::OnGroupStateUpdatedMessageReceived);
    }
}

// The chat's subscriptions end with this manager, which they track: at shut-down the chat may already be
// gone when the facade calls this, so it is not touched here.
void HubGroupsManager::Destroy() {
    // Coroutines still waiting for a reply test this pointer when they resume, and skip their
    // messages once it is null.
    m_HubManager = nullptr;
}

void HubGroupsManager::ClearGroups() {
    if (!m_GroupSummaryCache)
        return;
    // Copied before the clearing, since the event has to name the groups that are no longer held.
    const Groups removed = m_GroupSummaryCache->Values();
    // The maps are emptied but stay in being, so after a logout GetGroupsList gives an empty list
    // and not none.
    m_GroupSummaryCache->clear();
    if (m_GroupMemberCache)
        m_GroupMemberCache->clear();
    OnGroupsUpdated(Groups(), removed);
}

std::optional<HubGroupsManager::Groups> HubGroupsManager::GetGroupsList() const {
    return m_GroupSummaryCache ? std::optional(m_GroupSummaryCache->Values()) : std::nullopt;
}

// The pointer leads into the held map, which the next download of the list clears, so it must not
// be kept across a co_await.
const GroupSummaryData* HubGroupsManager::GetGroup(const std::string& groupId) const {
    return m_GroupSummaryCache ? m_GroupSummaryCache->Find(groupId) : nullptr;
}

// Downloads.

void HubGroupsManager::GetInitialGroupSummariesAndMembers() {
    DownloadInitialGroups();
}

// Every group's members are asked for at once; a failure of one is logged, and the others are still kept.
Task<> HubGroupsManager::DownloadInitialGroups() {
    const Groups groups = co_await GetGroupSummariesAsync();
    std::vector<Task<>> downloads;
    for (const GroupSummaryData& group : groups)
        downloads.push_back(DownloadGroupMembers(group.GroupId));
    for (Task<>& download : downloads) {
        try {
            co_await std::move(download);
        } catch (const OperationCancelledException&) {
            // Cancellation is passed on at once, so that it ends the whole download and is not
            // logged as one group's failure.
            throw;
        } catch (const std::exception& error) {
            Log::Warning(std::string("HubGroupsManager: A group's members could not be downloaded: ") +
                         error.what());
        }
    }
}

// A reply that arrives before the start, or after a sign-out, starts the caches afresh.
OrderedMap<std::string, GroupSummaryData>& HubGroupsManager::Summaries() {
    // Call this again after a co_await instead of keeping the reference: Initialise rebuilds the
    // map, and ClearGroups may have emptied it meanwhile.
    return m_GroupSummaryCache ? *m_GroupSummaryCache : m_GroupSummaryCache.emplace();
}

OrderedMap<std::string, HubGroupsManager::MemberIds>& HubGroupsManager::Members() {
    return m_GroupMemberCache ? *m_GroupMemberCache : m_GroupMemberCache.emplace();
}

Task<HubGroupsManager::Groups> HubGroupsManager::GetGroupSummariesAsync() {
    // Taken before the request, as the state the reply is compared with. With A and B held and a
    // reply of B and C, removed starts as A and B and loses B, while added gains C, so A is
    // announced as removed and C as added.
    const Groups cached = Summaries().Values();
    Groups added, removed = cached;
    Groups fetched;
    try {
        fetched = co_await HubAPIManager::RequestGroupsListAsync();
    } catch (const HubErrorException& error) {
        // Only hub errors end here, with the held list and no event; other exceptions go on to the
        // caller.
        LogHubError(error);
        co_return Summaries().Values();
    }
    Summaries().clear();
    for (const GroupSummaryData& group : fetched) {
        Summaries()[group.GroupId] = Filed(group);
        std::erase_if(removed, [&](const GroupSummaryData& old) { return old.GroupId == group.GroupId; });
        if (HasGroupId(cached, group.GroupId))
            continue;
        // A group the reply lists twice is held once, as its later entry, and so announced once: a
        // listener adds a row for every group it hears of.
        const auto same = std::ranges::find(added, group.GroupId, &GroupSummaryData::GroupId);
        if (same == added.end())
            added.push_back(Filed(group));
        else
            *same = Filed(group);
    }
    // Raised after the map is filled, so that listeners who read the list find the new one. It
    // fires even when the set of groups is the same, and is thus the only sign that a group kept
    // its id but changed its name or description.
    m_OnGroupsListUpdate();
    if (!added.empty() || !removed.empty())
        OnGroupsUpdated(added, removed);
    if (!added.empty())
        OnGroupsAdded(added);
    if (!removed.empty())
        OnGroupsRemoved(removed);
    co_return Summaries().Values();
}

Task<HubGroupsManager::MemberIds> HubGroupsManager::GetGroupMembersAsync(std::string groupId) {
    try {
        // The right side of an assignment is evaluated first, so Members() is called only after
        // the reply has come. A failed request therefore leaves no empty entry, which would pass
        // for a group without members.
        Members()[groupId] = co_await HubAPIManager::GetGroupMembers(groupId);
    } catch (const HubErrorException& error) {
        LogHubError(error);
    }
    const MemberIds* cached = Members().Find(groupId);
    if (!cached)
        throw std::out_of_range("HubGroupsManager: No members are known for the group " + groupId);
    co_return *cached;
}

Task<HubGroupsManager::MemberIds>
HubGroupsManager::GetGroupMembersByGroupIdOrChatChannelIdAsync(std::string id) {
    if (id.empty())
        co_return MemberIds();
    // A held list is returned without asking the hub, so its freshness rests on the methods here
    // that alter it along with each change.
    if (const MemberIds* cached = Members().Find(id))
        co_return *cached;
    // Nothing is held to fall back on, so a hub error is not caught and reaches the caller.
    MemberIds fetched = co_await HubAPIManager::GetGroupMembers(id);
    Members()[id] = fetched;
    co_return fetched;
}

// Changes.

Task<CreateNewGroupResult> HubGroupsManager::CreateNewGroupAsync(std::string name, std::string description,
                                                                 MemberIds memberIds) {
    CreateNewGroupResult result = co_await HubAPIManager::CreateNewGroupAsync(name, description, memberIds);
    // Each invited player's client is told to fetch its list of groups; the message goes to the
    // player's account, not to the group's chat.
    for (const std::string& memberId : memberIds)
        SendGroupsUpdated(memberId);
    // The new group's id serves as its channel id, and the player joins that channel before the
    // first notice is posted to it.
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->SubscribeToChat(result.NewGroupId);
    SendGroupStatusMessage(result.NewGroupId, kCreatedGroup, {{"Player", OwnDisplayName()}});
    // Built from the arguments, so the group can be found by GetGroup without another download.
    Summaries()[result.NewGroupId] = Filed(
        GroupSummaryData{.GroupId = result.NewGroupId, .GroupName = name, .GroupDescription = description});
    co_return result;
}

// The held member list follows the change, so that a screen shown again lists the current members.
Task<> HubGroupsManager::AddGroupMembersAsync(std::string groupId, MemberIds memberIds) {
    co_await HubAPIManager::AddGroupMembers(groupId, memberIds);
    // Ids already held are skipped: adding b and c to a and b gives a, b and c. When no list is
    // held none is started, because a list of just the new members would later be served as the
    // whole group.
    if (MemberIds* cached = Members().Find(groupId))
        for (const std::string& memberId : memberIds)
            if (std::ranges::find(*cached, memberId) == cached->end())
                cached->push_back(memberId);
    // Names are needed only for the notices, so the held list has been updated before this early
    // return.
    IPublicProfileProvider* provider = m_HubManager ? m_HubManager->PublicProfileProvider() : nullptr;
    if (!provider)
        co_return;
    // Read before the wait for the profiles, so every notice of this call carries the same name,
    // even if the player signs out meanwhile.
    const std::string ownName = OwnDisplayName();
    const auto profiles = co_await provider->GetPublicProfilesAsync(memberIds, false);
    for (const std::string& memberId : memberIds)
        if (const PublicProfileSummaryData* profile = profiles.Find(memberId)) {
            SendGroupStatusMessage(groupId, kAddedToGroup,
                                   {{"Player1", ownName}, {"Player2", profile->DisplayName}});
            SendGroupsUpdated(memberId);
        }
}

Task<> HubGroupsManager::DeleteGroupMemberAsync(std::string groupId, PublicProfileSummaryData member) {
    co_await HubAPIManager::DeleteGroupMember(groupId, member.VellowayId);
    // As in adding, the held member list follows the change.
    if (MemberIds* cached = Members().Find(groupId))
        std::erase(*cached, member.VellowayId);
    SendGroupStatusMessage(groupId, kOtherRemovedGroup,
                           {{"Player1", OwnDisplayName()}, {"Player2", member.DisplayName}});
    // The removed player is told through their own account, and their client then downloads its
    // list of groups again.
    SendGroupsUpdated(member.VellowayId);
}

Task<> HubGroupsManager::LeaveGroup(std::string groupId) {
    const auto own = m_HubManager ? m_HubManager->GetPublicProfile() : std::nullopt;
    co_await HubAPIManager::DeleteGroupMember(groupId, own ? own->VellowayId : "");
    SendGroupStatusMessage(groupId, kOtherLeftGroup, {{"Player", OwnDisplayName()}});
    // The summary is copied before it is erased, for the events below. When the group was not
    // held, removed stays empty and the events are raised all the same.
    Groups removed;
    if (const GroupSummaryData* group = Summaries().Find(groupId))
        removed.push_back(*group);
    // Both maps forget the group before any event is raised, so a listener that reads the list
    // does not find it there.
    Summaries().erase(groupId);
    Members().erase(groupId);
    m_OnGroupsListUpdate();
    OnGroupsUpdated(Groups(), removed);
    OnGroupsRemoved(removed);
}

// Messages.

void HubGroupsManager::SendGroupStatusMessage(const std::string& groupId, std::string_view term,
                                              const TermParameters& parameters) {
    // Notices are a side effect of a change already made, so without a chat they are dropped and
    // the change stands.
    IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr;
    if (!chat)
        return;
    chat->SendChatMessage(groupId, SystemNoticeFromPlayer(*m_HubManager, ChatMessageChannelType::Group,
                                                          groupId, term, parameters));
}

void HubGroupsManager::SendGroupsUpdated(const std::string& vellowayId) {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->SendChatStatusMessage(vellowayId, ChatStatusMessageType::GroupsUpdated, "");
}

// Empty when no profile is held; the notices are then sent with an empty name.
std::string HubGroupsManager::OwnDisplayName() const {
    const auto profile = m_HubManager ? m_HubManager->GetPublicProfile() : std::nullopt;
    return profile ? profile->DisplayName : "";
}

} // namespace Corvanta::VLW::Hub
