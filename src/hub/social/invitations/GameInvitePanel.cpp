/*
 * Drives the chat rows that show a game invitation and its join button. InvitePanelCommon holds
 * what all rows share: avatar, platform icon, selection highlight, game icon and the button's
 * wiring. The rows built on GameInvitePanelBase also follow the state of the game, open, full or
 * completed, while the generic row shows plain message text. Rows are reused, so ResetInstance has
 * to clear the callbacks and fields before the next message is shown. Many UI parts are optional
 * and are touched only after HasBinding has found them.
 */
#include "hub/social/invitations/GameInvitePanel.h"

#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(GameInvitePanelBase)
CORVANTA_COMPONENT(GenericGameInvitePanel)
CORVANTA_COMPONENT(VosselGameInvitePanel)
CORVANTA_COMPONENT(OrlaneGameInvitePanel)

namespace {

// The names "A" and "B" give "A , B"; no names give an empty text.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " , ") + name;
    return joined;
}

} // namespace

void InvitePanelCommon::OnCreated() {
    // OnJoinPressed is resolved when the button is pressed, so each kind of row runs its own.
    UI().SetButtonCallback("JoinGameButton", [this] { OnJoinPressed(); });
}

void InvitePanelCommon::SetPlatformIconSprite(const Sprite& icon) {
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    // An empty icon only hides the image, and the sprite set before stays in it.
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

SceneObject InvitePanelCommon::GameInvitePanelButton() const {
    return UI().GetObject("GameInvitePanelButton");
}

// The button itself is the record of whether the game can be joined: this reads back what
// SetGameDetails set, and is false when there is no button.
bool InvitePanelCommon::CanJoinGame() const {
    const auto* button = UI().GetObject("JoinGameButton").GetComponent<Button>();
    return button && button->IsInteractable();
}

void InvitePanelCommon::SetAvatar(const std::string&, const Sprite& texture) {
    // An empty texture is ignored, so the picture already shown, such as the default person,
    // stays.
    if (texture && UI().HasBinding("AvatarImage"))
        UI().SetSprite("AvatarImage", texture);
}

void InvitePanelCommon::OnSelect() {
    if (m_OnSelectionChangedCallback) {
        bool isGamepad = false;
        try {
            isGamepad =
                m_LumoraControllerInputSupport &&
                m_LumoraControllerInputSupport->GetCurrentControlScheme() == QVTControlScheme::Gamepad;
        } catch (const std::logic_error&) {
            // Without controller support nothing is a gamepad.
        }
        m_OnSelectionChangedCallback(*this, isGamepad);
    }
    if (UI().HasBinding("SelectionHighlight"))
        UI().ShowSceneObject("SelectionHighlight", true);
}

void InvitePanelCommon::OnDeselect() {
    if (UI().HasBinding("SelectionHighlight"))
        UI().ShowSceneObject("SelectionHighlight", false);
}

// Waits for the icon and shows it only once it has arrived. A failed download is logged and leaves
// the row as it was, since an invitation is still usable without its picture; cancellation is
// passed on to the caller.
Task<> InvitePanelCommon::ShowIcon(std::optional<Task<Sprite>> gameIcon) {
    if (!gameIcon)
        co_return;
    try {
        const Sprite icon = co_await std::move(*gameIcon);
        UI().SetSprite("GameInviteIcon", icon);
        UI().ShowSceneObject("GameInviteIcon", true);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("GenericGameInvitePanelBase: SetPanelFields: Exception [") + error.what() +
                     "]\n[]");
    }
}

void InvitePanelCommon::ClearCommon() {
    ForgetMessage();
    if (UI().HasBinding("AvatarImage"))
        UI().SetSprite("AvatarImage", Assets::LoadSprite("Icon_Person"));
    if (UI().HasBinding("PlatformIconImage"))
        UI().ShowSceneObject("PlatformIconImage", false);
    // Without this a reused row would still call the handler of the message it showed before.
    m_OnButtonPressed = {};
}

void InvitePanelCommon::PlayPositive() const {
    if (m_PlaySfx)
        m_PlaySfx("Hub_Button_Positive");
}

// A new row is an open game nobody has joined yet, until the chat room learns better.
void GameInvitePanelBase::OnCreated() {
    InvitePanelCommon::OnCreated();
    // An empty list is not the same as none: it sets the counter to 0 players, while a missing
    // list would leave the counter untouched.
    SetGameDetails(true, std::vector<std::string>());
}

Task<> GameInvitePanelBase::SetPanelFields(std::string senderName, std::string, std::string timestampText,
                                           std::optional<BaseGameInvite> invite,
                                           std::optional<Task<Sprite>> gameIcon) {
    // Without an invitation the message keeps the parameters it had.
    if (invite) {
        UI().SetTextLocParameter("InviteMessage", "Player", invite->InviterName);
        UI().SetTextLocParameter("InviteMessage", "Game", ToString(invite->GameInviteIsFor));
    }
    if (UI().HasBinding("SenderDisplayNameText")) {
        UI().SetTextField("SenderDisplayNameText", senderName);
        UI().ShowSceneObject("SenderDisplayNameText", !senderName.empty());
    }
    UI().SetTextField("DateText", timestampText);
    // Comes last so that the texts are in place while the icon is still on its way.
    co_await ShowIcon(std::move(gameIcon));
}

