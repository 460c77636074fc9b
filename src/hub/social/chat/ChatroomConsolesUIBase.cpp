/*
 * Keeps a gamepad-walked list of game invitations on top of the base view's pooled rows. A row is
 * placed by the base, then given its selection callback and platform icon, after which the rows
 * are put in order and linked up and down. Each frame Update compares the gamepad's selection with
 * the last one and tells the rows concerned; a row's selection callback leads to
 * OnGameInvitePanelSelected, which keeps the current row, sets the glide's target and passes the
 * row on. Work that waits for a reply holds a weak reference to m_Generation, which hiding
 * replaces, so late answers are dropped before they touch a reused row.
 */
#include "hub/social/chat/ChatroomConsolesUIBase.h"

#include "core/data/Sorting.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/HubManager.h"
#include "hub/core/input/LumoraInputActionKeyManager.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {
namespace {

// The row's own button, or else its join button, is what the gamepad stops on.
Selectable* ButtonOf(const IGameInvitePanelBase& row) {
    if (auto* button = row.GameInvitePanelButton().GetComponent<Selectable>())
        return button;
    const auto* panel = dynamic_cast<const Component*>(&row);
    auto* ui = panel ? panel->Object().GetComponent<UITools::BindingManager>() : nullptr;
    return ui && ui->HasBinding("JoinGameButton") ? ui->GetObject("JoinGameButton").GetComponent<Selectable>()
                                                  : nullptr;
}

} // namespace

CORVANTA_COMPONENT(ChatroomConsolesUIBase)

void ChatroomConsolesUIBase::ReadFields(const Fields& fields) {
    fields.Read("scrollLerpDuration", m_Scroll.Duration);
}

// The base OnCreated is not called: it would hook up the message input and the other buttons this
// template does without. ShowUI(false) comes last since it reaches into the panel and pools made
// before it.
void ChatroomConsolesUIBase::OnCreated() {
    MakeRowsAndLayers("ChatroomConsolesUIBase");
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressedCB(); });
    ShowUI(false);
}

void ChatroomConsolesUIBase::Start() {
    if (m_KeyManager)
        m_KeyManager->BringToFront();
    RebuildLayoutGroups();
}

// Emptying m_OnMessageAdded makes a later OrderChatMessages stop before it would call the room.
void ChatroomConsolesUIBase::Dispose() {
    m_OnGameInvitePanelSelectionChanged.Dispose();
    m_OnMessageAdded = {};
    ChatroomUIBase::Dispose();
}

// Hiding clears the rows; the one last reported as selected hears that it is no longer.
void ChatroomConsolesUIBase::ShowUI(bool isShow) {
    if (!isShow) {
        // This runs before the base hides, because that hands the rows back to their pools. The
        // pointer is nulled before OnDeselect, so a handler that hides the view again finds no row
        // to tell twice.
        if (auto* row = dynamic_cast<InvitePanelCommon*>(std::exchange(m_CurrentGameInvitePanel, nullptr)))
            row->OnDeselect();
        m_LastSelected = {};
    }
    ChatroomUIBase::ShowUI(isShow);
}

// A row: the chat room's, then reachable by the gamepad, with its sender's platform's mark, in its place.
Task<> ChatroomConsolesUIBase::AddGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                                    BaseGameInvite invite, AcceptAction onAccepted,
                                                    std::optional<Task<Sprite>> gameIcon) {
    // Copied out now, because message is moved into the next call.
    const std::string senderId = message.SenderId.value_or("");
    GameInvitePanelBase* row =
        co_await PlaceGameInvite(std::move(message), std::move(rowId), weSent, std::move(invite),
                                 std::move(onAccepted), std::move(gameIcon));
    // No row means the invitation cannot be joined here or the rows were cleared while waiting.
    if (!row)
        co_return;
    row->SetOnSelectionChangedCallbackAction([this](IGameInvitePanelBase& selected, bool isByController) {
        OnGameInvitePanelSelected(selected, isByController);
    });
    const std::weak_ptr<int> generation = m_Generation;
    const Sprite icon =
        m_HubManager ? co_await m_HubManager->GetPlatformIconForVellowayIdAsync(senderId) : Sprite();
    if (generation.expired())
        co_return;
    row->SetPlatformIconSprite(icon);
    OrderChatMessages();
}

