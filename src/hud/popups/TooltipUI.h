#pragma once

#include "engine/motion/Tween.h"
#include "hud/BoundView.h"

namespace Corvanta {

class IHudBoard;

/// One hint above a point of the screen. It goes after a while, or as soon as the board moves.
class TooltipUI : public BoundView {
public:
    void Construct(IHudBoard& board);

    void Show(std::string_view locTerm, Vector2 screenPosition, const TermParameters& locParams,
              float tooltipTime);
    void Hide() { UI().ShowSceneObject("Panel", false); }

private:
    Tween m_HideRoutine;
};

} // namespace Corvanta
