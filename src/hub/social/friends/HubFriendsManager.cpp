#include "hub/social/friends/HubFriendsManager.h"

#include "hub/core/cloud/HubAPIManager.h"
#include "hub/social/SocialDownload.h"

namespace Corvanta::VLW::Hub {

void HubFriendsManager::RequestFriendRequestsDownload() {
    DownloadFriendRequests();
}

void HubFriendsManager::RequestFriendsDownload(Action onComplete) {
    DownloadFriends(std::move(onComplete));
}

Task<> HubFriendsManager::DownloadFriendRequests() {
    co_await AwaitSocialDownload(*this, HubAPIManager::RequestFriendRequestsAsync(), "Friend requests");
    m_OnFriendRequestsUpdate();
}

Task<> HubFriendsManager::DownloadFriends(Action onComplete) {
    co_await AwaitSocialDownload(*this, HubAPIManager::RequestFriendsListAsync(), "Friends");
    m_OnFriendsListUpdate();
    Invoke(onComplete);
}

} // namespace Corvanta::VLW::Hub