std::vector<GameInvitePanelBase*> ChatroomConsolesUIBase::RowsInOrder() const {
    std::vector<GameInvitePanelBase*> rows;
    for (ChatRowBase* row : m_Messages)
        if (auto* invite = dynamic_cast<GameInvitePanelBase*>(row))
            rows.push_back(invite);
    StableSort(rows, [](const GameInvitePanelBase* row) { return row->GetChatMessage().MsgId; });
    return rows;
}

// Up and down go through the rows as they were placed, and stop at both ends.
void ChatroomConsolesUIBase::OrderChatMessages() {
    ChatroomUIBase::OrderChatMessages();
    std::vector<Selectable*> buttons;
    for (ChatRowBase* row : m_Messages)
        if (auto* invite = dynamic_cast<GameInvitePanelBase*>(row))
            buttons.push_back(ButtonOf(*invite));
    // With three rows A, B, C: A gets no Up and B as Down, B gets A and C, C gets B and no Down. A
    // row without a button is skipped but keeps its slot, so the neighbours' links to it are null.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        if (!buttons[index])
            continue;
        Navigation& links = buttons[index]->Links;
        links.Mode = Navigation::ModeType::Explicit;
        links.Up = index == 0 ? nullptr : buttons[index - 1];
        links.Down = index + 1 == buttons.size() ? nullptr : buttons[index + 1];
    }
    if (!m_OnMessageAdded)
        return;
    const std::vector<GameInvitePanelBase*> ordered = RowsInOrder();
    m_OnMessageAdded(ordered.empty() ? SceneObject() : ordered.back()->Object());
}

void ChatroomConsolesUIBase::OnGameInvitePanelSelected(IGameInvitePanelBase& row, bool isByController) {
    m_CurrentGameInvitePanel = &row;
    // Its place among the rows shown, as they are ordered; the banner and the pooled rows do not count.
    if (isByController) {
        const std::vector<GameInvitePanelBase*> rows = RowsInOrder();
        const auto found = std::ranges::find_if(rows, [&](const GameInvitePanelBase* each) {
            return static_cast<const IGameInvitePanelBase*>(each) == &row;
        });
        // The third of five rows gives Towards(2, 5).
        m_Scroll.Towards(static_cast<int>(found - rows.begin()), static_cast<int>(rows.size()));
    }
    m_OnGameInvitePanelSelectionChanged.Invoke(row);
}

// The status passed in is not read; the call is only the cue to fetch the icon again.
Task<> ChatroomConsolesUIBase::UpdateFriendOnlineStatus(std::string vellowayId, FriendOnlineStatus) {
    const auto isTheirs = [&](const GameInvitePanelBase* row) {
        return row->GetChatMessage().SenderId == vellowayId;
    };
    if (!m_HubManager || std::ranges::none_of(RowsInOrder(), isTheirs))
        co_return;
    const std::weak_ptr<int> generation = m_Generation;
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(vellowayId);
    if (generation.expired())
        co_return;
    // The rows are collected afresh, as more may have been placed during the wait.
    for (GameInvitePanelBase* row : RowsInOrder())
        if (isTheirs(row))
            row->SetPlatformIconSprite(icon);
}

// The rows hear when the gamepad comes to them or leaves them; the list glides meanwhile.
void ChatroomConsolesUIBase::Update() {
    const SceneObject selected = InputSystem::Current().Navigation.Selected();
    if (selected != m_LastSelected) {
        // Rows are told in id order, so on a move up the new row hears OnSelect before the old one
        // hears OnDeselect.
        for (GameInvitePanelBase* row : RowsInOrder()) {
            const Selectable* button = ButtonOf(*row);
            if (!button)
                continue;
            if (button->Object() == m_LastSelected)
                row->OnDeselect();
            if (button->Object() == selected)
                row->OnSelect();
        }
        m_LastSelected = selected;
    }
    m_Scroll.Step(UI().GetObject("ScrollList").GetComponent<ScrollList>());
}

} // namespace Corvanta::VLW::Hub
