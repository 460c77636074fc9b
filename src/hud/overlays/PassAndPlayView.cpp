#include "hud/overlays/PassAndPlayView.h"

#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/IHudBoard.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

CORVANTA_COMPONENT(PassAndPlayView)

void PassAndPlayView::Construct(HudView& hud, HudServices& services) {
    m_HudView = &hud;
    m_Services = &services;
}

PlayerIdType PassAndPlayView::GetNextPlayerToChooseInitialTickets() const {
    const GameState& state = m_Services->State;
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        if (!state.IsInitialTicketsChosen.GetData(seat) && !UserInSeat(state, seat).IsAI())
            return seat;
    return PlayerIdType::Uninitialised;
}

Task<> PassAndPlayView::SwitchPlayer(PlayerIdType playerId, Action onShowOverlay, Action onConfirmPressed) {
    if (!UserInSeat(m_Services->State, playerId).IsHuman())
        return SwitchToAiPlayer(playerId);
    if (playerId != m_LastPlayerPassedTo)
        return SwitchToHumanPlayer(playerId, std::move(onShowOverlay), std::move(onConfirmPressed));
    // Computer players' turns may have come between, which took this player's corner and hand away.
    if (m_HudView->GetOpponentPlayerPanel(playerId) && !m_Services->Gamepad) {
        m_HudView->ReplacePlayers(GetHudPanelOrder(m_Services->State.PlayerTurnOrder, playerId), playerId,
                                  false);
        m_Services->Board.RestorePlayerMarks(playerId);
        return SlideTable(SlideType::In, SlideType::In);
    }
    return CompletedTask();
}

Task<> PassAndPlayView::SwitchToHumanPlayer(PlayerIdType playerId, Action onShowOverlay,
                                            Action onConfirmPressed) {
    const GameState& state = m_Services->State;
    Log::Info(fmt::format("{0} Switching HUD to human player {1}", "PassAndPlayView", playerId));
    ClearPreviousPlayerUiElements();
    m_Services->LocalPlayer.PlayerId = playerId;
    co_await SlideTable(SlideType::Out, SlideType::Out);

    m_HudView->ReplaceLocalPlayerPanel(playerId);
    m_HudView->ReplacePlayers(GetHudPanelOrder(state.PlayerTurnOrder, playerId), playerId, true);
    m_Services->Hand.ReplaceCardsInstant(state.Player(playerId).TrainCards);
    m_Services->Board.SetInteractionEnabled(false);
    m_LastPlayerPassedTo = playerId;
    Invoke(onShowOverlay);
    ShowPassDeviceOverlay(playerId);
    co_await ShowOverlay(false);

    Invoke(onConfirmPressed);
    co_await SlideTable(SlideType::In, SlideType::In);
    m_Services->Board.RestorePlayerMarks(playerId);
    ShowLastTurnHighlights();
    m_Services->Board.SetInteractionEnabled(true);
}

Task<> PassAndPlayView::SwitchToAiPlayer(PlayerIdType playerId) {
    Log::Info(fmt::format("{0} Switching HUD to AI player {1}", "PassAndPlayView", playerId));
    ClearPreviousPlayerUiElements();
    std::vector slides{SlideTable(SlideType::In, SlideType::Out)};
    for (const PlayerIdType seat : m_Services->State.PlayerTurnOrder)
        if (!m_HudView->GetOpponentPlayerPanel(seat))
            slides.push_back(m_HudView->SlideNewOpponentPanelIn(seat));
    return WhenAll(slides);
}

Task<> PassAndPlayView::SlideTable(SlideType opponents, SlideType localPlayer) {
    const Promise<> hand;
    const auto slideHand = localPlayer == SlideType::In ? &HandView::SlideIn : &HandView::SlideOut;
    (m_Services->Hand.*slideHand)([hand] { hand.SetResult(); }, false);
    return WhenAll(std::vector{m_HudView->SlideOpponentPanels(opponents),
                               m_HudView->SlideLocalPanel(localPlayer), hand.GetTask()});
}

void PassAndPlayView::ClearPreviousPlayerUiElements() {
    HideLastTurnHighlights();
    m_Services->Board.ClearPlayerMarks();
    if (m_Services->TicketDrawer.IsPanelOpen())
        m_Services->TicketDrawer.ShowCards(false, false);
}

