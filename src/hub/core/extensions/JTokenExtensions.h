#pragma once

#include "core/data/Json.h" // Source files only: the readers of the hub's replies.

namespace Corvanta::VLW::Hub::JTokenExtensions {

/// A reply's member as `T`; the fallback when the member is absent. A JSON null is a value: it reads as
/// empty for an optional and fails for a number or an enum, as the JSON reader decides.
template <typename T>
T As(const Json::Value* value, T fallback) {
    if (!value)
        return fallback;
    return Json::FromValue<T>(*value);
}

} // namespace Corvanta::VLW::Hub::JTokenExtensions
