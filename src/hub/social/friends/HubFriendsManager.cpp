#include "hub/social/friends/HubFriendsManager.h"

#include "core/Log.h"
#include "hub/core/cloud/HubAPIManager.h"

namespace Corvanta::VLW::Hub {

// A failed download leaves nothing to show, and the next login asks again: it is only logged.
template <typename Result>
static Task<> Ask(TaskOwner& /*owner*/, Task<Result> request, std::string what) {
    try {
        co_await std::move(request);
    } catch (const std::exception& exception) {
        Log::Warning(fmt::format("Hub: {0} download failed: {1}", what, exception.what()));
    }
}

void HubFriendsManager::RequestFriendRequestsDownload() {
    DownloadFriendRequests();
}

void HubFriendsManager::RequestFriendsDownload(Action onComplete) {
    DownloadFriends(std::move(onComplete));
}

Task<> HubFriendsManager::DownloadFriendRequests() {
    co_await Ask(*this, HubAPIManager::RequestFriendRequestsAsync(), "Friend requests");
    m_OnFriendRequestsUpdate();
}

Task<> HubFriendsManager::DownloadFriends(Action onComplete) {
    co_await Ask(*this, HubAPIManager::RequestFriendsListAsync(), "Friends");
    m_OnFriendsListUpdate();
    Invoke(onComplete);
}

void HubGroupsManager::GetInitialGroupSummariesAndMembers() {
    DownloadGroups();
}

Task<> HubGroupsManager::DownloadGroups() {
    co_await Ask(*this, HubAPIManager::RequestGroupsListAsync(), "Groups");
    OnGroupsListUpdate();
}

} // namespace Corvanta::VLW::Hub
