#include "hub/core/HubManager.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "hub/core/apps/VellowayAppInfo.h"

namespace Corvanta::VLW::Hub {

VellowayHubGame HubManager::HubGame() {
    const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
    return app ? app->Game : VellowayHubGame::Unknown;
}

void HubManager::RequestInitialLogin(Action onComplete, ErrorCallback) {
    m_HasAttemptedInitialLogin = true;
    Invoke(onComplete);
}

void HubManager::ShowHub(HubTabType, Action onHubClose) {
    Invoke(onHubClose);
}

HubManager::Profile HubManager::GetPublicProfile() const {
    Log::Warning("HubManager: GetPublicProfile: PlayerProfile is null. Returning null");
    return {};
}

Task<HubManager::Profile> HubManager::GetPublicProfileAsync(std::string) {
    co_return {};
}

Task<Sprite> HubManager::GetPlatformIconForVellowayIdAsync(std::string) {
    co_return {};
}

void HubManager::RequestAvatarUpdate(const std::string& avatarId,
                                     std::function<void(std::string, Sprite)> onAvatarReady, ErrorCallback) {
    Invoke(onAvatarReady, avatarId, Sprite());
}

bool HubManager::IsUserBlocked(const std::string& vellowayId) const {
    return Contains(GetBlockedUserIds(), vellowayId);
}

Task<OrderedMap<std::string, PublicProfileSummaryData>> HubManager::GetFriendProfilesAsync() {
    co_return {};
}

FriendOnlineStatus HubManager::GetFriendOnlineStatus(const std::string& vellowayId) const {
    const auto statuses = GetOnlineFriendStatus();
    return statuses.contains(vellowayId) ? statuses.at(vellowayId) : FriendOnlineStatus::Offline();
}

void HubManager::AddFriendByVellowayId(const std::string&, const std::string&, Action,
                                       ErrorCallback onError) {
    Invoke(onError, HubError::NotLoggedIntoLumora());
}

void HubManager::AcceptFriendRequest(const std::string&, bool, Action, ErrorCallback onError) {
    Invoke(onError, HubError::NotLoggedIntoLumora());
}

Task<std::vector<ChatSummary>> HubManager::GetChatSummariesOrderedNewestToOldestAsync() {
    co_return {};
}

Task<HubManager::GameInvites> HubManager::GetAllGameInvitesAsync() {
    Log::Info("HubManager: GetAllGameInvitesAsync: Not logged into Lumora. Returning empty list");
    co_return {};
}

Task<HubManager::GameInvites> HubManager::GetGameInvitesForGameAsync(VellowayHubGame game) {
    const GameInvites invites = co_await GetAllGameInvitesAsync();
    co_return Filter(invites,
                     [game](const BaseGameInvite& invite) { return invite.GameInviteIsFor == game; });
}

} // namespace Corvanta::VLW::Hub
