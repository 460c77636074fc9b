#pragma once

#include "core/data/Json.h"

namespace Corvanta::Plexor::Client {

/// For the bodies of requests and replies.
inline constexpr Json::Options kRequestJson{.IgnoreCase = true};

/// For what is pushed or stored. Type names are written, and reading refuses any but the expected one.
inline constexpr Json::Options kPayloadJson{.TypeNames = true, .IgnoreCase = true};

} // namespace Corvanta::Plexor::Client
