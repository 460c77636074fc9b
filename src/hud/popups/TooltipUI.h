#pragma once

#include "engine/motion/Tween.h"
#include "hud/BoundView.h"

namespace Corvanta {

class IHudBoard;

/// One hint beside a point of the screen: above it when there is room, and never over the track that is lit
/// as chosen or the one at the point, which are what a hint at a route speaks of. It goes after a while, or
/// as soon as the board moves.
class TooltipUI : public BoundView {
public:
    void Construct(IHudBoard& board);

    void Show(std::string_view locTerm, Vector2 screenPosition, const TermParameters& locParams,
              float tooltipTime);
    void Hide() { UI().ShowSceneObject("Panel", false); }

private:
    IHudBoard* m_Board = nullptr;
    Tween m_HideRoutine;
};

} // namespace Corvanta
