#pragma once

#include "core/async/Cancellation.h"
#include "core/data/Json.h"

namespace Corvanta::Metrion::Client {

class MetrionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MetrionInternalServerErrorException : public MetrionException {
public:
    using MetrionException::MetrionException;
};

class MetrionRequestException : public MetrionException {
public:
    using MetrionException::MetrionException;
};

struct GetConfigResult {
    int BatchSize = 64;
    TimeSpan DispatchInterval = TimeSpan::FromMinutes(1);
    std::optional<DateTime> TrustedDateTime;
};
BOOST_DESCRIBE_STRUCT(GetConfigResult, (), (BatchSize, DispatchInterval, TrustedDateTime))

struct LogEventsResult {
    std::vector<std::string> ProcessedEventIds;
};
BOOST_DESCRIBE_STRUCT(LogEventsResult, (), (ProcessedEventIds))

/// The analytics service's two calls. An error status throws a `MetrionException`, and after a 404
/// nothing more is sent in this run.
class RequestHelper : public TaskOwner {
public:
    explicit RequestHelper(std::string apiKey) : m_ApiKey(std::move(apiKey)) {}

    Task<GetConfigResult> GetConfigAsync(CancellationToken token);
    Task<LogEventsResult> LogEventsAsync(std::vector<Json::Object> events, CancellationToken token);

    bool Debug = false; ///< Marks the requests as a developer's.

private:
    Task<std::string> SendRequestAsync(std::string endpoint, Json::Object body, CancellationToken token);
    void ThrowOnErrorStatus(int status);

    std::string m_ApiKey;
    bool m_ServerUnavailable = false;
};

} // namespace Corvanta::Metrion::Client
