/*
 * Registers one route whose fixed reply ignores the request.
 */
#include "server/reachability/ReachabilityService.h"

namespace Corvanta::Server {

void AddReachabilityRoutes(Router& router) {
    // The handler captures nothing, so it may outlive this call.
    router.Add("POST", "/api/InternetAvailable",
               [](const Request&) { return Response{.Body = R"({"Status":"OK"})"}; });
}

} // namespace Corvanta::Server
