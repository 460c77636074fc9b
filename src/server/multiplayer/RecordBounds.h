#pragma once

#include "core/data/JsonFwd.h"
#include "multiplayer/records/LobbyUserData.h"

#include <string>

namespace Corvanta::Server {

// How long each text of a member's record may be, in UTF-16 units, wherever the server takes one: in a
// lobby's request and in a move. A record that a lobby takes goes into the game's creation, which is held
// to the same bounds, so a lobby that took a longer one could never be played.

/// As long as any name that a device gives.
inline constexpr int kMaxNameUnits = 64;
/// An account's id, a computer player's ("AI_" and a GUID), a game's GUID, a platform's account id, and the
/// ids of the colours and pieces of the game's tables: all far shorter.
inline constexpr int kMaxIdUnits = 64;
/// A platform's name.
inline constexpr int kMaxPlatformUnits = 32;

/// Why the record holds a text longer than its bound, in words; empty when it holds none.
std::string RecordBoundBroken(const LobbyUserData& record);
/// The same of a record as a lobby's request carries it: its members that are not texts are not this check's.
std::string RecordBoundBroken(const Json::Value& record);

} // namespace Corvanta::Server
