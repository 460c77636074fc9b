#pragma once

#include "devtools/debugsystem/IMailHandler.h"

namespace Corvanta {
class IHttpClient;
}

namespace Corvanta::VLW::Debugging {

/// The sender and key of the mail-sending API. Both are the developer's settings; neither is ever logged.
struct SMailSettings {
    std::string FromAddress;
    std::string ApiKey;
};

/// Sends bug reports through the server's mail-sending API, `POST /v3/mail/send`. The key travels only over
/// https, or over http to this machine itself.
class MailApiHandler : public IMailHandler {
public:
    MailApiHandler(SMailSettings mailSettings, IHttpClient& http, std::string serverUrl);

    Task<> SendMail(std::vector<std::string> recipients, std::string subject, std::string message,
                    std::vector<std::string> files,
                    std::function<void(std::optional<std::string> error)> onCompleted) override;

    /// The request's JSON: "from", one "personalizations" entry, one text "content" and the "attachments"
    /// that exist, or null.
    static std::string BuildBody(const SMailSettings& settings, const std::vector<std::string>& recipients,
                                 std::string_view subject, std::string_view message,
                                 const std::vector<std::string>& files);

    /// Whether the key may be sent there: https anywhere, http only to loopback.
    static bool IsSafeDestination(std::string_view serverUrl);

private:
    SMailSettings m_MailSettings;
    IHttpClient& m_Http;
    std::string m_ServerUrl;
};

} // namespace Corvanta::VLW::Debugging
