/*
 * Builds the hub's error replies and words how long a caller must wait; Unstored goes through
 * Failed, which wraps code and message in an Ok reply.
 */
#include "server/hub/HubReplies.h"

#include "hub/core/values/HubResult.h"

#include <fmt/format.h>

#include <cmath>

namespace Corvanta::Server {

Response HubReplies::Failed(HubErrorType code, std::string_view message) {
    return Ok(
        Lumora::Cloud::Shared::HubError{.HubErrorCode = int(code), .ErrorMessage = std::string(message)});
}

Response HubReplies::Unstored() {
    return Failed(HubErrorType::ServerError, "The server cannot store anything just now");
}

std::string HubReplies::TryAgainIn(TimeSpan wait) {
    if (wait <= TimeSpan{})
        return "try again now";
    // Rounded up, so nobody is sent back too early: 0.2 seconds reads as 1, and 119.5 becomes 120,
    // told as 2 minutes.
    const int seconds = int(std::ceil(wait.TotalSeconds()));
    if (seconds < 120)
        return fmt::format("try again in {0} second{1}", seconds, seconds == 1 ? "" : "s");
    return fmt::format("try again in {0} minutes", (seconds + 59) / 60);
}

} // namespace Corvanta::Server
