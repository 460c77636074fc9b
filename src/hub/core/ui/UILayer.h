#pragma once

#include "core/data/Enum.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// The layers of the hub's screen, from the safe area to the overlay above the game.
enum class UILayer {
    SafeArea = 0,
    FullScreen,
    FullScreenOverlay,
    SafeFullScreenOverlay,
    FullScreenCamera,
    HubOverlay
};
BOOST_DESCRIBE_ENUM(UILayer, SafeArea, FullScreen, FullScreenOverlay, SafeFullScreenOverlay, FullScreenCamera,
                    HubOverlay)

namespace SafeAreaHelper {

/// Where the layer's root is in the hub's scene: "HubViewManager/SafeArea" and its siblings, and
/// "UI_HubOverlay/FullScreenArea" for the overlay.
std::string RootPathOf(UILayer layer);

/// Moves the view under the layer's root, where it covers the root exactly. Without that root the view
/// ends at the top of the scene, as it is.
void PositionDialog(SceneObject view, UILayer layer);

} // namespace SafeAreaHelper
} // namespace Corvanta::VLW::Hub
