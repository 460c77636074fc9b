/*
 * Passes left clicks to a BoardView among its parents, and drops other buttons or clicks without
 * such a parent.
 */
#include "board/BoardGround.h"

#include "board/BoardView.h"

namespace Corvanta {

CORVANTA_COMPONENT(BoardGround)

void BoardGround::OnPointerClick(const PointerEvent& event) {
    if (event.Button != PointerButton::Left)
        return;
    if (auto* board = Object().GetComponentInParent<BoardView>())
        board->OnGroundClicked(event);
}

} // namespace Corvanta
