/*
 * Implements two ways of sending a request over the same client. Every request passes through
 * `Exchange`, which checks the added headers, sets the time-out and turns an expired one into an
 * exception. The shared `GetAsync` and `PostAsync` build the request and leave it to the virtual
 * `ReadBody` to decide which answers count as failures. The callback forms wrap those same tasks
 * in `Deliver`.
 */
#include "app/libs/web/WebRequestHandlers.h"

#include "core/data/Strings.h"

#include <cctype>

namespace Corvanta::VLW::WebRequests {
namespace {

// A name needs at least one character, each a letter, a digit or one of the listed signs. A value
// may be empty, but holds no control character except tab. So the value "1\r\nX-B: 2" is refused
// at its '\r' and cannot start a second header line.
bool IsValidHeader(std::string_view name, std::string_view value) {
    // Taking `unsigned char` keeps bytes above 127 from reaching the `<cctype>` functions as
    // negative numbers.
    const auto fitsName = [](unsigned char c) {
        return std::isalnum(c) || Strings::Contains("!#$%&'*+-.^_`|~", std::string(1, char(c)));
    };
    const auto fitsValue = [](unsigned char c) { return c == '\t' || !std::iscntrl(c); };
    return !name.empty() && std::ranges::all_of(name, fitsName) && std::ranges::all_of(value, fitsValue);
}

} // namespace

// The message is the response's own error text if there is one, otherwise for example "HTTP status
// 404".
EngineWebRequestException::EngineWebRequestException(const HttpResponse& response)
    : std::runtime_error(response.Error.empty() ? fmt::format("HTTP status {0}", response.Status)
                                                : response.Error),
      StatusCode(response.Status),
      ContentsBody(response.Body) {}

// The charset is always appended, so pass the bare type: "application/json" becomes
// "application/json; charset=utf-8".
HttpRequest MakePost(std::string url, std::string body, const std::string& contentType) {
    return {.Method = "POST",
            .Url = std::move(url),
            .Headers = {{"Content-Type", contentType + "; charset=utf-8"}},
            .Body = std::move(body)};
}

Task<std::string> IWebRequestHandler::GetAsync(std::string url, CancellationToken token) {
    return ReadBody({.Url = std::move(url)}, std::move(token));
}

Task<std::string> IWebRequestHandler::PostAsync(std::string url, std::string data, CancellationToken token,
                                                std::string dataContentType) {
    return ReadBody(MakePost(std::move(url), std::move(data), dataContentType), std::move(token));
}

// No token is passed on, so the caller cannot cancel this one request.
void IWebRequestHandler::Get(std::string url, BodyCallback result) {
    Deliver(GetAsync(std::move(url)), std::move(result));
}

void IWebRequestHandler::Post(std::string url, std::string data, BodyCallback result,
                              std::string dataContentType) {
    Deliver(PostAsync(std::move(url), std::move(data), {}, std::move(dataContentType)), std::move(result));
}

Task<HttpResponse> IWebRequestHandler::Exchange(HttpRequest request, HttpHeaders headers,
                                                int timeoutInSeconds, CancellationToken token) {
    for (const auto& [name, value] : headers) {
        // The value stays out of the message: it may be a secret.
        if (!IsValidHeader(name, value))
            throw std::invalid_argument(fmt::format("The header \"{0}\" has an invalid name or value", name));
        // Replaces a header of the same name that the request already holds, such as the
        // "Content-Type" set by `MakePost`.
        request.Headers[name] = value;
    }
    // With 0 or less, a `Timeout` that the caller has already put in the request stays as it is.
    if (timeoutInSeconds > 0)
        request.Timeout = TimeSpan::FromSeconds(timeoutInSeconds);

    HttpResponse response = co_await m_Client.Send(std::move(request), token);
    if (response.Outcome == HttpResponse::OutcomeType::TimedOut)
        throw TimedOut();
    co_return response;
}

// Virtual, so that a handler can give the exception its own message while `Exchange` stays shared.
OperationCancelledException IWebRequestHandler::TimedOut() const {
    return OperationCancelledException();
}

Task<HttpResponse> HttpClientHandler::SendDataAsync(HttpRequest request, HttpHeaders headers,
                                                    int timeoutInSeconds, CancellationToken token) {
    HttpResponse response =
        co_await Exchange(std::move(request), std::move(headers), timeoutInSeconds, token);
    // Time-outs have already been thrown by `Exchange`; what is left to sort out here is a server
    // that gave no answer.
    if (response.Outcome == HttpResponse::OutcomeType::Unreachable)
        throw HttpRequestException(response.Error);
    co_return response;
}

// The 0 means no time-out. The status is not looked at, so the body of an error page is returned
// like any other.
Task<std::string> HttpClientHandler::ReadBody(HttpRequest request, CancellationToken token) {
    co_return (co_await SendDataAsync(std::move(request), {}, 0, token)).Body;
}

// Hands on the task of `Exchange` as it is, so an unreachable server shows up in the response and
// not as an exception.
Task<HttpResponse> EngineWebRequestHandler::SendDataAsync(HttpRequest request, HttpHeaders headers,
                                                          int timeoutInSeconds, CancellationToken token) {
    return Exchange(std::move(request), std::move(headers), timeoutInSeconds, std::move(token));
}

OperationCancelledException EngineWebRequestHandler::TimedOut() const {
    return OperationCancelledException("Request timed out. Task has been cancelled");
}

// `GetAsync` ends in this class's `ReadBody`, so an error status throws before `Sprite::FromFile`
// sees a byte.
Task<Sprite> EngineWebRequestHandler::GetTextureAsync(std::string url) {
    co_return Sprite::FromFile(co_await GetAsync(std::move(url)));
}

void EngineWebRequestHandler::GetTexture(std::string url, std::function<void(Sprite)> result) {
    Deliver(GetTextureAsync(std::move(url)), std::move(result));
}

Task<std::string> EngineWebRequestHandler::ReadBody(HttpRequest request, CancellationToken token) {
    // Calls `Exchange` directly, with no time-out. The check below then covers error statuses and
    // missing answers with one exception type.
    const HttpResponse response = co_await Exchange(std::move(request), {}, 0, token);
    if (!response.IsSuccess())
        throw EngineWebRequestException(response);
    co_return response.Body;
}

} // namespace Corvanta::VLW::WebRequests
