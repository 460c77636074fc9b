#pragma once

#include "engine/motion/Spline.h"
#include "multiplayer/records/PlayerIdType.h"

#include <string>
#include <vector>

namespace Corvanta {

/// What the board's views ask of the HUD. Places are in the UI's world space.
class IBoardHud {
public:
    /// For a toast that stays until it is closed.
    static constexpr float kUntilClosed = 100000;

    virtual ~IBoardHud() = default;

    // Where things fly from and to.
    virtual Vector2 GetPlayerHudPanelPos(PlayerIdType seat, bool isLocal) = 0;
    /// It leads out of the seat's panel.
    virtual Spline GetPlayerCardSpline(PlayerIdType seat) = 0;
    /// It leads from the seat's train counter towards the board.
    virtual Spline GetPlayerTrainSpline(PlayerIdType seat, bool isLocal) = 0;
    virtual Vector2 GetPlayerSouvenirCountPos(PlayerIdType seat) = 0;
    virtual Vector2 GetOpponentSouvenirAnimationTarget(PlayerIdType seat) = 0;
    virtual Vector2 GetLocalPlayerMandalaCounterPos() = 0;

    // Counters.
    virtual void UpdateTrainCount(PlayerIdType seat, int count) = 0;
    virtual void UpdateTrainCardsCount(PlayerIdType seat, int count) = 0;
    virtual void UpdateLocalPlayerMandalaCountText() = 0;

    virtual void SetHudButtonsInteractable(bool isInteractable) = 0;
    virtual void ShowEndGameHud(bool isShown, PlayerIdType localSeat) = 0;
    virtual void SetCelebrating(PlayerIdType seat, bool isCelebrating) = 0;
    virtual bool IsPauseMenuOpen() = 0;
    virtual void ShowToast(const std::string& term, float seconds) = 0;
    virtual void CloseToast() = 0;

    /// What is drawn over the board now, in screen pixels, which nothing laid on the board may hide under.
    virtual std::vector<Rect> ScreenRectsOverBoard() const { return {}; }
};

} // namespace Corvanta
