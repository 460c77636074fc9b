/*
 * Shows a group's members as pooled rows with the buttons and name field around them, both for
 * making a new group and for managing an existing one. Init clears the old rows and starts one
 * coroutine per profile, and a row joins m_ChatMemberPanels only once its platform icon has
 * arrived. ClearPanels replaces m_Generation, which tells coroutines still waiting that their rows
 * are no longer theirs. Row selection and button presses leave as events, while the links for
 * gamepad moves are set here.
 */
#include "hub/social/chatinfo/ChatManagementUI.h"

#include "core/async/Wait.h"
#include "core/data/Strings.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/HubManager.h"
#include "hub/core/ui/HubUIFactory.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(ChatManagementUI)

ChatManagementUI::ChatManagementUI() = default;
ChatManagementUI::~ChatManagementUI() = default;

// Dereferenced untested: the object must carry a BindingManager before any method here runs.
UITools::BindingManager& ChatManagementUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

// Null for a binding this layout lacks. Callers either test it or assign it as a link that leads
// nowhere.
Selectable* ChatManagementUI::SelectableOf(std::string_view binding) const {
    return UI().HasBinding(binding) ? UI().GetObject(binding).GetComponent<Selectable>() : nullptr;
}

void ChatManagementUI::ReadFields(const Fields& fields) {
    fields.Read("scrollLerpDuration", m_Scroll.Duration);
}

void ChatManagementUI::OnCreated() {
    m_ChatMemberPanelsPool = std::make_unique<TemplatePool<EditChatMemberPanel>>(
        HubUIFactory::GetHubUIResource("EditChatMemberPanel"), UI().GetObject("ScrollViewContent"));
    UI().SetButtonCallback("CreateChatButton", [this] { OnCreateChatButtonPressedCB(); });
    UI().SetButtonCallback("AddUserToChatButton", [this] { OnAddUserButtonPressedCB(); });
    UI().SetButtonCallback("LeaveChatButton", [this] { OnLeaveChatButtonPressedCB(); });
    UI().SetInputFieldOnValueChangedCallback("ChatNameInputField",
                                             [this](const std::string&) { OnChatNameInputValueChangedCB(); });
    // Starts hidden. This also runs ClearPanels, so the pool has to be made first for rows to be
    // released through it.
    ShowUI(false);
}

void ChatManagementUI::Dispose() {
    if (m_ChatMemberPanelsPool)
        m_ChatMemberPanelsPool->Dispose();
    LumoraUIBase::Dispose();
}

// Showing.

void ChatManagementUI::Init(bool isCreateChat, const std::vector<PublicProfileSummaryData>& profiles,
                            const std::string& chatName) {
    // Both are set first because ShowUI reads them to choose the controls and fill in the name.
    m_IsCreateChat = isCreateChat;
    m_ChatName = chatName;
    // Comes before the rows are added, so that each new row's coroutine holds the new generation
    // and not the one being ended.
    ClearPanels();
    for (int index = 0; index < static_cast<int>(profiles.size()); ++index)
        AddChatMemberPanel(profiles[index], index);
    SetChatListPanelExplicitNavigation();
    ShowWaitingPanel(false);
    ShowUI(true);
    SetUILockState(false);
}

void ChatManagementUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (UI().HasBinding("BackgroundPanel"))
        UI().ShowSceneObject("BackgroundPanel", isShow);
    // The name is written to both controls, and the mode decides which is seen. Making a group
    // shows the input field and the create button; managing one shows the plain text and the leave
    // button.
    UI().SetInputField("ChatNameInputField", m_ChatName);
    UI().SetTextField("ChatNameText", m_ChatName);
    if (isShow) {
        UI().ShowSceneObject("CreateChatButton", m_IsCreateChat);
        UI().ShowSceneObject("AddUserToChatButton", true);
        UI().ShowSceneObject("LeaveChatButton", !m_IsCreateChat);
        UI().ShowSceneObject("ChatNameInputField", m_IsCreateChat);
        UI().ShowSceneObject("ChatNameText", !m_IsCreateChat);
        OnChatNameInputValueChangedCB();
        return;
    }
    OnChatNameInputValueChangedCB();
    // Has to precede ClearPanels, which forgets the current row and gives it back to the pool.
    if (m_CurrentChatMemberPanel)
        m_CurrentChatMemberPanel->RowSceneObject().GetComponent<ChatMemberPanelBase>()->OnDeselect();
    ClearPanels();
    ShowWaitingPanel(false);
}

void ChatManagementUI::ShowWaitingPanel(bool isShow) {
    UI().ShowSceneObject("WaitingPanel", isShow);
}

void ChatManagementUI::ClearPanels() {
    // Releases every row in use, including those still waiting for an icon, which
    // m_ChatMemberPanels does not list yet.
    if (m_ChatMemberPanelsPool)
        m_ChatMemberPanelsPool->ReleaseAllUsedInstances();
    m_ChatMemberPanels.clear();
    m_CurrentChatMemberPanel = nullptr;
    // Only the old object's end matters, not the number: replacing it expires the weak pointers
    // held by waiting coroutines. Going from 3 to 4, a row begun under 3 finds its pointer expired
    // and stops.
    m_Generation = std::make_shared<int>(*m_Generation + 1);
    // Tells listeners that no row is selected, so they drop their pointer to a released one.
    m_OnChatMemberSelectionChanged.Invoke(nullptr, false);
}

