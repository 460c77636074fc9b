#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>

namespace Corvanta {

class Selectable;
namespace UITools {
class BindingManager;
}

/// One row of the invite list: a friend, a platform friend or a group, with its invite button.
class IInviteFriendsEntry {
public:
    virtual ~IInviteFriendsEntry() = default;
    virtual const std::string& ChatChannelId() const = 0;
    virtual SceneObject GetInviteButton() const = 0;
    /// Null when the button has no control to select.
    virtual Selectable* GetInviteButtonSelectable() const = 0;
};

/// What both kinds of row share. Their templates bind "NameText", "AvatarImage", "InviteButton" and
/// "InvitedLabel", which replaces the button once the row is invited.
class InviteFriendsEntryBase : public Component, public IInviteFriendsEntry {
public:
    const std::string& ChatChannelId() const override { return m_ChatChannelId; }
    SceneObject GetInviteButton() const override;
    Selectable* GetInviteButtonSelectable() const override;

    /// On: invited, and the button is gone.
    void SetToggle(bool isOn);
    void SetAvatar(const Sprite& avatar);
    /// Raised when a gamepad selects the row's button, or leaves it.
    std::function<void(bool)> OnSelectionChanged;

protected:
    void OnCreated() override;
    UITools::BindingManager& UI() const;
    virtual void OnInviteButtonPressedCB() = 0;
    void MarkInvited();

    std::string m_ChatChannelId;
};

/// A friend of the hub or of the device's platform.
class InviteFriendsPlayerEntry : public InviteFriendsEntryBase {
public:
    /// The chat channel, then the account.
    std::function<void(const std::string&, const std::string&)> OnInviteButtonPressed;

    void SetPlayerName(const std::string& name);
    void SetPlayerVellowayId(std::string vellowayId) { m_VellowayID = std::move(vellowayId); }
    void SetPlayerChannelId(std::string chatChannelId) { m_ChatChannelId = std::move(chatChannelId); }
    const std::string& VellowayId() const { return m_VellowayID; }
    /// The badge shows only on consoles: the console's own for its friends, cross-play for the others.
    void EnablePlayerPlatformImage(bool isPlatformFriend);
    void DisablePlatformImage();

protected:
    void OnInviteButtonPressedCB() override;

private:
    std::string m_VellowayID;
};

class InviteFriendsGroupEntry : public InviteFriendsEntryBase {
public:
    std::function<void(const std::string&)> OnInviteButtonPressed;

    void SetGroupName(const std::string& name);
    void SetChatChannelId(std::string chatChannelId) { m_ChatChannelId = std::move(chatChannelId); }

protected:
    void OnInviteButtonPressedCB() override;
};

} // namespace Corvanta
