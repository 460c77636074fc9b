/*
 * Finds an AI function by its name in the families' lists and gives the caller a new instance to
 * own.
 */
#include "ai/decision/AIUtilityFunctionFactory.h"

#include "ai/families/Families.h"
#include "core/Log.h"

namespace Corvanta::AIUtilityFunctionFactory {

std::unique_ptr<AIUtilityFunction> Create(std::string_view name) {
    using namespace AIFamilies;
    // The lists are built on the first call and then kept. They are searched in this order, so the
    // earliest entry wins if a name occurs twice.
    static const Family families[] = {Simple(),           Obvious(),         AdvancedClaims(),
                                      AdvancedDraws(),    Advanced3Claims(), Advanced3Draws(),
                                      Advanced3Tickets(), Fastplay(),        Blocker()};
    for (const Family& family : families)
        for (const NamedFunction& function : family)
            if (function.Name == name)
                return function.Create();
    Log::Error(fmt::format("Can't find the function for {0}", name));
    return nullptr;
}

} // namespace Corvanta::AIUtilityFunctionFactory
