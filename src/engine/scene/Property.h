#pragma once

#include "engine/Math.h"

#include <string>
#include <variant>

namespace Corvanta {

/// What game code may put into a property that a template declares: a tint, a highlight, a kind.
using PropertyValue = std::variant<bool, int, float, std::string, Colour, Vector2>;

} // namespace Corvanta
