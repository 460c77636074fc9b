#pragma once

#include "core/async/Task.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

namespace UITools {
class BindingManager;
}
namespace VLW::Hub {
class HubManager;
}
class GameState;
class ILumoraPlatformIconProvider;
class IPlayerNetworkIdManager;
struct LobbyUserData;

/// With a gamepad and other people in the game, a panel's name gives way to one with the icon of that
/// player's platform.
class PlatformLine : public TaskOwner {
public:
    PlatformLine(GameState& gameState, VLW::Hub::HubManager& hub, IPlayerNetworkIdManager& networkIds,
                 ILumoraPlatformIconProvider* icons)
        : m_GameState(gameState), m_HubManager(hub), m_NetworkIds(networkIds), m_IconProvider(icons) {}

    Task<> SetupCrossPlayUI(PlayerIdType seat, Weak<UITools::BindingManager> panel);

    /// Somebody who has lost the connection gets the icon of the computer that plays for them.
    void DisplayConnectionState(PlayerIdType seat, UITools::BindingManager& panel) const;

private:
    bool IsShown() const;

    GameState& m_GameState;
    VLW::Hub::HubManager& m_HubManager;
    IPlayerNetworkIdManager& m_NetworkIds;
    ILumoraPlatformIconProvider* m_IconProvider;
};

} // namespace Corvanta
