#pragma once

#include "multiplayer/records/PlayerIdType.h"
#include "rules/state/GameViewStateType.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(TurnTimerUIState, Uninitialised, Normal, Reserve)
BOOST_DEFINE_ENUM_CLASS(TurnTimerAvatarDisplayStyle, CurrentPlayer, AllNonReadyPlayers)

/// Where the turn timer shows itself.
class ITurnTimerView {
public:
    virtual ~ITurnTimerView() = default;

    virtual void ShowTurnTimerUI(GameViewStateType viewState, PlayerIdType localPlayer) = 0;
    virtual void HideTimeTurnerUI() = 0;
    virtual void ShowTurnTimer(bool isShown) = 0;
    virtual void ShowReserveTimer(bool isShown) = 0;
    virtual void UpdateNormalTimerText(const std::string& text) = 0;
    virtual void UpdateReserveTimerText(const std::string& text) = 0;
    virtual void ShowPlayerAvatarQueue(PlayerIdType localPlayer, GameViewStateType viewState) = 0;

    /// The share of that allowance that is left, from 1 down to 0.
    virtual void UpdateTimerBar(TurnTimerUIState allowance, float share) = 0;

    virtual void PlayTimerAlert(const std::string& soundId) = 0;
};

} // namespace Corvanta
