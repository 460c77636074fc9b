#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

/// Blocks the screen below while it waits. It has no buttons and ignores the back key: whoever pushed it
/// pops it when the wait is over.
class LoadingPopup : public PanelViewState<FrontEndViewStateType::LoadingPopup> {
public:
    void SetLoadingText(std::string_view term) { UI().SetTextLocKey("LoadingLabel", term); }

    /// Leaves no line in the log: it comes and goes with every wait.
    void OnExit() override { UI().ShowSceneObject("Panel", false); }
};

} // namespace Corvanta
