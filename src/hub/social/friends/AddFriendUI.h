#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <string>
#include <string_view>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The add-friend screen's view: a search by friend code, the player it found with a message to send, a
/// line of feedback about that player, and the player's own code to hand on.
class IAddFriendUI {
public:
    virtual ~IAddFriendUI() = default;

    /// With the code typed.
    virtual Event<std::string>& OnSearchButtonPressed() = 0;
    /// With the message typed.
    virtual Event<std::string>& OnAddFriendButtonPressed() = 0;
    virtual Event<>& OnBackButtonPressed() = 0;
    virtual Event<>& OnCopyFriendCodeButtonPressed() = 0;
    virtual Event<>& OnShareFriendCodeButtonPressed() = 0;
    virtual Event<>& OnClearInputButtonPressed() = 0;
    virtual Event<>& OnFriendNameInputFieldSelected() = 0;

    virtual void ClearInput() = 0;
    virtual void HideResultPanels() = 0;
    virtual void ResumeUI() = 0;
    virtual void SetPlayerFriendCode(const std::string& friendCode) = 0;
    virtual void SetSearchBar(const std::string& friendCode) = 0;
    /// Back, add and copy cannot be pressed while locked; search always can.
    virtual void SetUILockState(bool isLocked) = 0;
    virtual void ShowEmptySearchResult() = 0;
    virtual void ShowFeedback(std::string_view term, const std::string& displayName) = 0;
    virtual void ShowSearchResult(const std::string& displayName) = 0;
    virtual void ShowUI(bool isShow) = 0;
    virtual void Dispose() = 0;
};

/// Its template binds "Panel"; the fields "FriendNameInputField" and "AddFriendMsgInputField"; the panels
/// "SearchResultPanel" (with "FriendName", "SearchResultAvatar"), "NoResultPanel", "SearchErrorPanel" (with
/// "SearchErrorText", "SearchErrorName", "SearchErrorAvatar") and "ShareLinkPanel" (with "FriendCodeText",
/// whose parameter is "FriendCode", and "CopiedConfirmation"); and the buttons "SearchButton",
/// "ClearInputButton", "AddFriendButton", "BackButton", "CopyToClipboardButton", "ShareButton". The share
/// button is hidden: no sharing is installed.
class AddFriendUI : public LumoraUIBase, public IAddFriendUI, public IAvatarHolder {
public:
    Event<std::string>& OnSearchButtonPressed() override { return m_OnSearchButtonPressed; }
    Event<std::string>& OnAddFriendButtonPressed() override { return m_OnAddFriendButtonPressed; }
    Event<>& OnBackButtonPressed() override { return m_OnBackButtonPressed; }
    Event<>& OnCopyFriendCodeButtonPressed() override { return m_OnCopyFriendCodeButtonPressed; }
    Event<>& OnShareFriendCodeButtonPressed() override { return m_OnShareFriendCodeButtonPressed; }
    Event<>& OnClearInputButtonPressed() override { return m_OnClearInputButtonPressed; }
    Event<>& OnFriendNameInputFieldSelected() override { return m_OnFriendNameInputFieldSelected; }

    void ClearInput() override;
    void HideResultPanels() override;
    void ResumeUI() override;
    void SetPlayerFriendCode(const std::string& friendCode) override;
    void SetSearchBar(const std::string& friendCode) override;
    void SetUILockState(bool isLocked) override;
    void ShowEmptySearchResult() override;
    void ShowFeedback(std::string_view term, const std::string& displayName) override;
    void ShowSearchResult(const std::string& displayName) override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    bool IsUILocked() const { return m_IsUILocked; }

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    /// Result, no result, feedback and share link, in that order.
    void ShowPanels(bool isResult, bool isNoResult, bool isFeedback, bool isShareLink);
    std::string TypedCode();

    Event<std::string> m_OnSearchButtonPressed{"IAddFriendUI.OnSearchButtonPressed"};
    Event<std::string> m_OnAddFriendButtonPressed{"IAddFriendUI.OnAddFriendButtonPressed"};
    Event<> m_OnBackButtonPressed{"IAddFriendUI.OnBackButtonPressed"};
    Event<> m_OnCopyFriendCodeButtonPressed{"IAddFriendUI.OnCopyFriendCodeButtonPressed"};
    Event<> m_OnShareFriendCodeButtonPressed{"IAddFriendUI.OnShareFriendCodeButtonPressed"};
    Event<> m_OnClearInputButtonPressed{"IAddFriendUI.OnClearInputButtonPressed"};
    Event<> m_OnFriendNameInputFieldSelected{"IAddFriendUI.OnFriendNameInputFieldSelected"};
    bool m_IsUILocked = false;
    /// While the view writes the code field itself, which is no edit of the player's.
    bool m_IsSettingCode = false;
};

} // namespace Corvanta::VLW::Hub
