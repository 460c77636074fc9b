#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;

/// The player's friends and friend requests.
// TODO: Keep the downloaded friends and requests, and follow the chat's changes, with the friends screens.
class HubFriendsManager : public TaskOwner {
public:
    /// Raised after each download.
    Corvanta::Event<> m_OnFriendRequestsUpdate, m_OnFriendsListUpdate;
    std::vector<FriendRequest> m_FriendRequestsSent;

    void Initialise(HubManager& hubManager) { m_HubManager = &hubManager; }
    void Destroy() { m_HubManager = nullptr; }

    /// Asks the server; the answer is not kept yet.
    void RequestFriendRequestsDownload();
    /// Asks the server, then calls `onComplete`; the answer is not kept yet.
    void RequestFriendsDownload(Action onComplete);

    /// Null before the first download.
    const std::vector<FriendRequest>* GetPendingFriendRequestsReceived() const { return nullptr; }
    int GetUnseenFriendRequestsCount() const { return 0; }
    /// Forgets the friends and requests, at logout.
    void ClearFriends() {}

    /// The friend who shares that chat channel with the player; none while the friends are not kept.
    const Lumora::Cloud::Shared::Domain::Values::FriendData*
    GetByChatChannelId(const std::string& /*id*/) const {
        return nullptr;
    }
    /// The friends' public profiles by account id: none while the friends are not kept.
    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetFriendProfilesAsync() {
        return CompletedTask(OrderedMap<std::string, PublicProfileSummaryData>());
    }
    // TODO: Block and remove the friends on the server and here, with the friends screens.
    Task<> BlockFriendsAsync(std::vector<std::string> /*friendIds*/) { return CompletedTask(); }

private:
    Task<> DownloadFriendRequests();
    Task<> DownloadFriends(Action onComplete);

    HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta::VLW::Hub
