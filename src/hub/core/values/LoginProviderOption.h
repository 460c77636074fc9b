#pragma once

#include "core/data/Enum.h"

namespace Corvanta::Lumora::Cloud::Shared::Domain::Values {

/// How a player signs in. It travels by name.
BOOST_DEFINE_ENUM_CLASS(LoginProviderOption, Unknown, Email, Apple, Facebook, Google, RemoteLogin, Nintendo,
                        PS4, PS5, Xbox)

} // namespace Corvanta::Lumora::Cloud::Shared::Domain::Values

namespace Corvanta {
using Lumora::Cloud::Shared::Domain::Values::LoginProviderOption;
}
