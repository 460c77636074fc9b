/*
 * Applies the component macro to the popup's view, which adds no code of its own.
 */
#include "tutorials/InGameFTUEPopupView.h"

namespace Corvanta {

CORVANTA_COMPONENT(InGameFTUEPopupView)

} // namespace Corvanta
