#include "server/hub/MailApi.h"

#include "core/data/Bytes.h"
#include "core/data/EmailAddress.h"
#include "core/data/Json.h"
#include "core/data/Strings.h"
#include "server/hub/Addresses.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/Outbox.h"

namespace Corvanta::Server {
namespace {

constexpr size_t kMaxBody = 14 << 20, kMaxAttachments = 10 << 20;
constexpr int kMaxRecipients = 10;

/// The file's own name, without the folders that the sender's machine put before it.
std::string FileNameOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

[[noreturn]] void Refuse(std::string_view message) {
    throw Refusal(Status::BadRequest, message);
}

std::string TextAt(const Json::Object& object, std::string_view key, std::string_view what) {
    const auto* value = object.if_contains(key);
    if (!value || !value->is_string())
        Refuse(fmt::format("{0} must be a text", what));
    return std::string(value->as_string());
}

const Json::Object& FirstObjectOf(const Json::Object& body, std::string_view key) {
    const auto* list = body.if_contains(key);
    if (!list || !list->is_array() || list->as_array().empty() || !list->as_array().front().is_object())
        Refuse(fmt::format("\"{0}\" must hold one object", key));
    return list->as_array().front().as_object();
}

struct Posted {
    std::vector<std::string> To;
    std::string Subject, Text, ReplyTo;
    std::vector<Attachment> Files;
};

Posted Read(const std::string& text) {
    const Json::Value parsed = Json::Parse(text);
    if (!parsed.is_object())
        Refuse("The body must be a JSON object");
    const Json::Object& body = parsed.as_object();
    Posted mail;
    const Json::Object& to = FirstObjectOf(body, "personalizations");
    const auto* addresses = to.if_contains("to");
    if (!addresses || !addresses->is_array() || addresses->as_array().empty())
        Refuse("\"personalizations\" must name at least one recipient in \"to\"");
    if (addresses->as_array().size() > size_t(kMaxRecipients))
        Refuse(fmt::format("A mail may have at most {0} recipients", kMaxRecipients));
    for (const Json::Value& address : addresses->as_array()) {
        if (!address.is_object())
            Refuse("Each recipient must be an object with \"email\"");
        std::string email = TextAt(address.as_object(), "email", "A recipient's \"email\"");
        // As the hub's own addresses are: nothing that a header or the envelope would read otherwise.
        if (!IsValidEmailAddress(email) || Addresses::Canonical(email).empty())
            Refuse("Not an address that mail can be sent to: " + email);
        mail.To.push_back(std::move(email));
    }
    mail.Subject = TextAt(to, "subject", "The subject");
    if (mail.Subject.find_first_of("\r\n") != std::string::npos)
        Refuse("The subject must be one line");
    mail.Text = TextAt(FirstObjectOf(body, "content"), "value", "The content's \"value\"");
    // The sender may only be answered: the mail goes out from the server's own address.
    if (const auto* from = body.if_contains("from"); from && from->is_object())
        if (const auto* email = from->as_object().if_contains("email");
            email && email->is_string() && IsValidEmailAddress(email->as_string()) &&
            !Addresses::Canonical(email->as_string()).empty())
            mail.ReplyTo = std::string(email->as_string());

    size_t total = 0;
    if (const auto* files = body.if_contains("attachments"); files && !files->is_null()) {
        if (!files->is_array())
            Refuse("\"attachments\" must be a list or null");
        for (const Json::Value& file : files->as_array()) {
            if (!file.is_object())
                Refuse("Each attachment must be an object with \"content\" and \"filename\"");
            const std::string name =
                FileNameOf(TextAt(file.as_object(), "filename", "An attachment's \"filename\""));
            if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, [](char c) {
                    return static_cast<unsigned char>(c) < 0x20 || c == '"';
                }))
                Refuse("An attachment needs a plain file name");
            std::optional<std::string> bytes =
                Bytes::TryFromBase64(TextAt(file.as_object(), "content", "An attachment's \"content\""));
            if (!bytes)
                Refuse("An attachment's content must be Base64: " + name);
            total += bytes->size();
            if (total > kMaxAttachments)
                Refuse("The attachments are over 10 MB");
            mail.Files.push_back({name, std::move(*bytes)});
        }
    }
    return mail;
}

bool IsAuthorised(const Request& request, const std::string& apiKey) {
    const std::string header = request.Header("authorization");
    constexpr std::string_view kScheme = "Bearer ";
    return header.starts_with(kScheme) &&
           Bytes::SecretsEqual(std::string_view(header).substr(kScheme.size()), apiKey);
}

} // namespace

void AddMailApiRoutes(Router& router, Database& database, std::string apiKey) {
    if (apiKey.empty())
        return;
    router.AllowLargeBody("/v3/mail/send",
                          {kMaxBody, [apiKey](const Request& request) -> std::optional<Response> {
                               if (IsAuthorised(request, apiKey))
                                   return std::nullopt;
                               return Response::Error(Status::Unauthorized,
                                                      "This needs the mail key as a Bearer token");
                           }});
    router.Add("POST", "/v3/mail/send", [&database, apiKey](const Request& request) {
        if (!IsAuthorised(request, apiKey))
            throw Refusal(Status::Unauthorized, "This needs the mail key as a Bearer token");
        Posted mail = Read(request.Body);
        Outbox(database).Add(mail.To, mail.Subject, mail.Text, mail.ReplyTo, mail.Files);
        return Response{Status::Accepted, "{}"};
    });
}

} // namespace Corvanta::Server
