#pragma once

#include "core/async/Cancellation.h"
#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"

#include <memory>
#include <string>

namespace Corvanta {

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    TimeSpan Timeout = TimeSpan::Max(); ///< For the whole exchange, on `Clock`.
};

struct HttpResponse {
    enum class OutcomeType { Answered, Unreachable, TimedOut };

    OutcomeType Outcome = OutcomeType::Answered;
    int Status = 0;      ///< 0 unless answered.
    HttpHeaders Headers; ///< Names in lower case.
    std::string Body;
    std::string Error; ///< Why there was no answer.

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Every ending is a response, except that a cancelled request throws. Resumes on the main thread.
    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) = 0;

    /// Whether this machine has any network. Loopback counts: the server may be here.
    virtual bool HasNetwork() const = 0;
};

std::unique_ptr<IHttpClient> CreateHttpClient();

} // namespace Corvanta
