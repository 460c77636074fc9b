#pragma once

#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

class StorageManager;

/// The name that the player has chosen. Until they choose one it is their display name, or on the
/// Switch the console user's, where a choice lasts for the run only.
class PlayerNameController {
public:
    PlayerNameController(StorageManager& storageManager, Platform& platform,
                         IPlayerNetworkIdManager& playerNetworkIdManager);

    std::string PlayerName();
    void SetPlayerName(const std::string& name);

    Event<std::string> OnPlayerNameChanged;

private:
    StorageManager& m_StorageManager;
    Platform& m_Platform;
    IPlayerNetworkIdManager& m_PlayerNetworkIdManager;
    std::string m_PlayerName;
};

} // namespace Corvanta
