#pragma once

#include "devtools/functions/DebugFunction.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta::VLW::Debugging {

/// How a function is marked. A `DebugFunctionAttribute` makes it a debug function, which the settings panel
/// lists and runs with typed-in arguments; a `RemoteCommandAttribute` makes it also one that a tool outside
/// the program may call by name.
enum class FunctionMark { DebugFunctionAttribute, RemoteCommandAttribute };
BOOST_DESCRIBE_ENUM(FunctionMark, DebugFunctionAttribute, RemoteCommandAttribute)

/// One marked function of a module (the program or a library of it). Only functions without an object to
/// act on can be called from the tools; a mark on a member function is reported and left out.
struct MarkedFunction {
    std::string Module;
    FunctionMark Mark = FunctionMark::DebugFunctionAttribute;
    bool IsStatic = true;
    Debug::DebugFunction Function;
};

/// Every marked function, in the order they were marked.
namespace MarkedFunctions {

void Mark(MarkedFunction function);
const std::vector<MarkedFunction>& All();

/// The callable functions of `module` with the mark `only`, or with any mark. A mark on a member function
/// is left out with a warning on `channel`.
std::vector<Debug::DebugFunction> StaticFunctionsOf(std::string_view module, std::optional<FunctionMark> only,
                                                    std::string_view channel);

/// Removes the marks of one module, for tests.
void UnmarkModule(std::string_view module);

} // namespace MarkedFunctions
} // namespace Corvanta::VLW::Debugging
