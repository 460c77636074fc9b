#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Social.h"

#include <string>

namespace Corvanta::VLW::Hub {

class HubManager;

/// Chat, online status and game invitations, as the facade and the screen manager use them.
class IHubChatManager {
public:
    virtual ~IHubChatManager() = default;

    virtual void Initialise(HubManager& hubManager) = 0;
    virtual void Login(const std::string& vellowayId) = 0;
    virtual void Logout() = 0;
    virtual bool IsConnected() const = 0;
    virtual int GetTotalUnreadMessagesCount() const = 0;
    virtual Task<bool> IsSubscribedToChatChannelAsync(std::string chatChannelId) = 0;
    virtual Task<std::vector<BaseGameInvite>> GetAllGameInvitesAsync() = 0;
    virtual const OrderedMap<std::string, FriendOnlineStatus>& OnlineFriendsStatus() const = 0;

    /// Whether the chat is connected now.
    virtual Event<bool>& OnChatConnectionStatusChanged() = 0;
};

/// The chat of this build: nobody is connected, nothing is sent, and no event is ever raised.
class NullChatManager : public IHubChatManager {
public:
    void Initialise(HubManager&) override {}
    void Login(const std::string&) override {}
    void Logout() override {}
    bool IsConnected() const override { return false; }
    int GetTotalUnreadMessagesCount() const override { return 0; }
    Task<bool> IsSubscribedToChatChannelAsync(std::string) override { return CompletedTask(false); }
    Task<std::vector<BaseGameInvite>> GetAllGameInvitesAsync() override {
        return CompletedTask(std::vector<BaseGameInvite>());
    }
    const OrderedMap<std::string, FriendOnlineStatus>& OnlineFriendsStatus() const override { return m_None; }
    Event<bool>& OnChatConnectionStatusChanged() override { return m_OnChatConnectionStatusChanged; }

private:
    OrderedMap<std::string, FriendOnlineStatus> m_None;
    Event<bool> m_OnChatConnectionStatusChanged{"NullChatManager.OnChatConnectionStatusChanged"};
};

} // namespace Corvanta::VLW::Hub
