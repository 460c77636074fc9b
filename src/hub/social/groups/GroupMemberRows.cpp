/*
 * Puts member rows on a group view through AddFriendPanel and then asks the hub for each row's
 * avatar, which reaches the view later by callback.
 */
#include "hub/social/groups/GroupMemberRows.h"

#include "hub/core/HubManager.h"
#include "hub/social/groups/GroupInfoUI.h"

namespace Corvanta::VLW::Hub::GroupMemberRows {
namespace {

// The picture may arrive after the view has gone, so WhileAlive ties the callback, which holds a
// bare pointer, to the view.
void RequestAvatar(GroupInfoUI& view, HubManager& hubManager, const std::string& avatarId) {
    hubManager.RequestAvatarUpdate(
        avatarId,
        WhileAlive(&view, [view = &view](std::string id, Sprite picture) { view->SetAvatar(id, picture); }));
}

} // namespace

std::string AddOwn(GroupInfoUI& view, HubManager& hubManager) {
    const HubManager::Profile own = hubManager.GetPublicProfile();
    const HubPlayerProfile* player = hubManager.PlayerProfile();
    if (own) {
        view.AddFriendPanel(std::string(kOwnMemberRowKey), *own, AddToChatPanelButtonType::None, false,
                            false);
        RequestAvatar(view, hubManager, own->Avatar);
    }
    // The account comes from PlayerProfile, not from own, so it can be returned even when no row
    // was added.
    return player ? player->VellowayId : "";
}

void AddMember(GroupInfoUI& view, HubManager& hubManager, const PublicProfileSummaryData& profile,
               bool isAddFriendOn, bool isInteractable) {
    view.AddFriendPanel(profile.VellowayId, profile, AddToChatPanelButtonType::MinusButton, isAddFriendOn,
                        isInteractable);
    RequestAvatar(view, hubManager, profile.Avatar);
}

} // namespace Corvanta::VLW::Hub::GroupMemberRows
