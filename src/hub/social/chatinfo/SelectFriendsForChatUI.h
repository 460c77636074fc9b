#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/social/chatinfo/ChatMemberPanel.h"
#include "hub/social/chatinfo/ScrollGlide.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// Every friend for a controller, each with a tick: who is to be in the chat.
class ISelectFriendsForChatUI {
public:
    using Members = std::vector<std::pair<PublicProfileSummaryData, bool>>;

    virtual ~ISelectFriendsForChatUI() = default;

    virtual Event<>& OnFriendsSelectedButtonPressed() = 0;
    virtual Event<>& OnDoneButtonPressed() = 0;
    virtual Event<const std::string&, bool>& OnPlayerIncludedInChatChanged() = 0;
    /// The row, or none when the gamepad left the last row for the confirm button.
    virtual Event<ICreateChatMemberPanel*>& OnChatMemberSelectionChanged() = 0;

    /// A row per friend in the given order, ticked where the flag is set.
    virtual void Init(const Members& members) = 0;
    /// The ticked rows' accounts in list order.
    virtual std::vector<std::string> GetSelectedFriendVellowayIds() const = 0;
    virtual ICreateChatMemberPanel* TryGetCreateChatMemberPanel(const std::string& vellowayId) const = 0;
    virtual ICreateChatMemberPanel* GetDefaultSelectionChatMemberPanel() const = 0;
    virtual void ShowUI(bool isShow) = 0;
};

/// Its template, "Hub_SelectFriendsForChatUI", binds "Panel", "ScrollRect" with its content
/// "ScrollViewContent", and "DoneButton", the confirmation.
class SelectFriendsForChatUI : public LumoraUIBase, public ISelectFriendsForChatUI {
public:
    SelectFriendsForChatUI();
    ~SelectFriendsForChatUI() override;

    Event<>& OnFriendsSelectedButtonPressed() override { return m_OnFriendsSelectedButtonPressed; }
    Event<>& OnDoneButtonPressed() override { return m_OnDoneButtonPressed; }
    Event<const std::string&, bool>& OnPlayerIncludedInChatChanged() override {
        return m_OnPlayerIncludedInChatChanged;
    }
    Event<ICreateChatMemberPanel*>& OnChatMemberSelectionChanged() override {
        return m_OnChatMemberSelectionChanged;
    }

    void Init(const Members& members) override;
    std::vector<std::string> GetSelectedFriendVellowayIds() const override;
    ICreateChatMemberPanel* TryGetCreateChatMemberPanel(const std::string& vellowayId) const override;
    ICreateChatMemberPanel* GetDefaultSelectionChatMemberPanel() const override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    const std::vector<CreateChatMemberPanel*>& Rows() const { return m_ChatMemberPanels; }
    ICreateChatMemberPanel* CurrentRow() const { return m_CurrentChatMemberPanel; }
    /// Where the list glides to, 1 being the top.
    float ScrollTarget() const { return m_Scroll.Target; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    UITools::BindingManager& UI() const;
    void OnCreateChatButtonPressedCB() { m_OnFriendsSelectedButtonPressed.Invoke(); }
    Task<> AddChatManagementMemberPanel(PublicProfileSummaryData profile, bool isAlreadyInChat);
    void SetNavigation();
    void OnCreateChatMemberPanelSelectionChangedCB(ICreateChatMemberPanel& row, bool isSelected,
                                                   bool isByGamepad);

    Event<> m_OnFriendsSelectedButtonPressed{"ISelectFriendsForChatUI.OnFriendsSelectedButtonPressed"};
    Event<> m_OnDoneButtonPressed{"ISelectFriendsForChatUI.OnDoneButtonPressed"};
    Event<const std::string&, bool> m_OnPlayerIncludedInChatChanged{
        "ISelectFriendsForChatUI.OnPlayerIncludedInChatChanged"};
    Event<ICreateChatMemberPanel*> m_OnChatMemberSelectionChanged{
        "ISelectFriendsForChatUI.OnChatMemberSelectionChanged"};

    ICreateChatMemberPanel* m_CurrentChatMemberPanel = nullptr;
    std::vector<CreateChatMemberPanel*> m_ChatMemberPanels;
    std::unique_ptr<TemplatePool<CreateChatMemberPanel>> m_ChatMemberPanelsPool;
    ScrollGlide m_Scroll;
    std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
};

} // namespace Corvanta::VLW::Hub