// Rows show in the order given, whenever their platform's mark arrives.
Task<> ChatManagementUI::AddChatMemberPanel(PublicProfileSummaryData profile, int siblingIndex) {
    EditChatMemberPanel& row = m_ChatMemberPanelsPool->Get();
    const std::weak_ptr<int> generation = m_Generation;
    row.Init(profile, [this](IEditChatMemberPanel& changed, bool isSelected, bool isByGamepad) {
        OnSelectionChangedCallback(&changed, isSelected, isByGamepad);
    });
    const Sprite icon = m_HubManager
                            ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(profile.VellowayId)
                            : Sprite();
    // By now the pool may have given this row to another member, so it must not be touched.
    if (generation.expired())
        co_return;
    row.SetPlatformIconSprite(icon);
    row.Object().SetSiblingIndex(siblingIndex);
    row.RequestAvatar(m_HubManager, profile);
    // If the icons of rows 2, 0 and 1 arrive in that order, the list grows from 2 to 0, 2 and then
    // to 0, 1, 2.
    m_ChatMemberPanels.push_back(&row);
    // The list keeps the order shown, whatever order the marks come in: the first row is the player's, and
    // the links and the new group's members follow the rows as they stand.
    std::ranges::sort(m_ChatMemberPanels, {},
                      [](const EditChatMemberPanel* each) { return each->Object().SiblingIndex(); });
    // The number of listed rows is part of the create button's condition, so it is worked out
    // again.
    OnChatNameInputValueChangedCB();
}

IEditChatMemberPanel* ChatManagementUI::GetDefaultSelectionChatMemberPanel() const {
    return m_ChatMemberPanels.empty() ? nullptr : m_ChatMemberPanels.front();
}

void ChatManagementUI::RemoveChatMemberPanel(const std::string& vellowayId) {
    const auto found = std::ranges::find(m_ChatMemberPanels, vellowayId, &EditChatMemberPanel::GetVellowayId);
    if (found == m_ChatMemberPanels.end())
        return;
    // The reference is taken before the erase, which invalidates the iterator. The row itself
    // belongs to the pool and stays valid.
    EditChatMemberPanel& row = **found;
    m_ChatMemberPanels.erase(found);
    if (m_CurrentChatMemberPanel == &row)
        m_CurrentChatMemberPanel = nullptr;
    m_ChatMemberPanelsPool->Release(row);
    OnChatNameInputValueChangedCB();
}

Task<> ChatManagementUI::FriendOnlineStatusUpdated(std::string vellowayId) {
    // A member without a listed row costs no icon request.
    if (!m_HubManager || std::ranges::find(m_ChatMemberPanels, vellowayId,
                                           &EditChatMemberPanel::GetVellowayId) == m_ChatMemberPanels.end())
        co_return;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    // Searched again, because rows may have been removed or rebuilt while the icon was on its way.
    const auto found = std::ranges::find(m_ChatMemberPanels, vellowayId, &EditChatMemberPanel::GetVellowayId);
    if (found != m_ChatMemberPanels.end())
        (*found)->SetPlatformIconSprite(icon);
}

// Gamepad moves go down the rows; right leaves them for the buttons.
void ChatManagementUI::SetChatListPanelExplicitNavigation() {
    const std::size_t count = m_ChatMemberPanels.size();
    if (count == 0)
        return;
    Selectable* buttons = SelectableOf(m_IsCreateChat ? "CreateChatButton" : "AddUserToChatButton");
    for (std::size_t index = 0; index < count; ++index) {
        Selectable* button = m_ChatMemberPanels[index]->MemberPanelNavButton();
        if (!button)
            continue;
        Navigation& links = button->Links;
        links.Mode = Navigation::ModeType::Explicit;
        if (count == 1) {
            links.Up = links.Down = {};
            continue;
        }
        const bool isFirst = index == 0, isLast = index + 1 == count;
        // With three rows, row 0 leads down to 1, row 1 up to 0 and down to 2, and row 2 up to 1
        // only. When making a group, row 0 also leads up to the name field.
        links.Up = isFirst ? (m_IsCreateChat ? SelectableOf("ChatNameInputField") : nullptr)
                           : m_ChatMemberPanels[index - 1]->MemberPanelNavButton();
        links.Down = isLast ? nullptr : m_ChatMemberPanels[index + 1]->MemberPanelNavButton();
        links.Right = buttons;
    }
}

// Selection.

