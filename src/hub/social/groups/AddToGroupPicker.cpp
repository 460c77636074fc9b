#include "hub/social/groups/AddToGroupPicker.h"

#include "core/data/Sorting.h"
#include "hub/core/HubManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/social/INewChatPopup.h"

#include <algorithm>

namespace Corvanta::VLW::Hub::AddToGroupPicker {

std::optional<std::vector<std::string>> Open(INewChatPopup& picker, const HubManager& hubManager) {
    picker.SetIsCreatingChat(false);
    picker.ShowPopup(true);
    picker.SetTitleText("Lumora/Social/Groups/AddToGroup/Title", "Lumora/Social/Groups/AddToGroup/Body");
    const HubFriendsManager::Friends* friends = hubManager.FriendsManager().GetFriendsList();
    if (!friends)
        return std::nullopt;
    std::vector<std::string> ids;
    for (const FriendData& each : *friends)
        ids.push_back(each.FriendId);
    return ids;
}

void Fill(INewChatPopup& picker, HubManager& hubManager, std::vector<PublicProfileSummaryData> friends,
          const std::vector<std::string>& memberIds) {
    StableSort(friends, &PublicProfileSummaryData::DisplayName);
    for (const PublicProfileSummaryData& profile : friends) {
        picker.AddFriendPanel(profile, std::ranges::find(memberIds, profile.VellowayId) != memberIds.end());
        hubManager.RequestAvatarUpdate(profile.Avatar, [popup = &picker](std::string id, Sprite picture) {
            popup->SetAvatar(id, picture);
        });
    }
}

} // namespace Corvanta::VLW::Hub::AddToGroupPicker
