/*
 * Keeps the chat rows of the console social screen in a vector that follows their order on screen,
 * taking them from a template pool and giving them back on removal. A new row joins at the end and
 * stays there until an ordering pass sorts the rows, renumbers their sibling indexes and relinks
 * controller navigation, so that pass has to follow changes to rows or timestamps. Selecting a row
 * raises an event with its channel id and, for a gamepad, sets a scroll target that the per-frame
 * update eases towards.
 */
#include "hub/social/console/SocialConsolesUI.h"

#include "core/data/Sorting.h"
#include "core/time/Clock.h"
#include "engine/scene/Assets.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(SocialConsolesUI)

UITools::BindingManager& SocialConsolesUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void SocialConsolesUI::OnCreated() {
    // Rows come out of this pool, so it has to exist before the first AddChatListPanel.
    m_ChatListPanelsPool = std::make_unique<TemplatePool<ChatListPanelConsolesUI>>(
        Assets::LoadTemplate(ChatListPanelConsolesUI::kTemplate), UI().GetObject("ScrollViewContent"));
    UI().SetButtonCallback("AvatarButton", [this] { m_OnAvatarClicked.Invoke(); });
    ShowUI(false);
}

// Hidden rows stay: the screen keeps its list from one visit to the next.
void SocialConsolesUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    if (!isShow)
        m_CurrentChatListPanel = nullptr;
}

void SocialConsolesUI::ShowWaitingPanel(bool isShow) {
    UI().ShowSceneObject("WaitingPanel", isShow);
    UI().ShowSceneObject("NoFriendsPanel", !isShow);
    UI().ShowSceneObject("FriendsPanel", !isShow);
    if (UI().HasBinding("FriendsButtonBar"))
        UI().ShowSceneObject("FriendsButtonBar", !isShow);
}

// Shows exactly one of the list and the empty panel and ends the waiting state itself.
// ShowWaitingPanel(false) turns both panels on, so this call has to come last.
void SocialConsolesUI::ShowFriendsPanel(bool hasFriends) {
    UI().ShowSceneObject("FriendsPanel", hasFriends);
    UI().ShowSceneObject("NoFriendsPanel", !hasFriends);
    if (UI().HasBinding("FriendsButtonBar"))
        UI().ShowSceneObject("FriendsButtonBar", true);
    UI().ShowSceneObject("WaitingPanel", false);
}

void SocialConsolesUI::ShowWaitingForDataSpinner(bool isShow) {
    UI().ShowSceneObject("WaitingForDataSpinner", isShow);
}

IChatListPanelConsolesUI& SocialConsolesUI::AddChatListPanel(const std::string& chatId,
                                                             const std::string& chatName,
                                                             const std::string& avatar) {
    ChatListPanelConsolesUI& row = m_ChatListPanelsPool->Get();
    // The size before the push is the new row's place: with three rows present it gets index 3,
    // the end of the list.
    row.SetSiblingIndex(static_cast<int>(m_ChatListPanels.size()));
    row.Init(chatId, chatName, [this](IChatListPanelConsolesUI& selected, bool isGamepad) {
        OnRowSelected(selected, isGamepad);
    });
    m_ChatListPanels.push_back(&row);
    m_AvatarManager.AddAvatarHolder(avatar, row);
    return row;
}

void SocialConsolesUI::RemoveChatListPanel(const std::string& chatChannelId) {
    const auto found =
        std::ranges::find(m_ChatListPanels, chatChannelId, &ChatListPanelConsolesUI::ChatChannelId);
    if (found != m_ChatListPanels.end())
        RemoveChatListPanel(**found);
}

void SocialConsolesUI::RemoveChatListPanel(IChatListPanelConsolesUI& row) {
    // The pool takes back only its own row type, so another implementation of the interface is
    // ignored.
    auto* pooled = dynamic_cast<ChatListPanelConsolesUI*>(&row);
    if (!pooled)
        return;
    if (m_CurrentChatListPanel == &row)
        m_CurrentChatListPanel = nullptr;
    m_ChatListPanelsPool->Release(*pooled);
    std::erase(m_ChatListPanels, pooled);
}

void SocialConsolesUI::ClearChatListPanels() {
    m_ChatListPanelsPool->ReleaseAllUsedInstances();
    m_ChatListPanels.clear();
    m_CurrentChatListPanel = nullptr;
}

