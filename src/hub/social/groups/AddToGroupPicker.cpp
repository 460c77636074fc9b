/*
 * Fills a friend picker in two stages: the popup and its title appear at once, the rows only after
 * the friends' profiles were fetched. A row is added as ticked when its id is among those the
 * members callback returns, and the pictures arrive later through callbacks of their own.
 */
#include "hub/social/groups/AddToGroupPicker.h"

#include "core/data/Sorting.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/social/INewChatPopup.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

Task<> AddToGroupPicker::Open(std::function<std::vector<std::string>()> members) {
    m_Picker.SetIsCreatingChat(false);
    m_Picker.ShowPopup(true);
    m_Picker.SetTitleText("Lumora/Social/Groups/AddToGroup/Title", "Lumora/Social/Groups/AddToGroup/Body");
    const HubFriendsManager::Friends* friends = m_HubManager.FriendsManager().GetFriendsList();
    IPublicProfileProvider* provider = m_HubManager.PublicProfileProvider();
    if (!friends || !provider)
        co_return;
    // The ids are copied out before the wait, so the friends list pointer is not used after it,
    // when the list may have changed.
    std::vector<std::string> friendIds;
    for (const FriendData& each : *friends)
        friendIds.push_back(each.FriendId);
    std::vector<PublicProfileSummaryData> profiles =
        (co_await provider->GetPublicProfilesAsync(friendIds, false)).Values();
    const std::vector<std::string> memberIds = members();
    StableSort(profiles, &PublicProfileSummaryData::DisplayName);
    for (const PublicProfileSummaryData& profile : profiles) {
        m_Picker.AddFriendPanel(profile, std::ranges::find(memberIds, profile.VellowayId) != memberIds.end());
        m_HubManager.RequestAvatarUpdate(
            profile.Avatar,
            [picker = &m_Picker](std::string id, Sprite picture) { picker->SetAvatar(id, picture); });
    }
}

} // namespace Corvanta::VLW::Hub
