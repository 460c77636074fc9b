#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

/// The games that share the hub. They travel by name.
enum class VellowayHubGame {
    Unknown = -1,
    Tarnel,
    Vossel,
    Orlane,
    LumoraApp,
    Pruvik2,
    Selnor,
    Darrik2,
    Corvanta = 8,
    Fennix2
};
BOOST_DESCRIBE_ENUM(VellowayHubGame, Unknown, Tarnel, Vossel, Orlane, LumoraApp, Pruvik2, Selnor, Darrik2,
                    Corvanta, Fennix2)

} // namespace Corvanta
