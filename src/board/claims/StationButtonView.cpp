/*
 * Shows the station count and turns the build and cancel buttons on or off together.
 */
#include "board/claims/StationButtonView.h"

namespace Corvanta {

CORVANTA_COMPONENT(StationButtonView)

void StationButtonView::SetStationInfo(int count, bool isInteractable) {
    // A count of 0 or below leaves the text empty.
    Bindings().SetTextField("StationsCountText", count < 1 ? "" : std::to_string(count));
    Bindings().SetButtonInteractable("BuildStationButton", isInteractable);
    Bindings().SetButtonInteractable("CancelStationButton", isInteractable);
}

} // namespace Corvanta
