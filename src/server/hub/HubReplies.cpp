#include "server/hub/HubReplies.h"

#include "hub/core/values/HubResult.h"

namespace Corvanta::Server {

Response HubReplies::Failed(HubErrorType code, std::string_view message) {
    return Ok(
        Lumora::Cloud::Shared::HubError{.HubErrorCode = int(code), .ErrorMessage = std::string(message)});
}

Response HubReplies::Unstored() {
    return Failed(HubErrorType::ServerError, "The server cannot store anything just now");
}

} // namespace Corvanta::Server
