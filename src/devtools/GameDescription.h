#pragma once

#include "core/data/JsonFwd.h"

#include <string>

namespace Corvanta {

/// What only the game can tell whoever drives it from outside.
namespace GameDescription {

/// The game's view state, or else the scene in front.
std::string DescribeScreen();

/// The game state's "dump" and the game's "events" in wire form. Throws while no game runs.
Json::Value DescribeGame();

} // namespace GameDescription

} // namespace Corvanta
