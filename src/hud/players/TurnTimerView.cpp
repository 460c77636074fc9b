#include "hud/players/TurnTimerView.h"

#include "app/audio/SFXController.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/players/PlayerOrder.h"
#include "rules/state/GameState.h"
#include "session/timers/TurnTimerManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(TurnTimerView)

void TurnTimerView::Construct(GameState& gameState, PlayerAvatarProvider& avatars, SFXController& sfx) {
    m_GameState = &gameState;
    m_PlayerAvatarProvider = &avatars;
    m_SfxController = &sfx;
}

void TurnTimerView::ShowTurnTimerUI(GameViewStateType viewState, PlayerIdType localPlayer) {
    ShowTurnTimer(true);
    ShowReserveTimer(false);
    ShowPlayerAvatarQueue(localPlayer, viewState);
}

void TurnTimerView::HideTimeTurnerUI() {
    ShowTurnTimer(false);
    ShowReserveTimer(false);
    HidePlayerAvatarQueue();
}

void TurnTimerView::ShowPlayerAvatarQueue(PlayerIdType localPlayer, GameViewStateType viewState) {
    UI().ShowSceneObject("PlayerAvatarQueue", true);
    BindCollection& queue = UI().GetCollectionBinding("PlayerAvatarQueueCollection");
    queue.RemoveAllChildren();
    for (int index = 0; const PlayerIdType seat : AwaitedPlayers(localPlayer, viewState)) {
        BindingManager& child = queue.AddChild(std::to_string(index++));
        m_PlayerAvatarProvider->SetPlayerTintAndAvatar(*m_GameState, seat, child.Object(),
                                                       child.GetObject("CharacterAvatar"));
    }
}

Seats TurnTimerView::AwaitedPlayers(PlayerIdType localPlayer, GameViewStateType viewState) const {
    if (TurnTimerManager::GetCurrentDisplayStyleForView(viewState) ==
        TurnTimerAvatarDisplayStyle::CurrentPlayer)
        return {m_GameState->CurrentPlayer()};
    Seats seats = Filter(m_GameState->PlayerTurnOrder, [&](PlayerIdType seat) {
        return !m_GameState->IsInitialTicketsChosen.GetData(seat);
    });
    if (Contains(seats, localPlayer))
        seats = GetTurnTimerOrder(seats, localPlayer);
    std::ranges::reverse(seats);
    return seats;
}

void TurnTimerView::UpdateTimerBar(TurnTimerUIState allowance, float share) {
    constexpr float kRunningOut = 0.33f;
    if (allowance == TurnTimerUIState::Reserve)
        return UI().SetImageFillValue("ReserveTimerFill", share);
    UI().SetImageFillValue("TurnTimerFill", share);
    // The bar moves once a second, with the text. Running out, the clock swells as it moves and goes back as
    // it moves again: a pulse of whole seconds, drawn in the same drawing as the bar and the text. A pulse of
    // its own would draw the whole window again between them.
    if (share >= kRunningOut) {
        m_IsSwollen = false;
        m_PulsedAt = share;
        return UI().RewindTween("TimerRunningOutAnimation");
    }
    if (share == m_PulsedAt)
        return;
    m_PulsedAt = share;
    m_IsSwollen = !m_IsSwollen;
    if (m_IsSwollen)
        UI().CompleteTween("TimerRunningOutAnimation");
    else
        UI().RewindTween("TimerRunningOutAnimation");
}

void TurnTimerView::PlayTimerAlert(const std::string& soundId) {
    m_SfxController->Play(soundId);
}

} // namespace Corvanta
