#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// The panel that covers the screen while something loads.
class LoadingScreenController : public Component {
public:
    void ShowPanel(bool isShown) { Bindings().ShowSceneObject("Panel", isShown); }
    void ShowSlider(bool isShown) { Bindings().ShowSceneObject("ProgressSlider", isShown); }

    /// From 0 to 1.
    void SetProgress(float progress) {
        Bindings().SetImageFillValue("ProgressSlider", std::clamp(progress, 0.0f, 1.0f));
    }

private:
    UITools::BindingManager& Bindings() const;
};

} // namespace Corvanta
