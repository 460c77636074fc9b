#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Profiles.h"

#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// Which control a person's row offers: none, a tick to pick them, a minus to drop them, a plus to add
/// them, or the word that they are already in the group.
enum class AddToChatPanelButtonType {
    None = 0,
    TickToggle = 1,
    MinusButton = 2,
    PlusButton = 3,
    AlreadyInGroup = 4
};

/// One person in a list of who is or may be in a chat: the friend picker's rows and a group's members.
class IAddToChatPanel {
public:
    virtual ~IAddToChatPanel() = default;

    virtual Event<const PublicProfileSummaryData&>& OnAddFriend() = 0;
    /// With the row's key and whether its control is now on.
    virtual Event<const std::string&, bool>& OnPlayerToggled() = 0;
    virtual void Dispose() = 0;
    virtual const std::string& GetVellowayId() const = 0;
    /// The tick for a tick row, else the plus.
    virtual bool IsPlayerSelected() const = 0;
    /// The badge shows only with a picture.
    virtual void SetPlatformIconSprite(const Sprite& icon) = 0;
    /// `requestId` is the row's key, told back with every toggle. The add-friend button shows with
    /// `isAddFriendOn`, and is usable with `isInteractable`.
    virtual void SetPanelFields(const std::string& requestId, const PublicProfileSummaryData& profile,
                                AddToChatPanelButtonType buttonType, bool isToggleOn, bool isAddFriendOn,
                                bool isInteractable) = 0;
};

/// Its template, "Hub_AddToChatPanel", binds "PlayerNameText", "AvatarImage", "AddPlayerToggle",
/// "PlusPlayerParent", "PlusPlayerToggle", "PlusIconForToggleButton", "AlreadyInGroupText",
/// "RemovePlayerButton" and "AddFriendButton"; it may bind "PlatformIconImage".
class AddToChatPanelBase : public LumoraPanelBase, public IAddToChatPanel, public IAvatarHolder {
public:
    static constexpr std::string_view kTemplate = "Hub_AddToChatPanel";

    Event<const PublicProfileSummaryData&>& OnAddFriend() override { return m_OnAddFriend; }
    Event<const std::string&, bool>& OnPlayerToggled() override { return m_OnPlayerToggled; }
    void Dispose() override;
    const std::string& GetVellowayId() const override { return m_PlayerProfile.VellowayId; }
    bool IsPlayerSelected() const override;
    void SetPlatformIconSprite(const Sprite& icon) override;
    void SetPanelFields(const std::string& requestId, const PublicProfileSummaryData& profile,
                        AddToChatPanelButtonType buttonType, bool isToggleOn, bool isAddFriendOn,
                        bool isInteractable) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;

    const PublicProfileSummaryData& Profile() const { return m_PlayerProfile; }
    const std::string& RequestId() const { return m_RequestId; }

    void OnPlayerToggledCB(bool isOn) { m_OnPlayerToggled.Invoke(m_RequestId, isOn); }
    void OnAddFriendButtonCB() { m_OnAddFriend.Invoke(m_PlayerProfile); }
    void OnAddToGroupTogglePressed(bool isOn);

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;

    Event<const PublicProfileSummaryData&> m_OnAddFriend{"IAddToChatPanel.OnAddFriend"};
    Event<const std::string&, bool> m_OnPlayerToggled{"IAddToChatPanel.OnPlayerToggled"};
    std::string m_RequestId;
    PublicProfileSummaryData m_PlayerProfile;
    AddToChatPanelButtonType m_ButtonType = AddToChatPanelButtonType::None;
};

} // namespace Corvanta::VLW::Hub
