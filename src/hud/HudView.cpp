/*
 * Builds the HUD's player panels and keeps them in step with the seats of the game. `Reset`
 * empties the list, `AddPlayer` makes or picks a panel, dresses it and fills in its first values,
 * and the other operations here are put together from these. `m_PlayerPanels` maps a seat to its
 * panel; for the local player without a gamepad that is the HUD's own binding manager, the corner.
 * Comparing a panel with `&UI()` is therefore how the code tells the corner from a panel in the
 * list. `Construct` must come before `OnCreated`, which uses the services at once.
 */
#include "hud/HudView.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "frontend/popups/NativeInviteRequirementView.h"
#include "hud/HudServices.h"
#include "hud/IHudBoard.h"
#include "hud/players/PlatformLine.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/players/PlayerStatsPopupView.h"
#include "hud/popups/MyGamesMenuInGame.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/connection/InGameConnectionView.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "ui/components/CanvasGroupFade.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(HudView)

void HudView::Construct(HudServices& services, MyGamesMenuInGame& myGames,
                        NativeInviteRequirementView& invites, InGameConnectionView& connection) {
    m_Services = &services;
    m_MyGamesMenuInGame = &myGames;
    // Once the game has the focus again, the selection is put on the tickets button, so that input
    // has a place to start from.
    connection.OnGameFocused.Add(
        this, [this] { m_Services->Input.SelectSceneObject(GetDestinationCardsButton()->Object()); });
    if (UsesController())
        invites.ExitGameRequested.Add(this, &HudView::NativeInviteExitGameRequested);
}

bool HudView::UsesController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

void HudView::OnCreated() {
    Log::Info("HudView Start");
    m_Services->Settings.OnShowPlayerInfoChanged.Add(this, &HudView::RefreshPanels);
    m_Services->Notifications.OnNotificationCountUpdated.Add(this, &HudView::NotificationCountUpdated);
    // The gamepad is null in some editions, so the settings action is registered only where there
    // is one.
    if (m_Services->Gamepad)
        m_Services->Gamepad->RegisterActionCallback(QVTInputAction::Core_OpenSettings, this,
                                                    &HudView::OnSettingsButtonPressed);
    Reset();
}

void HudView::Update() {
    CheckSettingsKeyInput();
    m_MyGamesMenuInGame->OnUpdate();
    // This runs each frame, but only on these platforms and only after
    // `StartMonitoringConnectionState`. `Reset` turns it off again, so it has to be started anew
    // once the panels are rebuilt.
    if (m_monitoringConnectionState && (PlatformChecker::IsPs() || PlatformChecker::IsGameCoreEnabled()))
        for (const PlayerIdType seat : GetPlayersWithOpponentPanel())
            m_Services->Platforms.DisplayConnectionState(seat, *PanelOf(seat));
}

// Leaves `m_AreFinalScoresShown` alone, so that panels built after the final count still show the
// final totals.
void HudView::Reset() {
    m_monitoringConnectionState = false;
    m_PlayerPanels = {};
    m_PlayerAvatars = {};
    // The map is emptied before the loop, so whatever runs on completion may change `m_CountUps`
    // without upsetting the iteration. It also comes before the children are removed, while the
    // panels being counted on still exist.
    for (const auto& [panel, countUp] : std::exchange(m_CountUps, {}))
        countUp.Complete();
    UI().GetCollectionBinding("PlayerPanelsCollection").RemoveAllChildren();
    m_Services->TicketDrawer.SetCanvasFader(Object().GetComponent<CanvasGroupFade>());
    WireButtons();
    LayOutForInput();
}

