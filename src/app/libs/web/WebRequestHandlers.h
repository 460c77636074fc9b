#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Assets.h"

#include <functional>

namespace Corvanta::VLW::WebRequests {

/// No answer came: no connection, an unknown name, a broken exchange.
class HttpRequestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EngineWebRequestException : public std::runtime_error {
public:
    explicit EngineWebRequestException(const HttpResponse& response);

    int StatusCode; ///< 0 if no answer came.
    std::string ContentsBody;
};

inline constexpr const char* kJsonContentType = "application/json";
inline constexpr int kDefaultTimeoutSeconds = 5;

/// A POST whose body is UTF-8 text of that type.
HttpRequest MakePost(std::string url, std::string body, const std::string& contentType = kJsonContentType);

/// One way of sending requests. The handlers differ only in what they take for a failure.
class IWebRequestHandler : public TaskOwner {
public:
    using BodyCallback = std::function<void(std::string)>;

    explicit IWebRequestHandler(IHttpClient& client) : m_Client(client) {}

    /// The answer comes back whatever its status. A time-out ends as a cancellation; 0 or less sets none.
    virtual Task<HttpResponse> SendDataAsync(HttpRequest request, HttpHeaders headers = {},
                                             int timeoutInSeconds = kDefaultTimeoutSeconds,
                                             CancellationToken token = {}) = 0;

    Task<std::string> GetAsync(std::string url, CancellationToken token = {});
    Task<std::string> PostAsync(std::string url, std::string data, CancellationToken token = {},
                                std::string dataContentType = kJsonContentType);

    // After a failure, which is logged, `result` is not called.
    void Get(std::string url, BodyCallback result);
    void Post(std::string url, std::string data, BodyCallback result,
              std::string dataContentType = kJsonContentType);

protected:
    virtual Task<std::string> ReadBody(HttpRequest request, CancellationToken token) = 0;

    /// Refuses a header that could smuggle in another, and turns a time-out into a cancellation.
    Task<HttpResponse> Exchange(HttpRequest request, HttpHeaders headers, int timeoutInSeconds,
                                CancellationToken token);
    virtual OperationCancelledException TimedOut() const;

    template <typename T>
    Task<> Deliver(Task<T> task, std::function<void(T)> result) {
        Invoke(result, co_await task);
    }

private:
    IHttpClient& m_Client;
};

/// Any status is an answer, and no answer throws `HttpRequestException`.
class HttpClientHandler : public IWebRequestHandler {
public:
    using IWebRequestHandler::IWebRequestHandler;

    Task<HttpResponse> SendDataAsync(HttpRequest request, HttpHeaders headers = {},
                                     int timeoutInSeconds = kDefaultTimeoutSeconds,
                                     CancellationToken token = {}) override;

private:
    Task<std::string> ReadBody(HttpRequest request, CancellationToken token) override;
};

/// Asking for a body throws `EngineWebRequestException` unless the status is a success.
/// `SendDataAsync` gives the status 0 when no answer came.
class EngineWebRequestHandler : public IWebRequestHandler {
public:
    using IWebRequestHandler::IWebRequestHandler;

    Task<HttpResponse> SendDataAsync(HttpRequest request, HttpHeaders headers = {},
                                     int timeoutInSeconds = kDefaultTimeoutSeconds,
                                     CancellationToken token = {}) override;

    /// Bytes that are no PNG or JPEG give no picture.
    Task<Sprite> GetTextureAsync(std::string url);
    void GetTexture(std::string url, std::function<void(Sprite)> result);

private:
    Task<std::string> ReadBody(HttpRequest request, CancellationToken token) override;
    OperationCancelledException TimedOut() const override;
};

} // namespace Corvanta::VLW::WebRequests
