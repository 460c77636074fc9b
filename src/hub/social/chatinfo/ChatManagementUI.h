#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/values/Profiles.h"
#include "hub/social/chatinfo/ChatMemberPanel.h"
#include "hub/social/chatinfo/ScrollGlide.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// A group's members for a controller, under the group's name: in edit mode the members of a group that
/// exists, with add and leave; in create mode the future members of a new one, with its name to type and
/// create.
class IChatManagementUI {
public:
    virtual ~IChatManagementUI() = default;

    /// The name typed and the rows' accounts in list order.
    virtual Event<const std::string&, const std::vector<std::string>&>& OnCreateChatButtonPressed() = 0;
    virtual Event<>& OnAddUserToChatButtonPressed() = 0;
    virtual Event<>& OnLeaveChatButtonPressed() = 0;
    virtual Event<const std::string&>& OnAddFriendButtonPressed() = 0;
    virtual Event<const std::string&>& OnRemoveUserFromChatButtonPressed() = 0;
    /// The row, or none when the selection left the rows, and whether it is now selected.
    virtual Event<IEditChatMemberPanel*, bool>& OnChatMemberSelectionChanged() = 0;

    /// Rows in the given order, and unlocks the view.
    virtual void Init(bool isCreateChat, const std::vector<PublicProfileSummaryData>& profiles,
                      const std::string& chatName) = 0;
    virtual void SetUILockState(bool isLocked) = 0;
    virtual void ShowWaitingPanel(bool isShow) = 0;
    virtual void RemoveChatMemberPanel(const std::string& vellowayId) = 0;
    virtual Task<> FriendOnlineStatusUpdated(std::string vellowayId) = 0;
    /// The first row in list order.
    virtual IEditChatMemberPanel* GetDefaultSelectionChatMemberPanel() const = 0;
    virtual void ShowUI(bool isShow) = 0;
};

/// Its template, "Hub_ChatManagementUI", binds "Panel", "ScrollRect" with its content
/// "ScrollViewContent", "CreateChatButton", "AddUserToChatButton", "LeaveChatButton",
/// "ChatNameInputField", "ChatNameText" and "WaitingPanel"; it may bind "BackgroundPanel". Its
/// field "scrollLerpDuration" gives the seconds of a scroll glide.
class ChatManagementUI : public LumoraUIBase, public IChatManagementUI {
public:
    ChatManagementUI();
    ~ChatManagementUI() override;

    Event<const std::string&, const std::vector<std::string>&>& OnCreateChatButtonPressed() override {
        return m_OnCreateChatButtonPressed;
    }
    Event<>& OnAddUserToChatButtonPressed() override { return m_OnAddUserToChatButtonPressed; }
    Event<>& OnLeaveChatButtonPressed() override { return m_OnLeaveChatButtonPressed; }
    Event<const std::string&>& OnAddFriendButtonPressed() override { return m_OnAddFriendButtonPressed; }
    Event<const std::string&>& OnRemoveUserFromChatButtonPressed() override {
        return m_OnRemoveUserFromChatButtonPressed;
    }
    Event<IEditChatMemberPanel*, bool>& OnChatMemberSelectionChanged() override {
        return m_OnChatMemberSelectionChanged;
    }

    void Init(bool isCreateChat, const std::vector<PublicProfileSummaryData>& profiles,
              const std::string& chatName) override;
    void SetUILockState(bool isLocked) override;
    void ShowWaitingPanel(bool isShow) override;
    void RemoveChatMemberPanel(const std::string& vellowayId) override;
    Task<> FriendOnlineStatusUpdated(std::string vellowayId) override;
    IEditChatMemberPanel* GetDefaultSelectionChatMemberPanel() const override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    /// The rows in list order.
    const std::vector<EditChatMemberPanel*>& Rows() const { return m_ChatMemberPanels; }
    IEditChatMemberPanel* CurrentRow() const { return m_CurrentChatMemberPanel; }
    bool IsUILocked() const { return m_IsUILocked; }
    /// Where the list glides to, 1 being the top.
    float ScrollTarget() const { return m_Scroll.Target; }

    // What the template's controls do.
    void OnCreateChatButtonPressedCB();
    void OnAddUserButtonPressedCB() { m_OnAddUserToChatButtonPressed.Invoke(); }
    void OnLeaveChatButtonPressedCB() { m_OnLeaveChatButtonPressed.Invoke(); }
    void OnAddFriendButtonPressedCB();
    void OnChatNameInputValueChangedCB();

protected:
    void OnCreated() override;
    void ReadFields(const Fields& fields) override;
    void Update() override;

private:
    UITools::BindingManager& UI() const;
    void ClearPanels();
    Task<> AddChatMemberPanel(PublicProfileSummaryData profile, int siblingIndex);
    void SetChatListPanelExplicitNavigation();
    Task<> OnSelectionChangedCallback(IEditChatMemberPanel* row, bool isSelected, bool isByGamepad);
    void LeaveRowsForButtons();
    void LeaveRowsForNameField();
    Selectable* SelectableOf(std::string_view binding) const;

    Event<const std::string&, const std::vector<std::string>&> m_OnCreateChatButtonPressed{
        "IChatManagementUI.OnCreateChatButtonPressed"};
    Event<> m_OnAddUserToChatButtonPressed{"IChatManagementUI.OnAddUserToChatButtonPressed"};
    Event<> m_OnLeaveChatButtonPressed{"IChatManagementUI.OnLeaveChatButtonPressed"};
    Event<const std::string&> m_OnAddFriendButtonPressed{"IChatManagementUI.OnAddFriendButtonPressed"};
    Event<const std::string&> m_OnRemoveUserFromChatButtonPressed{
        "IChatManagementUI.OnRemoveUserFromChatButtonPressed"};
    Event<IEditChatMemberPanel*, bool> m_OnChatMemberSelectionChanged{
        "IChatManagementUI.OnChatMemberSelectionChanged"};

    IEditChatMemberPanel* m_CurrentChatMemberPanel = nullptr;
    IEditChatMemberPanel* m_PreviousChatMemberPanel = nullptr;
    std::vector<EditChatMemberPanel*> m_ChatMemberPanels;
    std::unique_ptr<TemplatePool<EditChatMemberPanel>> m_ChatMemberPanelsPool;
    ScrollGlide m_Scroll;
    bool m_IsCreateChat = false;
    bool m_IsUILocked = false;
    std::string m_ChatName;
    /// Rows still on their way from an earlier `Init` are not placed.
    std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
};

} // namespace Corvanta::VLW::Hub