// The local player uses the corner and, with a gamepad, a panel in the list as well; opponents
// have only the list. A seat that is already in the list is left untouched, while the corner is
// dressed again on each call, which lets it pass from one local player to the next.
void HudView::AddPlayer(PlayerIdType playerId, bool isLocalPlayer, bool refreshAllPlayerPanelNavigation,
                        bool opponentStartOutOfScreen) {
    BindingManager* panel = &UI();
    if (!isLocalPlayer || UsesController()) {
        BindCollection& list = UI().GetCollectionBinding("PlayerPanelsCollection");
        if (list.IsChildExists(ToString(playerId)))
            return;
        // Every edition has the same panel; for a gamepad the HUD lays it out (see LayOutForInput).
        panel = &list.AddChild(ToString(playerId));
        if (opponentStartOutOfScreen)
            panel->Object().GetComponent<PlayerPanelView>()->SetSlideStatus(SlideType::Out);
        if (!isLocalPlayer && !m_Services->Session.AreOpponentAnimationsEnabled())
            panel->ShowSceneObject("DynamicPanel", false);
    }
    // Stored before the calls below, which find the panel by its seat.
    m_PlayerPanels.SetData(playerId, panel);

    const std::string name =
        PlayerUtilities::GetDisplayName(isLocalPlayer, UserInSeat(m_Services->State, playerId));
    // With a gamepad the local player appears twice, so the corner is dressed too. The panel in
    // the list comes second, which leaves its avatar as the one kept in `m_PlayerAvatars`.
    if (isLocalPlayer && panel != &UI()) {
        UI().SetTextField("PlayerNameText", name);
        DressPanel(playerId, UI());
    }
    panel->SetTextField("PlayerNameText", name);
    DressPanel(playerId, *panel);
    ShowRuleCounters(playerId, isLocalPlayer);
    UpdateScore(playerId, ShownScore(playerId));
    m_Services->Platforms.SetupCrossPlayUI(playerId, panel);
    if (refreshAllPlayerPanelNavigation)
        RefreshInputNavigation(true);
}

void HudView::DressPanel(PlayerIdType seat, BindingManager& panel) {
    // The corner's manager covers the whole HUD, so its button has another name and its avatar
    // goes under "LocalPlayerPanel" rather than under the manager's own object.
    const bool isCorner = &panel == &UI();
    panel.SetButtonCallback(isCorner ? "LocalPlayerStatsButton" : "PlayerStatsButton",
                            WhileAlive(this, [this, seat] { ShowPlayerStats(seat); }));
    panel.SetImageColourField("PlayerBackgroundImage", Lightened(TintOfSeat(m_Services->State, seat)));
    m_PlayerAvatars.SetData(seat, &m_Services->Avatars.SetPlayerTintAndAvatar(
                                      m_Services->State, seat,
                                      isCorner ? panel.GetObject("LocalPlayerPanel") : panel.Object(),
                                      panel.GetObject("CharacterPortraitPositioner")));
    SetCarriageAndLocoImages(seat, panel);
}

void HudView::SetCarriageAndLocoImages(PlayerIdType seat, BindingManager& panel) {
    const LobbyUserData& user = UserInSeat(m_Services->State, seat);
    const CosmeticData& cosmetics = m_Services->State.DataProvider->m_CosmeticData;
    // A player's id may not match a known cosmetic; the default's `UniqueId` then names the
    // picture.
    const std::string& carriageId =
        cosmetics.GetCosmeticOrDefault(user.CarriageId, CosmeticType::Carriage).UniqueId;
    const std::string& locomotiveId =
        cosmetics.GetCosmeticOrDefault(user.LocomotiveId, CosmeticType::Locomotive).UniqueId;

    const Sprite carriage = Assets::LoadSprite("Misc_" + carriageId + "_2x");
    for (const auto* id : {"CarriageCountImage", "DiscardTrain1", "DiscardTrain2"})
        panel.SetSprite(id, carriage);
    panel.SetSprite("LocomotiveCountImage", Assets::LoadSprite("Misc_" + locomotiveId + "_2x"));
    m_Services->StatsPopup.SetTrainStatImage(seat, carriage);
    // The claim preview shows the local player's trains, so panels in the list must not set it.
    if (&panel == &UI())
        m_Services->Board.SetPreviewTrains(carriageId, locomotiveId);
}

