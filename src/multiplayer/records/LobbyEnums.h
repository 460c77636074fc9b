#pragma once

#include "core/data/Enum.h"

// These travel and are stored as their numbers: never renumber them.

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(GameModeType, Uninitialised, Singleplayer, Multiplayer, PassAndPlay, CompanionApp)

/// A `DisguisedAI` is a computer player that everybody sees as a person.
BOOST_DEFINE_ENUM_CLASS(PlayerType, Uninitialised, Human, AI, DisguisedAI)

BOOST_DEFINE_ENUM_CLASS(PlayerRematchStatus, None, Pending, InLobby)

} // namespace Corvanta
