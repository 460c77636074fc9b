/*
 * Walks the player's groups first and friends second, and puts a notice with the old and new names
 * in each chat. One shared lambda builds and sends the notices, and friends get a status message
 * as well. With two groups and three friends, that makes five notices and three status messages.
 */
#include "hub/accounts/profile/NameChangeAnnouncement.h"

#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/social/chat/ChatSystemNotice.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"

namespace Corvanta::VLW::Hub {
namespace {

constexpr std::string_view kChangedName = "Lumora/Social/Conversation/StatusMessages/ChangedName";

} // namespace

void AnnounceNameChange(HubManager& hubManager, const std::string& oldName, const std::string& newName) {
    Log::Info("Profile: AnnounceNameChange: [" + oldName + "] to [" + newName + "]");
    IHubChatManager* chat = hubManager.ChatManager();
    const TermParameters parameters{{"OldName", oldName}, {"NewName", newName}};
    // The notice is built anew for each chat, since the channel type and chat id are part of it.
    const auto announce = [&](ChatMessageChannelType channelType, const std::string& chatId) {
        const ChatMessage notice =
            SystemNoticeFromPlayer(hubManager, channelType, chatId, kChangedName, parameters);
        if (chat)
            chat->SendChatMessage(chatId, notice);
    };

    const std::optional<HubGroupsManager::Groups> groups = hubManager.GroupsManager().GetGroupsList();
    if (!groups)
        Log::Warning("WARNING - GetGroupsList returned null");
    // A missing group list counts as an empty one, so the friends are still told.
    for (const GroupSummaryData& group : groups.value_or(HubGroupsManager::Groups{}))
        announce(ChatMessageChannelType::Group, group.GroupId);

    const HubFriendsManager::Friends* friends = hubManager.FriendsManager().GetFriendsList();
    if (!friends) {
        Log::Warning("WARNING - GetFriendsList returned null");
        return;
    }
    for (const FriendData& friendData : *friends) {
        announce(ChatMessageChannelType::Friend, friendData.ChatChannelId);
        // The notice goes to the chat's channel id, but the status is addressed by the friend's
        // own id.
        if (chat)
            chat->SendChatStatusMessage(friendData.FriendId, ChatStatusMessageType::FriendsUpdated, "");
    }
}

} // namespace Corvanta::VLW::Hub
