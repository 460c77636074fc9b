#pragma once

#include "server/http/Router.h"

namespace Corvanta::Server {

/// Tells a player's age and whether they are a minor. The date of birth is neither stored nor logged.
void AddAgeRoutes(Router& router, std::string country, int consentAge);

} // namespace Corvanta::Server