Task<> ChatManagementUI::OnSelectionChangedCallback(IEditChatMemberPanel* row, bool isSelected,
                                                    bool isByGamepad) {
    if (isSelected) {
        m_CurrentChatMemberPanel = row;
        // Only gamepad moves scroll the list; a selection made otherwise leaves it where it is.
        if (isByGamepad) {
            const int count = static_cast<int>(m_ChatMemberPanels.size());
            m_Scroll.Towards(row->RowSceneObject().SiblingIndex(), count);
        }
        m_OnChatMemberSelectionChanged.Invoke(row, true);
        co_return;
    }
    // Losing the selection does not tell where it went, so the input system is asked one frame
    // later. The generation guards against the list being rebuilt in that frame.
    const std::weak_ptr<int> generation = m_Generation;
    co_await NextFrame();
    if (generation.expired())
        co_return;
    const SceneObject selected = InputSystem::Current().Navigation.Selected();
    const auto is = [&](std::string_view binding) {
        return UI().HasBinding(binding) && selected == UI().GetObject(binding);
    };
    // A move from one row to another matches nothing here, and the newly selected row reports
    // itself through the branch above.
    if (is("CreateChatButton") || is("AddUserToChatButton") || is("LeaveChatButton"))
        LeaveRowsForButtons();
    else if (m_IsCreateChat && is("ChatNameInputField"))
        LeaveRowsForNameField();
}

void ChatManagementUI::LeaveRowsForButtons() {
    // Remembered so that Left on any of the buttons leads back to the row the player came from.
    m_PreviousChatMemberPanel = m_CurrentChatMemberPanel;
    m_CurrentChatMemberPanel = nullptr;
    m_OnChatMemberSelectionChanged.Invoke(nullptr, false);
    Selectable* back =
        m_PreviousChatMemberPanel ? m_PreviousChatMemberPanel->MemberPanelNavButton() : nullptr;
    Selectable* create = SelectableOf("CreateChatButton");
    Selectable* add = SelectableOf("AddUserToChatButton");
    Selectable* leave = SelectableOf("LeaveChatButton");
    // The links are replaced as a whole, so Up and Down start empty and the mode below sets the
    // pair it needs: create and add when making a group, add and leave when managing one.
    for (Selectable* button : {create, add, leave})
        if (button)
            button->Links = {.Mode = Navigation::ModeType::Explicit, .WrapAround = false, .Left = back};
    if (m_IsCreateChat) {
        if (create)
            create->Links.Down = add;
        if (add)
            add->Links.Up = create;
    } else {
        if (add)
            add->Links.Down = leave;
        if (leave)
            leave->Links.Up = add;
    }
}

void ChatManagementUI::LeaveRowsForNameField() {
    m_PreviousChatMemberPanel = m_CurrentChatMemberPanel;
    m_CurrentChatMemberPanel = nullptr;
    m_OnChatMemberSelectionChanged.Invoke(nullptr, false);
    if (Selectable* field = SelectableOf("ChatNameInputField")) {
        field->Links.Mode = Navigation::ModeType::Explicit;
        // Down from the name leads to the first row, or straight to the create button while no
        // rows are listed.
        field->Links.Down = m_ChatMemberPanels.empty() ? SelectableOf("CreateChatButton")
                                                       : m_ChatMemberPanels.front()->MemberPanelNavButton();
    }
}

void ChatManagementUI::Update() {
    // Advances the scroll that Towards began, one step per update.
    m_Scroll.Step(UI().GetObject("ScrollRect").GetComponent<ScrollList>());
}

// Buttons and the name.

void ChatManagementUI::SetUILockState(bool isLocked) {
    // Kept as a flag because the create button also depends on the name and the rows, and is
    // worked out again whenever one of them changes.
    m_IsUILocked = isLocked;
    UI().SetButtonInteractable("AddUserToChatButton", !isLocked);
    UI().SetButtonInteractable("LeaveChatButton", !isLocked);
    OnChatNameInputValueChangedCB();
}

// A new group needs a name that is not blank and someone besides the player.
void ChatManagementUI::OnChatNameInputValueChangedCB() {
    const std::string name = UI().GetInputField("ChatNameInputField").value_or("");
    // The player's own row counts, so two rows mean one other member. A name with one row keeps
    // the button off; with two rows and no lock it turns on.
    UI().SetButtonInteractable("CreateChatButton",
                               !Strings::IsBlank(name) && m_ChatMemberPanels.size() >= 2 && !m_IsUILocked);
}

void ChatManagementUI::OnCreateChatButtonPressedCB() {
    // Turned off at once so a second press cannot send the same group again; the next check of the
    // name or rows decides its state anew.
    UI().SetButtonInteractable("CreateChatButton", false);
    std::vector<std::string> ids;
    // The ids follow the rows as listed, and a row still waiting for its icon is not among them.
    for (const EditChatMemberPanel* row : m_ChatMemberPanels)
        ids.push_back(row->GetVellowayId());
    m_OnCreateChatButtonPressed.Invoke(UI().GetInputField("ChatNameInputField").value_or(""), ids);
}

void ChatManagementUI::OnAddFriendButtonPressedCB() {
    // Without a selected row there is nobody to ask, and no event is raised.
    if (m_CurrentChatMemberPanel)
        m_OnAddFriendButtonPressed.Invoke(m_CurrentChatMemberPanel->GetVellowayId());
}

} // namespace Corvanta::VLW::Hub
