#include "hub/core/ui/UILayer.h"

namespace Corvanta::VLW::Hub::SafeAreaHelper {
namespace {
constexpr std::string_view kViewManager = "HubViewManager";
}

std::string RootPathOf(UILayer layer) {
    switch (layer) {
    case UILayer::SafeArea: return std::string(kViewManager) + "/SafeArea";
    case UILayer::FullScreen: return std::string(kViewManager) + "/FullScreenArea";
    case UILayer::FullScreenOverlay: return std::string(kViewManager) + "/FullScreenOverlay";
    case UILayer::SafeFullScreenOverlay: return std::string(kViewManager) + "/SafeFullScreenOverlay";
    case UILayer::FullScreenCamera: return std::string(kViewManager) + "/FullScreenCamera";
    case UILayer::HubOverlay: return "UI_HubOverlay/FullScreenArea";
    }
    return std::string(kViewManager);
}

void PositionDialog(SceneObject view, UILayer layer) {
    const SceneObject root = SceneObject::FindInScenes(RootPathOf(layer));
    view.SetParent(root, false);
    if (root)
        view.StretchOverParent();
}

} // namespace Corvanta::VLW::Hub::SafeAreaHelper
