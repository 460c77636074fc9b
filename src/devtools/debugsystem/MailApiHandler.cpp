/*
 * Turns a bug report into one JSON POST and hands the outcome to a callback. The constructor vets
 * the server address once, so `SendMail` can attach the key without checking again. `SendMail`
 * takes its body from `BuildBody`, awaits the HTTP client and reduces the response to an optional
 * error text.
 */
#include "devtools/debugsystem/MailApiHandler.h"

#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "core/io/Files.h"
#include "engine/net/Http.h"

#include <regex>

namespace Corvanta::VLW::Debugging {

MailApiHandler::MailApiHandler(SMailSettings mailSettings, IHttpClient& http, std::string serverUrl)
    : m_MailSettings(std::move(mailSettings)), m_Http(http), m_ServerUrl(std::move(serverUrl)) {
    // Checks the member because the parameter has already been moved from.
    if (!IsSafeDestination(m_ServerUrl))
        throw std::invalid_argument("Bug reports go over https, or over http only to this machine");
}

std::string MailApiHandler::BuildBody(const SMailSettings& settings,
                                      const std::vector<std::string>& recipients, std::string_view subject,
                                      std::string_view message, const std::vector<std::string>& files) {
    Json::Array to;
    for (const std::string& address : recipients)
        to.push_back(Json::Object{{"email", address}});
    Json::Array attachments;
    // A file that yields no bytes is left out, and only the last part of a path is sent as the
    // name: logs/a.txt goes as a.txt.
    for (const std::string& file : files)
        if (const auto bytes = Files::ReadIfExists(file))
            attachments.push_back(Json::Object{{"content", Bytes::ToBase64(*bytes)},
                                               {"filename", Files::Path(file).filename().string()}});
    const Json::Object body{
        {"from", Json::Object{{"email", settings.FromAddress}}},
        {"personalizations", Json::Array{Json::Object{{"to", to}, {"subject", subject}}}},
        {"content", Json::Array{Json::Object{{"type", "text/plain"}, {"value", message}}}},
        {"attachments", attachments.empty() ? Json::Value(nullptr) : Json::Value(attachments)}};
    return Json::Serialize(body);
}

bool MailApiHandler::IsSafeDestination(std::string_view serverUrl) {
    // The whole address must match, so a loopback name cannot merely begin a longer host: after
    // the scheme, localhost:8080/x passes and localhost.example.com does not.
    static const std::regex kLoopback(R"(http://(localhost|127(\.\d{1,3}){3}|\[::1\])(:\d+)?(/.*)?)",
                                      std::regex::icase);
    const std::string url(serverUrl);
    return url.starts_with("https://") || std::regex_match(url, kLoopback);
}

// The parameters are values so that the coroutine's own frame holds them across the await.
Task<> MailApiHandler::SendMail(std::vector<std::string> recipients, std::string subject, std::string message,
                                std::vector<std::string> files,
                                std::function<void(std::optional<std::string> error)> onCompleted) {
    HttpRequest request{.Method = "POST",
                        .Url = m_ServerUrl + "/v3/mail/send",
                        .Headers = {},
                        .Body = BuildBody(m_MailSettings, recipients, subject, message, files)};
    request.Headers["Authorization"] = "Bearer " + m_MailSettings.ApiKey;
    request.Headers["Accept"] = "application/json";
    request.Headers["User-Agent"] = "Corvanta bug report";
    request.Headers["Content-Type"] = "application/json";
    const HttpResponse response = co_await m_Http.Send(std::move(request));
    // Stays empty on success. A 401 answer with the body "denied" gives "401 denied", and a
    // failure without a text of its own gets a general one.
    std::optional<std::string> error;
    if (response.Outcome != HttpResponse::OutcomeType::Answered)
        error = response.Error.empty() ? std::string("The server did not answer") : response.Error;
    else if (!response.IsSuccess())
        error = fmt::format("{0} {1}", response.Status, response.Body);
    if (onCompleted)
        onCompleted(std::move(error));
}

} // namespace Corvanta::VLW::Debugging
