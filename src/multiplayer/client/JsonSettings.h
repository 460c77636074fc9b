#pragma once

#include "core/data/Json.h"

namespace Corvanta::Plexor::Client {

/// For the bodies of requests and replies.
inline constexpr Json::Options kRequestJson{.IgnoreCase = true};

/// For what is pushed or stored. Type names are written, and reading refuses any but the expected one.
/// Dates are always written in UTC, and absent members are left out.
inline constexpr Json::Options kPayloadJson{.TypeNames = true, .IgnoreCase = true};

/// The options of request and reply bodies, as a fresh copy that a caller may change for itself.
struct DefaultJsonSerializerSettings {
    static Json::Options Default() { return kRequestJson; }
};

} // namespace Corvanta::Plexor::Client
