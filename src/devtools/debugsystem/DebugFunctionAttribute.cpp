#include "devtools/debugsystem/DebugFunctionAttribute.h"

#include "app/logging/M.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace Corvanta::VLW::Debugging {
namespace {

std::vector<MarkedFunction>& Marked() {
    static std::vector<MarkedFunction> functions;
    return functions;
}

} // namespace

void MarkedFunctions::Mark(MarkedFunction function) {
    Marked().push_back(std::move(function));
}

const std::vector<MarkedFunction>& MarkedFunctions::All() {
    return Marked();
}

std::vector<Debug::DebugFunction> MarkedFunctions::StaticFunctionsOf(std::string_view module,
                                                                     std::optional<FunctionMark> only,
                                                                     std::string_view channel) {
    std::vector<Debug::DebugFunction> functions;
    for (const MarkedFunction& marked : Marked()) {
        if (marked.Module != module || (only && marked.Mark != *only))
            continue;
        if (!marked.IsStatic) {
            M::LogWarningF(
                channel, "Found {0} on non-static function: '{1}.{2}'",
                boost::describe::enum_to_string(only.value_or(FunctionMark::DebugFunctionAttribute), ""),
                marked.Function.DeclaringType, marked.Function.Name);
            continue;
        }
        functions.push_back(marked.Function);
    }
    return functions;
}

void MarkedFunctions::UnmarkModule(std::string_view module) {
    std::erase_if(Marked(), [module](const MarkedFunction& function) { return function.Module == module; });
}

} // namespace Corvanta::VLW::Debugging
