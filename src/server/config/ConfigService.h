#pragma once

#include "server/http/Router.h"

namespace Corvanta::Server {

/// The remote configuration of both editions: no update required, and no promotions.
void AddConfigRoutes(Router& router);

} // namespace Corvanta::Server
