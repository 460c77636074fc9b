#pragma once

#include "core/data/OrderedMap.h"
#include "multiplayer/records/LobbyUserData.h"

#include <functional>

/// The names that screens show for characters and players.
namespace Corvanta::PlayerUtilities {

std::string GetCharacterDisplayName(std::string_view characterId);
std::string GetCharacterShortDisplayName(std::string_view characterId);
std::vector<std::string> GetCharacterDisplayNames(const OrderedMap<std::string, LobbyUserData>& users);

/// On a console the local player goes by the platform's name for them, if it has one.
std::string GetDisplayName(bool isLocalPlayer, const LobbyUserData& user);

/// The platform layer installs this at start-up.
void SetPlatformNameSource(std::function<std::string()> source);

} // namespace Corvanta::PlayerUtilities