// The controller walks the list as it reads: nothing past either end, and left and right as they were.
void SocialConsolesUI::OrderChatsByNewestFirst() {
    if (m_ChatListPanels.size() > 1) {
        // The sort is ascending, so the ticks are negated: 300, 100, 300 become -300, -100, -300,
        // which puts the first and third rows ahead of the second and keeps those two in their
        // order.
        StableSort(m_ChatListPanels,
                   [](const ChatListPanelConsolesUI* row) { return -row->LastMessageTimestamp().Ticks; });
        for (size_t index = 0; index < m_ChatListPanels.size(); ++index)
            m_ChatListPanels[index]->SetSiblingIndex(static_cast<int>(index));
    }
    // This loop also runs for a single row, whose links to rows since removed must be cleared.
    for (size_t index = 0; index < m_ChatListPanels.size(); ++index) {
        auto* button = m_ChatListPanels[index]->Object().GetComponent<Selectable>();
        if (!button)
            continue;
        const auto neighbour = [&](size_t at) -> Selectable* {
            return at < m_ChatListPanels.size() ? m_ChatListPanels[at]->Object().GetComponent<Selectable>()
                                                : nullptr;
        };
        // In explicit mode only the links set here are followed, so a null one stops the walk at
        // that end.
        button->Links.Mode = Navigation::ModeType::Explicit;
        button->Links.Up = index > 0 ? neighbour(index - 1) : nullptr;
        button->Links.Down = neighbour(index + 1);
    }
}

IChatListPanelConsolesUI* SocialConsolesUI::GetDefaultSelectionSceneObject() {
    if (m_ChatListPanels.empty())
        return nullptr;
    OrderChatsByNewestFirst();
    return m_ChatListPanels.front();
}

// A single row is the top of the list.
void SocialConsolesUI::OnRowSelected(IChatListPanelConsolesUI& row, bool isGamepad) {
    m_CurrentChatListPanel = &row;
    if (isGamepad) {
        const size_t count = m_ChatListPanels.size();
        // Position 1 is the top and 0 the bottom. With five rows, index 1 gives 1 - 1/4 = 0.75 and
        // index 4 gives 0, which relies on sibling indexes being up to date.
        m_ScrollRectTargetVerticalPosNormalized =
            count > 1 ? 1 - static_cast<float>(row.SiblingIndex()) / static_cast<float>(count - 1) : 1;
        m_ScrollLerpCurrentTime = 0;
    }
    m_OnChatListPanelSelectionChanged.Invoke(row.ChatChannelId());
}

void SocialConsolesUI::Update() {
    // The timer starts at the default duration, so nothing scrolls before a gamepad selection
    // resets it. A duration of zero also returns here, which keeps the division below from
    // dividing by zero.
    if (m_ScrollLerpCurrentTime >= m_ScrollLerpDuration)
        return;
    if (auto* list = UI().GetObject("FriendsListScrollRect").GetComponent<ScrollList>()) {
        Vector2 position = list->NormalisedPosition();
        // The step is a growing share of the distance still left: nothing in the first frame, half
        // of the remainder at 0.25 of 0.5 seconds.
        position.y += (m_ScrollRectTargetVerticalPosNormalized - position.y) *
                      std::clamp(m_ScrollLerpCurrentTime / m_ScrollLerpDuration, 0.0f, 1.0f);
        list->SetNormalisedPosition(position);
    }
    m_ScrollLerpCurrentTime += Time::DeltaTime();
}

void SocialConsolesUI::SetPlayerFriendCode(const std::string& friendCode) {
    UI().SetTextLocParameter("PlayerFriendCodeText", "FriendCode", friendCode);
}

void SocialConsolesUI::SetPlayerDisplayName(const std::string& displayName) {
    UI().SetTextField("PlayerDisplayNameText", displayName);
}

void SocialConsolesUI::SetRemoteLoginCode(
    const std::optional<Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode>& code) {
    if (UI().HasBinding("RemoteLoginCodeText"))
        UI().SetTextField("RemoteLoginCodeText", code ? code->LoginCode : "");
}

void SocialConsolesUI::SetAvatar(const std::string&, const Sprite& texture) {
    if (texture)
        UI().SetSprite("PlayerAvatarImage", texture);
}

void SocialConsolesUI::Dispose() {
    if (m_ChatListPanelsPool)
        m_ChatListPanelsPool->Dispose();
    m_ChatListPanels.clear();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
