#pragma once

#include "server/http/Router.h"

namespace Corvanta::Server {

/// The call by which a game finds out whether it is online.
void AddReachabilityRoutes(Router& router);

} // namespace Corvanta::Server
