#pragma once

#include "core/async/Cancellation.h"
#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "engine/net/Http.h"
#include "hub/core/cloud/HubArgs.h"

#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

/// One request to a cloud function, as its caller describes it.
struct HubAPIClientArgs {
    HubAPIClientArgs(std::string baseUrl, std::string functionName, std::string method,
                     std::optional<OrderedMap<std::string, std::string>> additionalHeaders,
                     std::optional<Json::Value> body)
        : Method(std::move(method)),
          AdditionalHeaders(std::move(additionalHeaders)),
          Body(std::move(body)),
          EndpointUrl(baseUrl + functionName),
          FunctionName(std::move(functionName)) {}

    std::string Method;
    std::optional<OrderedMap<std::string, std::string>> AdditionalHeaders; ///< After the defaults.
    std::optional<Json::Value> Body;
    std::string EndpointUrl; ///< The base address and then the function's name.
    std::string FunctionName;
};

/// The headers that every request of the hub carries: its protocol version, the game's version, the
/// installation, the platform and the game. Built on first use, and never changed after.
namespace HubAPIHeaders {
const OrderedMap<std::string, std::string>& GetDefaultHeaders();
}

/// A random identity of this installation, kept in the hub's stored values.
namespace LumoraInstallationId {
inline constexpr std::string_view InstallationIdKey = "LumoraInstallationId";
/// 32 lower-case hex digits, made and stored on first use.
std::string InstallationId();
std::string GenerateNewInstallationId();
} // namespace LumoraInstallationId

/// The transport of the hub's cloud: one call, one HTTP request, and either the reply's text or a failure.
class IHubAPIClient {
public:
    virtual ~IHubAPIClient() = default;

    /// The reply's text once its "Status" is "OK". A status other than 2xx fails with a plain
    /// `std::runtime_error`; a reply that says otherwise with `HubErrorException`. No retry; a time-out
    /// (none below 1 s) or `token` cancels.
    virtual Task<std::string> SendRequestAsync(HubAPIClientArgs args, int timeoutInSeconds,
                                               CancellationToken token = {}) = 0;
};

class HubAPIClient : public IHubAPIClient, public TaskOwner {
public:
    static inline int HubClientVersion = 0;

    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int timeoutInSeconds,
                                       CancellationToken token = {}) override;

    /// Only POST and DELETE carry a body: compact JSON, in UTF-8.
    static HttpRequest SetupRequestMessage(const HubAPIClientArgs& args);
    static void CheckResponseForHubError(std::string_view body);
};

/// The reply read as `T`, by member name: an exact match first, else whatever the case.
template <typename T>
T ReadHubReply(std::string_view text) {
    return Json::Read<T>(text, {.IgnoreCase = true});
}

} // namespace Corvanta::VLW::Hub
