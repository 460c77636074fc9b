#pragma once

#include "app/player/IAuthorizationProvider.h"
#include "core/async/Cancellation.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/client/MultiplayerConnectionSettings.h"

namespace Corvanta::Plexor::Client::Internal {

/// The one road of every HTTP request to the multiplayer service. Nothing is retried here.
class RequestHelper : public TaskOwner {
public:
    RequestHelper(IMultiplayerConnectionSettings& settings, IAuthorizationProvider& authorization)
        : m_Settings(settings), m_Authorization(authorization) {}

    /// Fails with the `PlexorException` that the service names, or with `HttpRequestException` if no
    /// answer can come. A time-out ends it as cancelled. An empty reply gives an empty result.
    template <typename Args>
    Task<typename Args::Result> SendRequestAsync(Args args) {
        const Json::Options json = DefaultJsonSerializerSettings::Default();
        const std::string reply = co_await Post(std::string(Args::kPath), Json::Write(args, json));
        co_return Json::Read<typename Args::Result>(reply.empty() ? "{}" : reply, json);
    }

    void CancelAllRequests() { std::exchange(m_CancellationTokenSource, {}).Cancel(); }

private:
    Task<std::string> Post(std::string endpoint, std::string body);

    IMultiplayerConnectionSettings& m_Settings;
    IAuthorizationProvider& m_Authorization;
    CancellationSource m_CancellationTokenSource;
};

} // namespace Corvanta::Plexor::Client::Internal
