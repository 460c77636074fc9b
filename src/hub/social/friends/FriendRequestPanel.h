#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One row of the friend requests: who asks, and either the three answers or what became of it.
class IFriendRequestPanel {
public:
    virtual ~IFriendRequestPanel() = default;

    virtual Event<const std::string&>& OnFriendRequestAccepted() = 0;
    virtual Event<const std::string&>& OnFriendRequestIgnored() = 0;
    virtual Event<const std::string&>& OnFriendRequestPreviewed() = 0;
    virtual void SetPanelFields(const std::string& requestId, const std::string& playerName,
                                const std::string& requestMessage) = 0;
    /// Without an icon the mark hides.
    virtual void SetPlatformIconSprite(const Sprite& icon) = 0;
    /// Takes the answers away: an answered request cannot be answered again from its row.
    virtual void ShowRequestStatus(std::string_view term) = 0;
};

/// Its template, "Hub_FriendRequestPanel", binds "PlayerNameText", "MessageText", "AvatarImage",
/// "RequestStatusLoc", "ButtonPanel" with "AcceptButton", "IgnoreButton" and "PreviewButton", and
/// "PlatformIconImage".
class FriendRequestPanel : public LumoraPanelBase, public IFriendRequestPanel, public IAvatarHolder {
public:
    Event<const std::string&>& OnFriendRequestAccepted() override { return m_OnAccepted; }
    Event<const std::string&>& OnFriendRequestIgnored() override { return m_OnIgnored; }
    Event<const std::string&>& OnFriendRequestPreviewed() override { return m_OnPreviewed; }
    void SetPanelFields(const std::string& requestId, const std::string& playerName,
                        const std::string& requestMessage) override;
    void SetPlatformIconSprite(const Sprite& icon) override;
    void ShowRequestStatus(std::string_view term) override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void Dispose() override;

    const std::string& RequestId() const { return m_RequestId; }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;

    Event<const std::string&> m_OnAccepted{"IFriendRequestPanel.OnFriendRequestAccepted"};
    Event<const std::string&> m_OnIgnored{"IFriendRequestPanel.OnFriendRequestIgnored"};
    Event<const std::string&> m_OnPreviewed{"IFriendRequestPanel.OnFriendRequestPreviewed"};
    std::string m_RequestId, m_PlayerName;
};

} // namespace Corvanta::VLW::Hub
