#pragma once

#include <functional>
#include <string>

namespace Corvanta {

enum class PreGameSetupTargetScene { FRONTEND, GAME };

/// Tells the pre-game scene where to go.
struct PreGameSceneSetupInfo {
    std::function<bool()> m_IsBackgroundTaskInProgressCb; ///< While true, the menus are held back.
    PreGameSetupTargetScene TargetScene = PreGameSetupTargetScene::FRONTEND;
    std::string Map; ///< The base map of the game.
};

} // namespace Corvanta
