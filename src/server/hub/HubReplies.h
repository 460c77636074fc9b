#pragma once

#include "core/data/Json.h"
#include "core/time/DateTime.h"
#include "hub/core/values/HubError.h"
#include "server/http/Router.h"

namespace Corvanta::Server {

using HubErrorType = VLW::Hub::HubErrorType;

/// Thrown by a hub function to answer with a hub error. The reply is still a 200: the hub's client
/// reads its errors from the body.
struct HubFailure : std::runtime_error {
    HubFailure(HubErrorType code, std::string message) : std::runtime_error(std::move(message)), Code(code) {}

    HubErrorType Code;
};

/// The hub's replies: "Status" first, then the record's members, with enums by name.
namespace HubReplies {

inline constexpr Json::Options kWire{.EnumNames = true};

template <typename Record>
Response Ok(const Record& record) {
    return {.Body = Json::Write(record, kWire)};
}

Response Failed(HubErrorType code, std::string_view message);

/// What a request that wrote is told while nothing can be stored.
Response Unstored();

/// When a caller who has met a limit may try again, as a refusal ends: "try again in 40 seconds", in
/// minutes from two on, "try again now" once the wait is over.
std::string TryAgainIn(TimeSpan wait);

} // namespace HubReplies
} // namespace Corvanta::Server
