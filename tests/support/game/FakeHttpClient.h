#pragma once

#include "core/async/Wait.h"
#include "engine/net/Http.h"

namespace Corvanta {

/// Records every request, and answers it in the next frame with what `Respond` gives.
class FakeHttpClient : public IHttpClient, public TaskOwner {
public:
    /// No response is silence: the request times out, if it can.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> Respond = [](const HttpRequest&) {
        return Unreachable();
    };
    std::vector<HttpRequest> Requests;
    bool IsOnNetwork = true;

    static HttpResponse Unreachable() {
        return {.Outcome = HttpResponse::OutcomeType::Unreachable, .Error = "Connection refused"};
    }

    void AlwaysAnswer(int status, std::string body = "") {
        Respond = [=](const HttpRequest&) { return HttpResponse{.Status = status, .Body = body}; };
    }
    void NeverAnswer() {
        Respond = [](const HttpRequest&) { return std::nullopt; };
    }

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        Requests.push_back(request);
        const std::optional<HttpResponse> response = Respond(request);
        co_await Delay(response ? TimeSpan() : request.Timeout, token);
        co_return response.value_or(
            HttpResponse{.Outcome = HttpResponse::OutcomeType::TimedOut, .Error = "Request timeout"});
    }

    bool HasNetwork() const override { return IsOnNetwork; }
};

} // namespace Corvanta
