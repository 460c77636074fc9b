/*
 * Forwards static calls to one shared pair of handlers, which `Init` builds around the borrowed
 * client and `Reset` destroys. Text and raw requests go through the `HttpClientHandler`, pictures
 * through the `EngineWebRequestHandler`. Calls made before `Init` or after `Reset` throw
 * `std::logic_error`.
 */
#include "app/libs/web/WebRequest.h"

namespace Corvanta::VLW::WebRequests {
namespace {

// `Client` must stay the first member: members are initialised in order of declaration, and both
// handlers are built from it.
struct Handlers {
    IHttpClient& Client;
    HttpClientHandler m_WebRequestHandler{Client};
    EngineWebRequestHandler m_EngineWebRequestHandler{Client};
};

std::unique_ptr<Handlers> s_Handlers;

Handlers& Current() {
    if (!s_Handlers)
        throw std::logic_error("A request was made before WebRequest::Init");
    return *s_Handlers;
}

} // namespace

void WebRequest::Init(IHttpClient& client) {
    // A second `Init` replaces the pair: the new handlers are built before the old ones are
    // destroyed.
    s_Handlers.reset(new Handlers{client});
}

void WebRequest::Reset() {
    s_Handlers.reset();
}

IHttpClient& WebRequest::Client() {
    return Current().Client;
}

Task<HttpResponse> WebRequest::SendDataAsync(HttpRequest request, HttpHeaders headers, int timeoutInSeconds,
                                             CancellationToken token) {
    return Current().m_WebRequestHandler.SendDataAsync(std::move(request), std::move(headers),
                                                       timeoutInSeconds, std::move(token));
}

Task<std::string> WebRequest::GetAsync(std::string url, CancellationToken token) {
    return Current().m_WebRequestHandler.GetAsync(std::move(url), std::move(token));
}

Task<std::string> WebRequest::PostAsync(std::string url, std::string data, CancellationToken token,
                                        std::string dataContentType) {
    return Current().m_WebRequestHandler.PostAsync(std::move(url), std::move(data), std::move(token),
                                                   std::move(dataContentType));
}

void WebRequest::Get(std::string url, BodyCallback result) {
    Current().m_WebRequestHandler.Get(std::move(url), std::move(result));
}

void WebRequest::Post(std::string url, std::string data, BodyCallback result, std::string dataContentType) {
    Current().m_WebRequestHandler.Post(std::move(url), std::move(data), std::move(result),
                                       std::move(dataContentType));
}

// This handler throws on an error status, so the body of a 404 page is never decoded as a picture.
Task<Sprite> WebRequest::GetTextureAsync(std::string url) {
    return Current().m_EngineWebRequestHandler.GetTextureAsync(std::move(url));
}

void WebRequest::GetTexture(std::string url, std::function<void(Sprite)> result) {
    Current().m_EngineWebRequestHandler.GetTexture(std::move(url), std::move(result));
}

} // namespace Corvanta::VLW::WebRequests
