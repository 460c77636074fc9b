#pragma once

#include "ai/decision/AIUtilityFunction.h"

namespace Corvanta::AIUtilityFunctionFactory {

/// The function that the strategy table knows by that name; null, with an error logged, if there is none.
std::unique_ptr<AIUtilityFunction> Create(std::string_view name);

} // namespace Corvanta::AIUtilityFunctionFactory
