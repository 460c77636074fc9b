#pragma once

#include "multiplayer/lobbies/LobbyPtr.h"

#include <string>
#include <vector>

namespace Corvanta {

/// The online games that a player sits at, as this device last saw them. Once another player hands the
/// seat of one to the computer, the lobby no longer lists the player, and the game would leave their menus
/// without a word: what is kept here tells the menus which games to ask about when the player comes back.
/// Their own leaving forgets its game.
namespace SeatsSatAt {

/// Keeps the ids of these games, beside those kept before.
void Note(const std::string& userId, const LobbyList& seated);
void Forget(const std::string& userId, const std::string& gameId);
std::vector<std::string> Noted(const std::string& userId);

/// Whether the computer plays the player's seat of this lobby now, which they did not leave themselves.
bool IsHandedOver(const LobbyData& lobby, const std::string& userId);

} // namespace SeatsSatAt

} // namespace Corvanta
