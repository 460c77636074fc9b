#pragma once

#include "core/Event.h"
#include "hud/BoundView.h"

#include <string>
#include <vector>

namespace Corvanta {

/// Names the players whose connection was lost, and offers to hand their turns to the computer or to leave.
/// The board stays in play behind it.
class AwayNoticeView : public BoundView {
public:
    Event<> OnComputerPlaysPressed, OnLeavePressed;

    /// Hides the notice when there is nobody. Where the turn's clock counts, it shows that the wait goes on,
    /// and the notice's wheel stands down: each of their steps is a drawing of the whole window. A short
    /// notice names them alone, without what can be done, for while the board is the player's own to play.
    void Show(const std::vector<std::string>& names, bool isClockCounting, bool isShort = false);
    bool IsShown() const { return UI().GetObject("Panel").IsActive(); }

protected:
    void Start() override;
};

} // namespace Corvanta
