#pragma once

#include "multiplayer/records/LobbyData.h"

namespace Corvanta::DebugHelper {

/// A one-player lobby of "DebugUser" for screens tried out on their own: a public, four-seat online game
/// of that map with a blitz timer, waiting for players, under a new game id each time.
LobbyData GetDebugLobbyData(const std::string& name, const std::string& mapName = "Kettrim");

} // namespace Corvanta::DebugHelper
