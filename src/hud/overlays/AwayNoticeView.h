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

    /// Hides the notice when there is nobody.
    void Show(const std::vector<std::string>& names);
    bool IsShown() const { return UI().GetObject("Panel").IsActive(); }

protected:
    void Start() override;
};

} // namespace Corvanta
