#pragma once

#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Social.h"
#include "hub/social/social/INewChatPopup.h"

#include <map>
#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

class AddToChatPanelBase;

/// The touch hub's friend picker for a chat. It only gathers the picks and reports the buttons; its owner
/// acts on them. While creating a chat it offers "create chat" for one friend and "create group" for more;
/// otherwise only "done". Its template binds "Panel", "TitleText", "InfoText", "ScrollPanelContent",
/// "CreateChatButton", "CreateGroupButton", "DoneButton" and "CloseButton".
class NewChatPopup : public HubPopupBase, public INewChatPopup, public IAvatarHolder {
public:
    Event<>& OnCreateButtonPressed() override { return m_OnCreateButtonPressed; }
    Event<>& OnDoneButtonPressed() override { return m_OnDoneButtonPressed; }
    Event<const std::string&, bool>& OnPlayerToggled() override { return m_OnPlayerToggled; }

    void ShowUI(bool isShow) override;
    void ShowPopup(bool isShow) override { ShowUI(isShow); }
    void OnEnter(bool isResume) override;
    void OnExit() override;

    void SetIsCreatingChat(bool isCreatingChat) override { m_IsCreatingChat = isCreatingChat; }
    void SetTitleText(const std::string& titleTerm, const std::string& bodyTerm) override;
    Task<> AddFriendPanel(PublicProfileSummaryData profile, bool isInGroup) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    std::vector<std::string> GetSelectedFriends() const override;

    /// The rows in the order they were added.
    const std::vector<AddToChatPanelBase*>& Rows() const { return m_Rows; }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void ClearPanels();
    void OnCreateChatButtonPressedCB() { m_OnCreateButtonPressed.Invoke(); }
    void OnCreateGroupButtonPressedCB() { m_OnCreateButtonPressed.Invoke(); }
    void OnDoneButtonPressedCB() { m_OnDoneButtonPressed.Invoke(); }
    void SetCreateButtonStates();
    void OnRowToggled(const std::string& requestId, bool isOn);
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    Task<> UpdatePlatformIcon(std::string vellowayId);

    Event<> m_OnCreateButtonPressed{"INewChatPopup.OnCreateButtonPressed"};
    Event<> m_OnDoneButtonPressed{"INewChatPopup.OnDoneButtonPressed"};
    Event<const std::string&, bool> m_OnPlayerToggled{"INewChatPopup.OnPlayerToggled"};

    UIAvatarManager m_AvatarManager;
    bool m_IsCreatingChat = false;
    std::map<std::string, AddToChatPanelBase*> m_PanelCache;
    std::vector<AddToChatPanelBase*> m_Rows;
};

} // namespace Corvanta::VLW::Hub