void HudView::ShowRuleCounters(PlayerIdType seat, bool isLocalPlayer) {
    const GameState& state = m_Services->State;
    if (state.IsRuleEnabled(ExtraGameRuleType::Stations))
        isLocalPlayer ? ShowStationCount(true) : ShowStationCount(seat, true);
    // For the local player these two counters are switched on or off by their rules. An opponent's
    // souvenirs go through the update of the count instead.
    if (isLocalPlayer) {
        ShowMandalaCounter(state.IsRuleEnabled(ExtraGameRuleType::MandalaBonus));
        ShowSouvenirCountForLocalPlayer(state.IsRuleEnabled(ExtraGameRuleType::Souvenirs));
    } else {
        UpdatePlayerSouvenirCount(seat);
    }
}

void HudView::ShowPlayerStats(PlayerIdType seat) {
    const GameState& state = m_Services->State;
    m_Services->Analytics.LogEvent(AnalyticsEvent("ShowPlayerStats"));
    m_Services->StatsPopup.ShowPlayerStats(true);
    // The last argument is true only when the game is over and this seat already has a final
    // score; either one alone is not enough.
    m_Services->StatsPopup.UpdatePlayerStats(state.Player(seat), seat, state.GetLastEventForPlayer(seat),
                                             state.AfterUpdatesViewState == GameViewStateType::GameOver &&
                                                 state.FinalScores.contains(seat));
}

// Each panel is added without refreshing the navigation, which is done once at the end: five
// players cost one refresh, not five. Empty seats are skipped.
void HudView::AddPlayers(const Seats& players, PlayerIdType localPlayer, bool opponentStartOutOfScreen) {
    for (const PlayerIdType seat : players)
        if (seat != PlayerIdType::Uninitialised)
            AddPlayer(seat, seat == localPlayer, false, opponentStartOutOfScreen);
    RefreshPanels();
    RefreshInputNavigation(false);
}

// The reset must come first, because `AddPlayer` passes over seats that are still in the list.
void HudView::ReplacePlayers(const Seats& players, PlayerIdType localPlayer, bool opponentsStartOutOfScreen) {
    Reset();
    AddPlayers(players, localPlayer, opponentsStartOutOfScreen);
}

void HudView::ReplaceLocalPlayerPanel(PlayerIdType newLocalPlayerId) {
    const PlayerGameState& player = m_Services->State.Player(newLocalPlayerId);
    AddPlayer(newLocalPlayerId, true, true, false);
    // The corner may still carry the warning of the player before, so it is rewound before the new
    // train count is set.
    PanelOf(newLocalPlayerId)->RewindTween("TrainCountWarning");
    UpdateTicketsCount(player);
    UpdateTicketsCount(newLocalPlayerId, Count(player.DestinationCardIds));
    UpdateTrainCardsCount(newLocalPlayerId, Count(player.TrainCards));
    UpdateTrainCount(newLocalPlayerId, player.RemainingCarriageTokens);
    UpdateStationsCount(player);
    UpdateScore(newLocalPlayerId, player.Score);
    // The drawer learns whose tickets it holds before it is told to redraw them.
    m_Services->TicketDrawer.SetPlayerId(newLocalPlayerId);
    m_Services->TicketDrawer.UpdateCards();
}

void HudView::ShowHud(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    // Hiding the HUD closes the ticket drawer as well, but showing it again does not open the
    // drawer.
    if (!isShow)
        m_Services->TicketDrawer.ShowCards(false, false, true);
}

void HudView::ShowEndGameHud(bool isShow, PlayerIdType localPlayer) {
    ShowHud(isShow);
    if (m_Services->State.LobbyData->IsPassAndPlay()) {
        // On a shared device nobody is the local player at the end. No real seat equals
        // `Uninitialised`, so every player gets a panel in the list and the corner is hidden.
        localPlayer = PlayerIdType::Uninitialised;
        ShowLocalPlayerPanel(false);
        ReplacePlayers(m_Services->State.PlayerTurnOrder, localPlayer, false);
    }
    ShowSettingsButton(false);
    UI().ShowSceneObject("EndGameStatsButtonContainer", true);
    // This has to follow the rebuilding above, since a seat without a panel would be passed over.
    for (const PlayerIdType seat : OpponentsOf(localPlayer)) {
        ShowCurrentOpponentPanel(seat);
        ShowEndGameOpponentPanelStats(seat);
    }
    m_Services->TicketDrawer.HideUI();
    SetDestinationCardsButtonInteractable(false);
}

} // namespace Corvanta