void GameInvitePanelBase::SetGameDetails(bool isActive,
                                         const std::optional<std::vector<std::string>>& playerNames) {
    UI().SetButtonInteractable("JoinGameButton", isActive);
    UI().ShowSceneObject("JoinGameButton", isActive);
    UI().ShowSceneObject("CompletedGameParent", !isActive);
    UI().ShowSceneObject("PlayersInfoParent", isActive);
    // A completed game needs no counter, and for an open game with unknown players the counter
    // keeps what it showed.
    if (!isActive || !playerNames)
        return;
    // The limit is that of the game this hub runs in, not one read from the invitation.
    const int max = VellowayHubGameExtensions::MaxMultiplayerPlayers(HubManager::HubGame());
    // Keeps the count within the range used for the counter sprites. With a limit of 4, six names
    // count as 4 and the game is full, yet the list below still holds all six.
    const int count = std::clamp(static_cast<int>(playerNames->size()), 0, max);
    const bool isFull = count == max;
    // Takes back the button shown above when no place is left.
    UI().SetButtonInteractable("JoinGameButton", !isFull);
    UI().ShowSceneObject("JoinGameButton", !isFull);
    UI().ShowSceneObject("GameFullLabel", isFull);
    UI().SetSprite("PlayerCounterSprite", Assets::LoadSprite(PlayerCounterSpriteName(count)));
    UI().SetTextField("PlayersList", JoinNames(*playerNames));
}

// Names beyond the labels are not shown; the count is of every name.
void OrlaneGameInvitePanel::SetGameDetails(bool isActive,
                                           const std::optional<std::vector<std::string>>& playerNames) {
    // Runs first because the base fills "PlayersList", which this row then hides in favour of one
    // label per player.
    GameInvitePanelBase::SetGameDetails(isActive, playerNames);
    UI().ShowSceneObject("PlayersList", false);
    // The base may have returned early, but the labels are still rewritten here, so a missing list
    // clears them.
    const std::vector<std::string> names = playerNames.value_or(std::vector<std::string>());
    // Labels are numbered from 0 without gaps, as the first missing one ends the loop. With four
    // labels and two names, labels 2 and 3 are blanked, so no name from an earlier update remains.
    for (int label = 0; UI().HasBinding("PlayerName" + std::to_string(label)); ++label)
        UI().SetTextField("PlayerName" + std::to_string(label),
                          label < static_cast<int>(names.size()) ? names[label] : "");
    UI().SetTextField("PlayerCountText",
                      fmt::format("{0}/{1}", names.size(),
                                  VellowayHubGameExtensions::MaxMultiplayerPlayers(HubManager::HubGame())));
}

void GameInvitePanelBase::OnJoinPressed() {
    if (!m_OnButtonPressed)
        Log::Warning(
            "GameInvitePanelBase: OnGameInviteAcceptedCB: m_OnButtonPressed is null. You will not join a "
            "game invite");
    // The sound confirms the press even when no handler is set.
    PlayPositive();
    if (m_OnButtonPressed)
        m_OnButtonPressed();
}

void GameInvitePanelBase::ResetInstance() {
    m_OnButtonPressed = {};
    // With no icon there is nothing to wait for, so the task is not awaited.
    SetPanelFields("", "", "", std::nullopt, std::nullopt);
    // Leaves the row as a completed game, so the join button stays off until SetGameDetails is
    // called with an active game.
    SetGameDetails(false, std::vector<std::string>());
    ClearCommon();
}

Task<> GenericGameInvitePanel::SetPanelFields(std::string senderName, std::string messageText,
                                              std::string timestampText, std::optional<BaseGameInvite>,
                                              std::optional<Task<Sprite>> gameIcon) {
    if (UI().HasBinding("SenderDisplayNameText")) {
        UI().SetTextField("SenderDisplayNameText", senderName);
        UI().ShowSceneObject("SenderDisplayNameText", !senderName.empty());
    }
    UI().SetTextField("MessageTimestampText", timestampText);
    UI().SetTextField("MessageText", messageText);
    co_await ShowIcon(std::move(gameIcon));
}

void GenericGameInvitePanel::OnJoinPressed() {
    PlayPositive();
    // The subscribers hear of the press before the row's own handler. That handler is checked only
    // afterwards, so one removed by a subscriber is not called.
    m_OnJoinButtonPressed.Invoke();
    if (m_OnButtonPressed)
        m_OnButtonPressed();
}

// A reused row must never join the game of the invitation it showed before.
void GenericGameInvitePanel::ResetInstance() {
    SetPanelFields("", "", "", std::nullopt, std::nullopt);
    ClearCommon();
    m_OnJoinButtonPressed.Dispose();
}

void GenericGameInvitePanel::Dispose() {
    // The row's own event is let go before the shared part is disposed of.
    m_OnJoinButtonPressed.Dispose();
    InvitePanelCommon::Dispose();
}

} // namespace Corvanta::VLW::Hub
