/*
 * Connects the HUD's buttons, the pause menu's requests and the back key to their handlers, and
 * decides what can be pressed, selected or reached with a gamepad at a given moment. WireButtons
 * attaches the callbacks, and LayOutForInput chooses between the pointer layout and the controller
 * layout. Opening the ticket drawer switches the HUD buttons off; the drawer's closing callback
 * switches them on again and links the gamepad navigation anew. Much of what is shown or enabled
 * depends on the mode, such as whether this device hosts companion-app players.
 */
#include "ai/AIManager.h"
#include "app/HelperMethods.h"
#include "app/scenes/GameExitManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Toggle.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/IHudBoard.h"
#include "hud/cards/hand/CardNavigation.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/players/PlayerStatsPopupView.h"
#include "hud/popups/MyGamesMenuInGame.h"
#include "hud/popups/ToastManager.h"
#include "hud/popups/TooltipUI.h"
#include "hud/tickets/DestinationCardView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"

namespace Corvanta {

void HudView::WireButtons() {
    OnClick("SettingsButton", [this] { OnSettingsButton(); });
    OnClick("ShowDestinationCardsButton", [this] { OnTicketsButton(); });
    OnClick("MyGamesButton", [this] { m_MyGamesMenuInGame->Show(); });
    // Swaps width and height and keeps the full-screen flag: 1920 by 1080 becomes 1080 by 1920,
    // and a second press turns it back.
    OnClick("RotateScreenButton",
            [] { Screen::SetResolution({Screen::Height(), Screen::Width()}, Screen::IsFullScreen()); });
    // The menu is a service apart from this view, so its callbacks are wrapped to run only while
    // the view is alive.
    m_Services->PauseMenu.OnExitGameRequested = WhileAlive(this, [this] { OnExitGameRequested(); });
    m_Services->PauseMenu.OnResignGameRequested = WhileAlive(this, [this] { OnResignGameRequested(); });

    UI().ShowSceneObject("RotateScreenButton", ScriptingDefineChecker::AllowBoardRotation());
    // A shortcut that would open nothing is not offered.
    UI().ShowSceneObject("MyGamesContainer",
                         ScriptingDefineChecker::ShowInGameNotifications() &&
                             m_MyGamesMenuInGame->CanShow() &&
                             ShowMyGamesShortcutForMode(m_Services->State.LobbyData.get()));
    UI().ShowSceneObject("EndGameStatsButtonContainer", false);
    // Fills in the badge now, so that it does not wait for the next change of the count.
    NotificationCountUpdated();
}

void HudView::LayOutForInput() {
    // The host shows whose turn it is in a banner over the board, for the players at their phones.
    m_Services->Board.SetRoomForTopBanner(m_Services->Session.IsCompanionAppHost());
    Object().SetProperty("forController", UsesController());
    UI().ShowSceneObject("InGameConsoleIcons", UsesController());
    // With a pointer the layout ends here, with the settings button as the starting selection. All
    // that follows is for the gamepad.
    if (!UsesController())
        return m_Services->Input.SelectSceneObject(UI().GetObject("SettingsButton"));
    BindConsoleIcons();
    for (const auto* id : {"SettingsButton", "NameBackground", "InformationIcon", "AnimatedRays", "OuterGlow",
                           "CharacterPortraitPositioner"})
        UI().ShowSceneObject(id, false);
}

// Finds the action for each indicator by the name of its scene object. Renaming an icon in the
// scene without changing this table makes the lookup throw, so the two have to change together.
void HudView::BindConsoleIcons() {
    static const std::map<std::string, QVTInputAction, std::less<>> kActions = {
        {"SettingsIcon", QVTInputAction::Core_OpenSettings},
        {"ZoomIcon", QVTInputAction::Core_LeftTrigger},
        {"PlusZoomIcon", QVTInputAction::Core_RightTrigger},
        {"PanViewIcon", QVTInputAction::Core_PanCamera},
        {"TicketsIcon", QVTInputAction::Core_ControllerNorthButton},
    };
    const SceneObject icons = UI().GetObject("InGameConsoleIcons");
    for (CorvantaInputIndicator* indicator : icons.GetComponentsInChildren<CorvantaInputIndicator>(true)) {
        const std::string name = indicator->Object().Name();
        // A prompt that the HUD does not know would show a button that does something else.
        const auto action = kActions.find(name);
        if (action == kActions.end())
            throw std::out_of_range(fmt::format("HudView: no action for the input indicator \"{0}\"", name));
        indicator->SetInputAction(action->second);
        // The host's tickets are its players' business, on their phones.
        if (name == "TicketsIcon")
            indicator->Object().Parent().SetActive(!m_Services->Session.IsCompanionAppHost());
    }
}

// Missing lobby data is logged but does not hide the shortcut: only a companion app, or a lobby
// made for one, does. The null test comes first in the last line because the lobby is read right
// after it.
bool HudView::ShowMyGamesShortcutForMode(const LobbyData* lobby) {
    if (ScriptingDefineChecker::IsCompanionApp())
        return false;
    if (!lobby)
        Log::Warning("Lobby Data not set");
    return !lobby || !lobby->IsCompanionApp();
}

void HudView::NotificationCountUpdated() {
    const int count = m_Services->Notifications.NotificationCount();
    // Zero hides the badge as a whole, so the number written below is seen only from 1 upwards.
    UI().ShowSceneObject("MyGamesNotification", count > 0);
    SetNumber(UI(), "MyGamesNotificationCount", count);
}

// The pause menu.

bool HudView::IsPauseMenuOpen() {
    return m_Services->PauseMenu.IsPauseMenuOpen();
}

void HudView::OnSettingsButton() {
    m_Services->PauseMenu.ShowSettings(true);
}

// The same input can arrive while the menu is up, and then it must not open it a second time.
void HudView::OnSettingsButtonPressed(const InputContext&) {
    if (!IsPauseMenuOpen())
        OnSettingsButton();
}

// One press does one thing, tried in this order: step back in the games list, put down the held
// card, open the pause menu. Each of the first two returns when it has used the press.
// PutDownSelectedCard changes the hand, so it stands last in its condition and runs only for a
// real press with the menu closed.
void HudView::CheckSettingsKeyInput() {
    const bool isAsked =
        Input::WasKeyPressed("Escape") || m_Services->Input.GetButtonDown(ControllerAction::UICancel);
    // Over the board, the list of the player's games takes the back key for itself.
    if (isAsked && m_MyGamesMenuInGame->IsOpen())
        return m_MyGamesMenuInGame->OnBackButtonPressed();
    // A card held up to claim with goes back into the hand first, as the back key steps back one thing.
    if (isAsked && !IsPauseMenuOpen() && m_Services->Hand.PutDownSelectedCard())
        return;
    // The key follows the state of the settings button: where the button is disabled or hidden,
    // the key opens nothing either.
    if (isAsked && !IsPauseMenuOpen() && !m_Services->StatsPopup.IsPopupOpen() &&
        GetSettingsButton()->IsInteractable() && GetSettingsButton()->IsActiveAndEnabled())
        OnSettingsButton();
}

void HudView::ExitGame() {
    m_Services->Exit.RequestExitGame(FrontEndViewStateType::MainMenu);
}

// The menu is closed and the computer players are cleaned up before the exit is requested, as in
// the resigning path below.
void HudView::OnExitGameRequested() {
    m_Services->PauseMenu.ShowSettings(false);
    m_Services->ComputerPlayers.Cleanup();
    ExitGame();
}

void HudView::OnResignGameRequested() {
    m_Services->PauseMenu.ShowSettings(false);
    m_Services->ComputerPlayers.Cleanup();
    // The leaderboards need the lobby to resign from, so without one they are skipped. The exit
    // service is told in both cases.
    if (m_Services->State.LobbyData)
        m_Services->Leaderboards.ResignGame(*m_Services->State.LobbyData, m_Services->LocalPlayer.PlayerId);
    m_Services->Exit.ResignGame();
}

void HudView::NativeInviteExitGameRequested() {
    m_Services->Exit.RequestExitGame(FrontEndViewStateType::Lumora);
}

// The ticket drawer.

void HudView::OnTicketsButton() {
    // Without a gamepad the drawer is toggled from here. With one, that is left to whoever has set
    // ConsoleHandleToggleTicketsPanel.
    if (!UsesController())
        return ToggleDestinationCardHandPanel();
    // The buttons go off only if there is a handler, because this method never switches them on
    // again. Without a handler they would stay off.
    if (ConsoleHandleToggleTicketsPanel)
        SetHudButtonsInteractable(false);
    Invoke(ConsoleHandleToggleTicketsPanel);
}

// Locks the HUD buttons for as long as the drawer is in use. The first callback gives back the
// tickets button alone, while the others stay off; the second, on closing, gives back the rest.
void HudView::ToggleDestinationCardHandPanel(Action onCloseCallback) {
    SetHudButtonsInteractable(false);
    m_Services->Input.SelectSceneObject(GetDestinationCardsButton()->Object());
    const auto onClose = [this, onCloseCallback] {
        // The caller's callback comes last, so that it finds the buttons usable and the navigation
        // linked, and may change either without being overwritten here.
        SetHudButtonsInteractable(true);
        RefreshInputNavigation(true);
        Invoke(onCloseCallback);
    };
    m_Services->TicketDrawer.ToggleCardsPanel(
        WhileAlive(this, [this] { SetDestinationCardsButtonInteractable(true); }), WhileAlive(this, onClose));
}

bool HudView::IsDestinationCardHandOpen() const {
    return m_Services->TicketDrawer.IsPanelOpen();
}

// Gives an empty object when the drawer has no top card or when that card has no toggle, so
// callers have to test the result before they select it.
SceneObject HudView::GetTopDestinationHandViewCardButton() const {
    const DestinationCardView* card = m_Services->TicketDrawer.GetTopDestinationCardView();
    const Toggle* toggle = card ? card->Object().GetComponentInChildren<Toggle>(true) : nullptr;
    return toggle ? toggle->Object() : SceneObject();
}

// Switching things on and off.

void HudView::SetHudButtonsInteractable(bool isOn) {
    UI().SetButtonInteractable("LocalPlayerStatsButton", isOn);
    for (const PlayerIdType seat : GetPlayersWithOpponentPanel())
        PanelOf(seat)->SetButtonInteractable("PlayerStatsButton", isOn);
    // On a companion-app host the tickets button stays off even when the others go on, as the
    // tickets are handled on the phones.
    SetDestinationCardsButtonInteractable(isOn && !m_Services->Session.IsCompanionAppHost());
}

// Moves the selection as well as the button's state. On selects the tickets button; off selects
// the settings button, but not with a gamepad, for which LayOutForInput has hidden that one. While
// the pause menu is open the selection is left alone, so the menu does not lose it.
void HudView::SetDestinationCardsButtonInteractable(bool isOn) {
    UI().SetButtonInteractable("ShowDestinationCardsButton", isOn);
    if (!IsPauseMenuOpen() && (isOn || !UsesController()))
        m_Services->Input.SelectSceneObject(
            UI().GetObject(isOn ? "ShowDestinationCardsButton" : "SettingsButton"));
}

void HudView::ShowConfirmPanel(bool isShow, Action onConfirm) {
    UI().ShowSceneObject("ConfirmPanel", isShow);
    OnClick("ConfirmButton", [onConfirm] { Invoke(onConfirm); });
}

void HudView::ShowBlackout(bool isShow) {
    const SceneObject blackout = UI().GetObject("HudBlackout");
    // Each fade stops the other, so a fade-out cannot take away a blackout that was shown again since.
    UI().RewindTween("HudBlackoutTween", isShow ? "HudBlackoutFadeOutTween" : "HudBlackoutFadeInTween");
    // The object is made active before the fade-in starts, and inactive only when the fade-out is
    // done. Doing it earlier would cut the fade-out short.
    if (isShow) {
        blackout.SetActive(true);
        UI().RestartTween("HudBlackoutTween", "HudBlackoutFadeInTween");
    } else {
        UI().RestartTween("HudBlackoutTween", "HudBlackoutFadeOutTween",
                          [blackout] { blackout.SetActive(false); });
    }
}

void HudView::ShowToast(const std::string& term, const TermParameters& parameters, float seconds) {
    m_Services->Toasts.ShowToast(term, parameters, {}, seconds);
}

void HudView::CloseToast() {
    m_Services->Toasts.ForceClose();
}

void HudView::HideTooltip() {
    m_Services->Tooltip.Hide();
}

// The gamepad's way around.

std::vector<Selectable*> HudView::GetPlayerPanelButtonsInOrder() {
    std::vector<Selectable*> buttons;
    // Seats without an opponent panel are passed over, so the buttons form one column without
    // gaps, in the order of the panels on the screen.
    for (const PlayerIdType seat :
         GetHudPanelOrder(m_Services->State.PlayerTurnOrder, m_Services->LocalPlayer.PlayerId))
        if (GetOpponentPlayerPanel(seat))
            buttons.push_back(ButtonOf(*PanelOf(seat), "PlayerStatsButton"));
    return buttons;
}

// The place the column leads to on the right, in order of preference. The draw button is no goal
// once the train card deck is empty, so the choice moves on to the piles and then to the ticket
// deck.
Selectable* HudView::RightHandTarget() const {
    if (m_Services->State.TrainCardDeck.IsEmpty())
        return CardNavigation::FirstOf(
            {CardNavigation::ButtonOf(m_Services->Piles.TryGetBottomMostTrainPileCard()),
             m_Services->TicketDeck.GetAvailableButton()});
    return CardNavigation::FirstOf({CardNavigation::ButtonOf(m_Services->Hand.TryGetLeftMostHeldCard()),
                                    ButtonOf(m_Services->TrainDeckUI.Value, "DrawButton")});
}

// Works only in the local player's turn; at other times the links stay as they were. The turn
// order is tested for being empty before the current player is asked for.
void HudView::RefreshInputNavigation(bool alsoRefreshOthers) {
    const GameState& state = m_Services->State;
    if (state.PlayerTurnOrder.empty() || !m_Services->LocalPlayer.IsLocalPlayer(state.CurrentPlayer()))
        return;
    std::vector<Selectable*> column = GetPlayerPanelButtonsInOrder();
    column.push_back(GetDestinationCardsButton());
    // Links each button to its neighbours above and below. With panels A and B over the tickets
    // button T, A leads down to B, B up to A and down to T, and T up to B. The ends do not wrap
    // round, and the whole column shares one target on the right.
    for (int i = 0; i < Count(column); ++i)
        HelperMethods::SetButtonNavigation(*column[i], nullptr, RightHandTarget(),
                                           i > 0 ? column[i - 1] : nullptr,
                                           i + 1 < Count(column) ? column[i + 1] : nullptr);
    // The hand and the piles are called with false, so that the refresh goes one step and is not
    // passed round in a circle.
    if (alsoRefreshOthers) {
        m_Services->Hand.RefreshInputNavigation(false);
        m_Services->Piles.RefreshInputNavigation(false);
    }
}

} // namespace Corvanta