void PassAndPlayView::ShowPassDeviceOverlay(PlayerIdType playerId) {
    const GameState& state = m_Services->State;
    const std::string name = UserInSeat(state, playerId).GetDisplayName();
    // The banner's template centres the portrait in its disc, so the portrait is not moved here.
    m_Services->Avatars.SetPlayerTintAndAvatar(state, playerId, Object(),
                                               UI().GetObject("CharacterPortraitPositioner"));
    UI().SetImageColourField("PlayerBackgroundImage", Lightened(TintOfSeat(state, playerId)));
    UI().SetTextField("PlayerNameText", name);
    UI().SetTextLocField("PassToPlayerText", LocKeys::InGame::TEXT_PASS_TO_PLAYER, {{"PlayerName", name}});
}

Task<> PassAndPlayView::ShowGameOverOverlay() {
    return ShowOverlay(true);
}

Task<> PassAndPlayView::ShowOverlay(bool isGameOver) {
    UI().ShowSceneObject("Panel", true);
    UI().ShowSceneObject("PassDevice", !isGameOver);
    UI().ShowSceneObject("GameOver", isGameOver);
    UI().ShowSceneObject("FinalTurn",
                         !isGameOver && m_Services->State.FinalTurnPlayer != PlayerIdType::Uninitialised);
    UI().SetTextLocKey("ConfirmButtonLocText",
                       isGameOver ? LocKeys::InGame::BUTTON_SHOW_RESULT : LocKeys::Lobby::TEXT_READY);
    Banner().SetTrigger("open");
    m_HudView->ShowBlackout(true);
    if (!m_HudView->IsPauseMenuOpen())
        m_Services->Input.SelectSceneObject(GetConfirmButtonObject());

    UI().ShowSceneObject("MenuButton", !m_Services->Gamepad);
    OnClick("MenuButton", [this] {
        if (!m_HudView->IsPauseMenuOpen())
            m_Services->PauseMenu.ShowSettings(true);
    });
    const Promise<> pressed;
    OnClick("ConfirmButton", [pressed] { pressed.SetResult(); });
    co_await pressed.GetTask();
    OnClick("ConfirmButton", [] {});
    CloseOverlay();
}

Task<> PassAndPlayView::CloseOverlay() {
    Banner().SetTrigger("close");
    m_HudView->ShowBlackout(false);
    while (Banner().CurrentState() == "PassAndPlayBannerClosing")
        co_await NextFrame();
    if (Banner().CurrentState() == "PassAndPlayBannerClosed")
        UI().ShowSceneObject("Panel", false);
}

void PassAndPlayView::ShowLastTurnHighlights() {
    for (const PlayerIdType seat : m_Services->State.PlayerTurnOrder) {
        if (m_Services->LocalPlayer.IsLocalPlayer(seat))
            continue;
        const GameHistoryEntry* entry = m_Services->State.GetLastEventForPlayer(seat);
        if (const auto* claim = dynamic_cast<const ClaimRouteGameHistory*>(entry))
            m_Services->Board.HighlightClaimedRoute(claim->Route);
        else if (const auto* tunnel = dynamic_cast<const ClaimTunnelGameHistory*>(entry);
                 tunnel && tunnel->IsSuccessfullyClaimed)
            m_Services->Board.HighlightClaimedRoute(tunnel->Route);
    }
    m_IsShowingLastTurnHighlights = true;
}

void PassAndPlayView::HideLastTurnHighlights() {
    m_DelayedHideLastTurnHighlights.Kill();
    m_Services->Board.StopAllClaimedRouteHighlights();
    m_IsShowingLastTurnHighlights = false;
}

void PassAndPlayView::Update() {
    if (m_IsShowingLastTurnHighlights && !m_DelayedHideLastTurnHighlights.IsActive() &&
        Input::WasPressed(PointerButton::Left))
        m_DelayedHideLastTurnHighlights =
            Tween::DelayedCall(this, m_HideLastTurnHighlightsDelay, [this] { HideLastTurnHighlights(); });
}

} // namespace Corvanta
