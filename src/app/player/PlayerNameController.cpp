/*
 * Supplies the player's name, fetching a first one when none is held yet. On Switch it lives in
 * `m_PlayerName` only; elsewhere storage is what counts. Fetched names also go through
 * `SetPlayerName`, so merely asking for the name can raise `OnPlayerNameChanged`.
 */
#include "app/player/PlayerNameController.h"

#include "app/storage/StorageManager.h"
#include "app/switches/PlatformChecker.h"

namespace Corvanta {
namespace {

constexpr std::string_view kPlayerNameKey = "PlayerName";

} // namespace

PlayerNameController::PlayerNameController(StorageManager& storageManager, Platform& platform,
                                           IPlayerNetworkIdManager& playerNetworkIdManager)
    : m_StorageManager(storageManager),
      m_Platform(platform),
      m_PlayerNetworkIdManager(playerNetworkIdManager) {}

std::string PlayerNameController::PlayerName() {
    if (PlatformChecker::IsSwitch()) {
        // Empty means not fetched yet. Nothing is stored on this platform, so a new controller
        // asks for the display name again.
        if (m_PlayerName.empty())
            SetPlayerName(m_Platform.GetDisplayName());
        return m_PlayerName;
    }
    // Tests for the key, not for an empty text, so a name stored as empty is kept.
    if (!m_StorageManager.HasKey(kPlayerNameKey))
        SetPlayerName(m_PlayerNetworkIdManager.GetDisplayName());
    return m_StorageManager.GetString(kPlayerNameKey);
}

void PlayerNameController::SetPlayerName(const std::string& name) {
    m_PlayerName = name;
    if (!PlatformChecker::IsSwitch()) {
        m_StorageManager.SetString(kPlayerNameKey, name);
        m_StorageManager.Save();
    }
    // Last, so that a listener who asks for the name gets the new one.
    OnPlayerNameChanged(name);
}

} // namespace Corvanta
