#pragma once

#include "app/libs/web/WebRequestHandlers.h"

namespace Corvanta::VLW::WebRequests {

/// The road of every HTTP request. It adds no retries, credentials or headers of its own, and leaves
/// the status to the caller. Bytes are held in strings.
class WebRequest {
public:
    using BodyCallback = IWebRequestHandler::BodyCallback;

    /// Borrows the client until `Reset`, which cancels the requests in flight.
    static void Init(IHttpClient& client);
    static void Reset();

    /// For callers that want every ending as a response.
    static IHttpClient& Client();

    /// A time-out (none if 0 or less) throws `OperationCancelledException`, just as `token` does; no
    /// answer throws `HttpRequestException`, and a malformed header `std::invalid_argument`.
    static Task<HttpResponse> SendDataAsync(HttpRequest request, HttpHeaders headers = {},
                                            int timeoutInSeconds = kDefaultTimeoutSeconds,
                                            CancellationToken token = {});

    // These give the body whatever the status, and never time out.
    static Task<std::string> GetAsync(std::string url, CancellationToken token = {});
    static Task<std::string> PostAsync(std::string url, std::string data, CancellationToken token = {},
                                       std::string dataContentType = kJsonContentType);
    static void Get(std::string url, BodyCallback result);
    static void Post(std::string url, std::string data, BodyCallback result,
                     std::string dataContentType = kJsonContentType);
    static Task<std::string> GetBytesAsync(std::string url, CancellationToken token = {}) {
        return GetAsync(std::move(url), std::move(token));
    }
    static void GetBytes(std::string url, BodyCallback result) { Get(std::move(url), std::move(result)); }

    // An error status throws `EngineWebRequestException`.
    static Task<Sprite> GetTextureAsync(std::string url);
    static void GetTexture(std::string url, std::function<void(Sprite)> result);
};

} // namespace Corvanta::VLW::WebRequests

namespace Corvanta {
using VLW::WebRequests::HttpRequestException;
using VLW::WebRequests::MakePost;
using VLW::WebRequests::WebRequest;
} // namespace Corvanta
