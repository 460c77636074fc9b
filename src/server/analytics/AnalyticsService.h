#pragma once

#include "server/http/Router.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

/// Takes the games' analytics events and stores each once. An empty `apiKey` lets nobody in.
void AddAnalyticsRoutes(Router& router, Database& database, std::string apiKey);

} // namespace Corvanta::Server
