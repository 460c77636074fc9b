#include "ai/decision/AIUtilityFunctionFactory.h"

namespace Corvanta::AIUtilityFunctionFactory {

// TODO: Create the families' functions.
std::unique_ptr<AIUtilityFunction> Create(std::string_view) {
    return nullptr;
}

} // namespace Corvanta::AIUtilityFunctionFactory
