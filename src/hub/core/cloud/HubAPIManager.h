#pragma once

#include "hub/core/cloud/HubAPIClient.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"

namespace Corvanta::VLW::Hub {

/// The hub's cloud functions, one operation each. Every call goes out as a POST with the stored hub
/// token in its body and a 15 s time-out, and is never retried; a function that needs a signed-in player
/// fails with `NotLoggedIntoLumora` before anything is sent when no token is stored.
class HubAPIManager {
public:
    static constexpr int kTimeoutSeconds = 15;

    static void Initialise(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider,
                           ILumoraCloudTokenProvider& cloudTokenProvider,
                           ILumoraCloudTokenStore& cloudTokenStore, IHubAPIClient& hubAPIClient);

    /// The pipeline of every function: the reply's text, checked for a hub error. `args` gains "Token".
    static Task<std::string> SendRequestAsync(std::string functionName, HubArgs args, std::string method,
                                              bool requiresAuthentication, int timeout,
                                              CancellationToken cancellationToken = {});

    /// The same, read as `T`. Source files only: it needs the JSON mapping.
    template <typename T>
    static Task<T> SendRequestAsync(std::string functionName, HubArgs args, bool requiresAuthentication,
                                    CancellationToken cancellationToken = {});

private:
    static inline ILumoraCloudEnvironmentSettingsProvider* m_CloudEnvironmentSettingsProvider = nullptr;
    static inline ILumoraCloudTokenProvider* m_CloudTokenProvider = nullptr;
    static inline ILumoraCloudTokenStore* m_CloudTokenStore = nullptr;
    static inline IHubAPIClient* m_HubAPIClient = nullptr;
};

template <typename T>
Task<T> HubAPIManager::SendRequestAsync(std::string functionName, HubArgs args, bool requiresAuthentication,
                                        CancellationToken cancellationToken) {
    const std::string text =
        co_await SendRequestAsync(std::move(functionName), std::move(args), "POST", requiresAuthentication,
                                  kTimeoutSeconds, std::move(cancellationToken));
    co_return ReadHubReply<T>(text);
}

} // namespace Corvanta::VLW::Hub
