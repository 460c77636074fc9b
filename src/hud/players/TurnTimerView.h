#pragma once

#include "hud/BoundView.h"
#include "session/timers/ITurnTimerView.h"

namespace Corvanta {

class GameState;
class PlayerAvatarProvider;
class SFXController;

/// The clock at the top left, and beside it the players who are waited for.
class TurnTimerView : public BoundView, public ITurnTimerView {
public:
    void Construct(GameState& gameState, PlayerAvatarProvider& avatars, SFXController& sfx);

    void ShowTurnTimerUI(GameViewStateType viewState, PlayerIdType localPlayer) override;
    void HideTimeTurnerUI() override;
    void ShowTurnTimer(bool isShown) override { UI().ShowSceneObject("TurnTimer", isShown); }
    void ShowReserveTimer(bool isShown) override { UI().ShowSceneObject("ReserveTimer", isShown); }
    void UpdateNormalTimerText(const std::string& text) override {
        UI().SetTextField("NormalTimerText", text);
    }
    void UpdateReserveTimerText(const std::string& text) override {
        UI().SetTextField("ReserveTimerText", text);
    }
    void ShowPlayerAvatarQueue(PlayerIdType localPlayer, GameViewStateType viewState) override;
    void HidePlayerAvatarQueue() { UI().ShowSceneObject("PlayerAvatarQueue", false); }
    void UpdateTimerBar(TurnTimerUIState allowance, float share) override;
    void PlayTimerAlert(const std::string& soundId) override;

private:
    std::vector<PlayerIdType> AwaitedPlayers(PlayerIdType localPlayer, GameViewStateType viewState) const;

    GameState* m_GameState = nullptr;
    PlayerAvatarProvider* m_PlayerAvatarProvider = nullptr;
    SFXController* m_SfxController = nullptr;
    /// The running-out pulse: whether the clock is swollen, and the bar's share when it last stepped.
    bool m_IsSwollen = false;
    float m_PulsedAt = -1;
};

} // namespace Corvanta
