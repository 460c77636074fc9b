/*
 * Shows the friends as pooled rows with ticks, and passes row selection and the confirm button on
 * as events. Init takes a row per friend from the pool, and each row reports back when it is
 * selected or left, which moves the current row and starts the scroll glide that Update carries
 * on. Hiding the view ends a visit: the rows return to the pool and a new generation begins, by
 * which icon requests still under way know that their row is no longer theirs.
 */
#include "hub/social/chatinfo/SelectFriendsForChatUI.h"

#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/HubManager.h"
#include "hub/core/ui/HubUIFactory.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(SelectFriendsForChatUI)

SelectFriendsForChatUI::SelectFriendsForChatUI() = default;
SelectFriendsForChatUI::~SelectFriendsForChatUI() = default;

// Requires a BindingManager on this view's own object, as the template provides.
UITools::BindingManager& SelectFriendsForChatUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void SelectFriendsForChatUI::OnCreated() {
    // Rows are created beneath the scroll content and reused between visits.
    m_ChatMemberPanelsPool = std::make_unique<TemplatePool<CreateChatMemberPanel>>(
        HubUIFactory::GetHubUIResource("CreateChatMemberPanel"), UI().GetObject("ScrollViewContent"));
    UI().SetButtonCallback("DoneButton", [this] { OnCreateChatButtonPressedCB(); });
    ShowUI(false);
}

void SelectFriendsForChatUI::Dispose() {
    // The rows hang beneath this object, so the pool is emptied before the base disposes of it.
    if (m_ChatMemberPanelsPool)
        m_ChatMemberPanelsPool->Dispose();
    LumoraUIBase::Dispose();
}

void SelectFriendsForChatUI::Init(const Members& members) {
    for (const auto& [profile, isAlreadyInChat] : members)
        AddChatManagementMemberPanel(profile, isAlreadyInChat);
    SetNavigation();
    // Over whatever else the content panel holds.
    Object().SetSiblingIndex(static_cast<int>(Object().Parent().Children().size()) - 1);
}

void SelectFriendsForChatUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (isShow)
        return;
    // The row is deselected while it is still in use; once released it could come back for another
    // friend with its highlight on.
    if (auto* current = dynamic_cast<ChatMemberPanelBase*>(m_CurrentChatMemberPanel))
        current->OnDeselect();
    m_CurrentChatMemberPanel = nullptr;
    if (m_ChatMemberPanelsPool)
        m_ChatMemberPanelsPool->ReleaseAllUsedInstances();
    m_ChatMemberPanels.clear();
    // This member holds the only strong reference, so replacing it expires the weak copies kept by
    // rows still loading. The number itself is not compared anywhere.
    m_Generation = std::make_shared<int>(*m_Generation + 1);
}

Task<> SelectFriendsForChatUI::AddChatManagementMemberPanel(PublicProfileSummaryData profile,
                                                            bool isAlreadyInChat) {
    CreateChatMemberPanel& row = m_ChatMemberPanelsPool->Get();
    // Rows show in the order they are taken.
    row.Object().SetSiblingIndex(static_cast<int>(row.Object().Parent().Children().size()) - 1);
    // Taken before the wait, to be tested after it.
    const std::weak_ptr<int> generation = m_Generation;
    row.Init(profile, isAlreadyInChat,
             [this](ICreateChatMemberPanel& changed, bool isSelected, bool isByGamepad) {
                 OnCreateChatMemberPanelSelectionChangedCB(changed, isSelected, isByGamepad);
             });
    // Without a hub manager there is no wait, and the icon is empty.
    const Sprite icon = m_HubManager
                            ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(profile.VellowayId)
                            : Sprite();
    // Expired means the view was hidden meanwhile and the row may now show someone else. The weak
    // pointer is local to this task, so the test holds even if the view itself has gone.
    if (generation.expired())
        co_return;
    row.SetPlatformIconSprite(icon);
    row.RequestAvatar(m_HubManager, profile);
    m_ChatMemberPanels.push_back(&row);
}

// Down the rows to the confirmation, and from it back up to the last row.
void SelectFriendsForChatUI::SetNavigation() {
    if (m_ChatMemberPanels.empty())
        return;
    // For rows A, B and C the links run A, B, C, confirm button, and back up the same way; nothing
    // lies above A. The explicit mode keeps the engine from choosing neighbours by position.
    auto* done = UI().GetObject("DoneButton").GetComponent<Selectable>();
    const std::size_t count = m_ChatMemberPanels.size();
    for (std::size_t index = 0; index < count; ++index) {
        Selectable* button = m_ChatMemberPanels[index]->MemberPanelNavButton();
        if (!button)
            continue;
        button->Links.Mode = Navigation::ModeType::Explicit;
        button->Links.Up = index == 0 ? nullptr : m_ChatMemberPanels[index - 1]->MemberPanelNavButton();
        button->Links.Down =
            index + 1 == count ? done : m_ChatMemberPanels[index + 1]->MemberPanelNavButton();
    }
    if (done) {
        done->Links.Mode = Navigation::ModeType::Explicit;
        done->Links.Up = m_ChatMemberPanels.back()->MemberPanelNavButton();
    }
}

std::vector<std::string> SelectFriendsForChatUI::GetSelectedFriendVellowayIds() const {
    std::vector<std::string> ids;
    for (const CreateChatMemberPanel* row : m_ChatMemberPanels)
        if (row->IsPlayerIncludedInChat())
            ids.push_back(row->GetVellowayId());
    return ids;
}

ICreateChatMemberPanel*
SelectFriendsForChatUI::TryGetCreateChatMemberPanel(const std::string& vellowayId) const {
    // Gives null for someone without a row, which callers use as the test for whether they are
    // listed.
    const auto found =
        std::ranges::find(m_ChatMemberPanels, vellowayId, &CreateChatMemberPanel::GetVellowayId);
    return found == m_ChatMemberPanels.end() ? nullptr : *found;
}

ICreateChatMemberPanel* SelectFriendsForChatUI::GetDefaultSelectionChatMemberPanel() const {
    return m_ChatMemberPanels.empty() ? nullptr : m_ChatMemberPanels.front();
}

void SelectFriendsForChatUI::OnCreateChatMemberPanelSelectionChangedCB(ICreateChatMemberPanel& row,
                                                                       bool isSelected, bool isByGamepad) {
    const int count = static_cast<int>(m_ChatMemberPanels.size());
    if (isSelected) {
        m_CurrentChatMemberPanel = &row;
        // The list follows the gamepad only; a pointer selects what is already in sight. The third
        // of five rows has index 2 and gives a target of 1 - 2/4 = 0.5.
        if (isByGamepad) {
            // Its place among the rows shown; rows back in the pool stay in the list's content, hidden.
            const auto found = std::ranges::find(m_ChatMemberPanels, &row);
            m_Scroll.Towards(static_cast<int>(found - m_ChatMemberPanels.begin()), count);
        }
        m_OnChatMemberSelectionChanged.Invoke(&row);
        return;
    }
    // Other deselections are ignored, since the row selected next replaces the current one. Below
    // the last row comes the confirm button, which reports no row, so the current one is cleared
    // here.
    if (isByGamepad && count > 0 && m_ChatMemberPanels.back() == &row) {
        m_CurrentChatMemberPanel = nullptr;
        m_OnChatMemberSelectionChanged.Invoke(nullptr);
    }
}

void SelectFriendsForChatUI::Update() {
    // Runs each frame, though once the glide's time is up the step returns at once.
    m_Scroll.Step(UI().GetObject("ScrollRect").GetComponent<ScrollList>());
}

} // namespace Corvanta::VLW::Hub
