#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The view of the profile tab: who the player is, and the way to every account screen.
class IProfileUI {
public:
    virtual ~IProfileUI() = default;

    /// The name as it stands when the player has finished typing it in place.
    virtual Event<std::string>& OnEndEditNameInputValue() = 0;
    virtual Event<>& OnEditNameButtonPressed() = 0;
    virtual Event<>& OnLogoutButtonPressed() = 0;
    virtual Event<>& OnAvatarClicked() = 0;
    virtual Event<>& OnCopyFriendCodeButtonPressed() = 0;
    virtual Event<>& OnShareFriendCodeButtonPressed() = 0;
    virtual Event<>& OnNameInputFieldSelected() = 0;
    virtual Event<>& OnAccountSettingsPressed() = 0;
    virtual Event<>& OnHelpAndSupportPressed() = 0;
    virtual Event<>& OnEnterRemoteLoginCodeButtonPressed() = 0;
    virtual Event<>& OnDeleteAccountButtonPressed() = 0;
    virtual Event<>& OnReviewLumoraConsentButtonPressed() = 0;
    virtual Event<>& OnPrivacyPolicyButtonPressed() = 0;

    virtual void SetDisplayName(const std::string& displayName) = 0;
    virtual void SetPlayerFriendCode(const std::string& friendCode) = 0;
    /// Without a term the text keeps the one it had.
    virtual void ShowErrorText(bool isShow, std::string_view errorTerm = {}) = 0;
    /// Hides the button of a screen that this build does not have, so that no press reaches it.
    virtual void ShowButton(std::string_view buttonName, bool isShow) = 0;
    virtual void ShowUI(bool isShow) = 0;
    virtual void Dispose() = 0;
};

/// Its template binds "Panel", "PlayerName", "FriendCodeText" (with the parameter "FriendCode"),
/// "CopiedConfirmation" (a `CopiedToClipboardConfirmationUI`), "AvatarImage", "AvatarButton",
/// "NameInputField" and its "NameErrorText", "ManageAccountButton" and its "ManageAccountPanel",
/// "FriendRequestsButton" with its "FriendRequestsText", and one button for each event. The share button is
/// hidden from the start: no sharing is installed. A press of copy says for a moment that the code was
/// copied, whoever listens.
class ProfileUI : public LumoraUIBase, public IProfileUI, public IAvatarHolder {
public:
    Event<std::string>& OnEndEditNameInputValue() override { return m_OnEndEditNameInputValue; }
    Event<>& OnEditNameButtonPressed() override { return m_Events[0]; }
    Event<>& OnLogoutButtonPressed() override { return m_Events[1]; }
    Event<>& OnAvatarClicked() override { return m_Events[2]; }
    Event<>& OnCopyFriendCodeButtonPressed() override { return m_Events[3]; }
    Event<>& OnShareFriendCodeButtonPressed() override { return m_Events[4]; }
    Event<>& OnNameInputFieldSelected() override { return m_Events[5]; }
    Event<>& OnAccountSettingsPressed() override { return m_Events[6]; }
    Event<>& OnHelpAndSupportPressed() override { return m_Events[7]; }
    Event<>& OnEnterRemoteLoginCodeButtonPressed() override { return m_Events[8]; }
    Event<>& OnDeleteAccountButtonPressed() override { return m_Events[9]; }
    Event<>& OnReviewLumoraConsentButtonPressed() override { return m_Events[10]; }
    Event<>& OnPrivacyPolicyButtonPressed() override { return m_Events[11]; }

    void SetDisplayName(const std::string& displayName) override;
    void SetPlayerFriendCode(const std::string& friendCode) override;
    void ShowErrorText(bool isShow, std::string_view errorTerm = {}) override;
    void ShowButton(std::string_view buttonName, bool isShow) override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    /// The way to the requests still to answer, with their number; hidden while there are none.
    void ShowPendingFriendRequests(int count);
    /// The word that a sign-in has just worked, at the top of the card.
    void ShowSignedInNotice(bool isShow);
    Event<>& OnFriendRequestsButtonPressed() { return m_OnFriendRequestsButtonPressed; }
    /// The way to add a friend by their friend code ("AddFriendByCodeButton").
    Event<>& OnAddFriendButtonPressed() { return m_OnAddFriendButtonPressed; }
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void ShowCopiedConfirmation();

    Event<std::string> m_OnEndEditNameInputValue{"IProfileUI.OnEndEditNameInputValue"};
    Event<> m_OnFriendRequestsButtonPressed{"ProfileUI.OnFriendRequestsButtonPressed"};
    Event<> m_OnAddFriendButtonPressed{"ProfileUI.OnAddFriendButtonPressed"};
    Event<> m_Events[12] = {
        Event<>{"IProfileUI.OnEditNameButtonPressed"},
        Event<>{"IProfileUI.OnLogoutButtonPressed"},
        Event<>{"IProfileUI.OnAvatarClicked"},
        Event<>{"IProfileUI.OnCopyFriendCodeButtonPressed"},
        Event<>{"IProfileUI.OnShareFriendCodeButtonPressed"},
        Event<>{"IProfileUI.OnNameInputFieldSelected"},
        Event<>{"IProfileUI.OnAccountSettingsPressed"},
        Event<>{"IProfileUI.OnHelpAndSupportPressed"},
        Event<>{"IProfileUI.OnEnterRemoteLoginCodeButtonPressed"},
        Event<>{"IProfileUI.OnDeleteAccountButtonPressed"},
        Event<>{"IProfileUI.OnReviewLumoraConsentButtonPressed"},
        Event<>{"IProfileUI.OnPrivacyPolicyButtonPressed"},
    };
};

} // namespace Corvanta::VLW::Hub
