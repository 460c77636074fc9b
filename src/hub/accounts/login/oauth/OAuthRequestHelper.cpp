/*
 * Posts JSON to the hub's auth site, turns the replies into typed results or exceptions, and fills
 * in the popups of the web sign-in. A request method converts its arguments, takes a token from
 * the current cancellation source and goes through SendRequestAsync to Send, which builds the
 * address and sorts the failures. An error reply's type name goes to ErrorOf, which looks it up in
 * a table of exception factories. The requests share that one source, so a single Cancel reaches
 * all those in flight.
 */
#include "hub/accounts/login/oauth/OAuthRequestHelper.h"

#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/utils/PersistentDataManager.h"

#include <cctype>
#include <functional>

namespace Corvanta::VLW::Hub::LoginProvider::OAuth {
namespace {

using namespace Corvanta::Exceptions::AppleOAuth;
using namespace VLW::Hub::Exceptions::GoogleOAuth;

// Needs an exception with a default constructor; one that takes a message gets a lambda in the
// table instead.
template <typename E>
std::exception_ptr Make() {
    return std::make_exception_ptr(E());
}

// The errors that an error reply may name, in the order they are looked up, by their full names.
const std::array<std::pair<std::string_view, std::function<std::exception_ptr()>>, 11> kErrors = {{
    {"Exceptions.AppleOAuth.AppleOAuthInvalidClientException", Make<AppleOAuthInvalidClientException>},
    {"Exceptions.AppleOAuth.AppleOAuthInvalidRequestException", Make<AppleOAuthInvalidRequestException>},
    {"Exceptions.AppleOAuth.AppleOAuthInvalidStateException", Make<AppleOAuthInvalidStateException>},
    {"Exceptions.AppleOAuth.AppleOAuthPollingTimeoutException", Make<AppleOAuthPollingTimeoutException>},
    {"Exceptions.AppleOAuth.GoogleOAuthPollingTimeoutException", Make<GoogleOAuthPollingTimeoutException>},
    {"VLW.Hub.LoginProvider.OAuth.Exceptions.OAuthErrorException",
     [] { return std::make_exception_ptr(Exceptions::OAuthErrorException("")); }},
    {"VLW.Hub.Exceptions.GoogleOAuth.GoogleOAuthInvalidClientException",
     Make<GoogleOAuthInvalidClientException>},
    {"VLW.Hub.Exceptions.GoogleOAuth.GoogleOAuthInvalidGrantException",
     Make<GoogleOAuthInvalidGrantException>},
    {"VLW.Hub.Exceptions.GoogleOAuth.GoogleOAuthInvalidRequestException",
     Make<GoogleOAuthInvalidRequestException>},
    {"VLW.Hub.Exceptions.GoogleOAuth.GoogleOAuthInvalidStateException",
     Make<GoogleOAuthInvalidStateException>},
    {"VLW.Hub.Exceptions.GoogleOAuth.GoogleOOAuthRedirectUriMismatchException",
     Make<GoogleOOAuthRedirectUriMismatchException>},
}};

// The search resumes after the inserted text, so a replacement that contains the sought text is
// not replaced again. `from` must not be empty: that is found at every position, and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// Percent-encodes what a URI may not hold as it is; reserved characters and escapes stay.
std::string EscapeUriString(std::string_view text) {
    // The percent sign is listed so that escapes already present are not escaped twice: "a b%20c"
    // becomes "a%20b%20c".
    static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&'()*+,;=%";
    std::string escaped;
    // The bytes are read as unsigned because isalnum is undefined for negative values other than
    // EOF. A character of several UTF-8 bytes gets one escape for each byte.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || kAllowed.find(char(c)) != kAllowed.npos)
            escaped += char(c);
        else
            escaped += fmt::format("%{0:02X}", c);
    }
    return escaped;
}

// Brings the site's type name into the table's form:
// "auth.corvanta.Domain.GoogleOAuthInvalidGrantException, Lumora.Cloud" becomes
// "VLW.Hub.Exceptions.GoogleOAuth.GoogleOAuthInvalidGrantException".
std::string MappedTypeName(std::string typeName) {
    return ReplaceAll(ReplaceAll(std::move(typeName), ", Lumora.Cloud", ""),
                      OAuthRequestHelper::kAuthSiteNamespace, "VLW.Hub.Exceptions.GoogleOAuth");
}

} // namespace

void OAuthConsts::ClearAll() {
    // A new token key must also be listed in All, or it survives this loop.
    for (const char* key : All)
        PersistentDataManager::DeleteKey(key);
}

// The base is initialised before the members, so the message is formatted while the arguments are
// still whole; they are moved from only afterwards. The request body is kept in its field but left
// out of the message.
UnhandledOAuthException::UnhandledOAuthException(std::string endpoint, std::string requestBody,
                                                 std::string response)
    : HubException(fmt::format("Error when calling [{0}].\r\nResponse: [{1}]", endpoint, response)),
      Endpoint(std::move(endpoint)),
      RequestBody(std::move(requestBody)),
      Response(std::move(response)) {}

std::exception_ptr OAuthRequestHelper::ErrorOf(std::string_view typeName) {
    // Without this check an empty name would be found inside the first table entry and be reported
    // as that error.
    if (typeName.empty())
        return nullptr;
    const std::string mapped = MappedTypeName(std::string(typeName));
    // The mapped name may be just a part of a full name, and the first entry that contains it
    // wins, so the table's order matters. A name with extra text around it matches nothing.
    for (const auto& [fullName, make] : kErrors)
        if (fullName.find(mapped) != fullName.npos)
            return make();
    return nullptr;
}

std::string OAuthRequestHelper::EndpointUrl(std::string_view name) const {
    // The address is read from the settings for each request, so nothing here goes stale when they
    // change. Exactly one slash is added when the base lacks it.
    std::string base = m_Environments.LumoraCloudEnvironmentSettings().AuthLumoraPlayUrl();
    if (!base.ends_with('/'))
        base += '/';
    return base + std::string(name);
}

void OAuthRequestHelper::Cancel() {
    // The order matters: tokens already handed out belong to the old source, which is cancelled
    // first. The new source then lets later requests start uncancelled.
    m_Cancellation.Cancel();
    m_Cancellation = CancellationSource();
}

Task<std::string> OAuthRequestHelper::Send(std::string endpoint, Json::Value body, CancellationToken token) {
    const std::string url = EndpointUrl(endpoint);
    const std::string json = Json::Serialize(body);
    const HttpResponse response = co_await WebRequest::SendDataAsync(
        MakePost(url, json), {}, WebRequests::kDefaultTimeoutSeconds, std::move(token));
    if (response.IsSuccess())
        co_return response.Body;
    // There is nothing to parse here, so the failure carries the address and the request instead.
    if (response.Body.empty())
        throw UnhandledOAuthException(url, json, response.Body);
    Json::Value error;
    try {
        error = Json::Parse(response.Body);
    } catch (const std::exception&) {
        Log::Error(
            "OAuthRequestHelper::SendRequestAsync: Error parsing JSON exception response for endpoint [" +
            url + "]. \n Response was [" + response.Body + "]");
        // The parser's own exception goes on to the caller, not an OAuth error.
        throw;
    }
    // Valid JSON that is not an object, such as a list, gives an empty name, so it ends in the
    // general error below with the HTTP status.
    const std::string typeName = error.is_object() ? Json::TypeNameOf(error) : "";
    if (const std::exception_ptr known = ErrorOf(typeName))
        std::rethrow_exception(known);
    throw std::runtime_error(
        fmt::format("The sign-in site answered [{0}] with the status {1}", url, response.Status));
}

// The template's body is in this source file, so it can be instantiated implicitly only here.
// Reply fields are matched to the record's members without regard to case.
template <typename Reply>
Task<Reply> OAuthRequestHelper::SendRequestAsync(std::string endpoint, Json::Value body,
                                                 CancellationToken token) {
    const std::string reply = co_await Send(std::move(endpoint), std::move(body), std::move(token));
    co_return Json::Read<Reply>(reply, {.IgnoreCase = true});
}

// The consent address is kept escaped, so that the browser is handed one that it can open as it stands.
Task<Values::GoogleOAuthUrlResult> OAuthRequestHelper::GetGoogleOAuthUrl(Values::GoogleOAuthUrlArgs args) {
    Values::GoogleOAuthUrlResult result = co_await SendRequestAsync<Values::GoogleOAuthUrlResult>(
        Endpoints::GOOGLE_OAUTH_URL, Json::ToValue(args), m_Cancellation.Token());
    result.Url = EscapeUriString(result.Url);
    co_return result;
}

Task<Values::GoogleOAuthExchangeAuthCodeForTokenResult>
OAuthRequestHelper::GoogleOAuthExchangeAuthCodeForToken(
    Values::GoogleOAuthExchangeAuthCodeForTokenArgs args) {
    // This is no coroutine: the arguments are turned into JSON and the token is taken before the
    // task is returned, so a later Cancel covers it.
    return SendRequestAsync<Values::GoogleOAuthExchangeAuthCodeForTokenResult>(
        Endpoints::GOOGLE_OAUTH_EXCHANGE_AUTH_TOKEN, Json::ToValue(args), m_Cancellation.Token());
}

// A reply with Success false is an ordinary result here, not an exception, so the caller has to
// look at the flag.
Task<Values::GoogleOAuthRefreshIdTokenResult>
OAuthRequestHelper::GoogleOAuthRefreshIdToken(Values::GoogleOAuthRefreshIdTokenArgs args) {
    return SendRequestAsync<Values::GoogleOAuthRefreshIdTokenResult>(
        Endpoints::GOOGLE_OAUTH_REFRESH_ID_TOKEN, Json::ToValue(args), m_Cancellation.Token());
}

Task<Values::AppleOAuthUrlResult> OAuthRequestHelper::GetAppleOAuthUrl(Values::AppleOAuthUrlArgs args) {
    Values::AppleOAuthUrlResult result = co_await SendRequestAsync<Values::AppleOAuthUrlResult>(
        Endpoints::APPLE_OAUTH_URL, Json::ToValue(args), m_Cancellation.Token());
    result.Url = EscapeUriString(result.Url);
    co_return result;
}

Task<Values::AppleOAuthExchangeAuthCodeForTokenResult>
OAuthRequestHelper::AppleOAuthExchangeAuthCodeForToken(Values::AppleOAuthExchangeAuthCodeForTokenArgs args) {
    return SendRequestAsync<Values::AppleOAuthExchangeAuthCodeForTokenResult>(
        Endpoints::APPLE_OAUTH_EXCHANGE_AUTH_TOKEN, Json::ToValue(args), m_Cancellation.Token());
}

// As with Google's refresh, Success is handed on unchecked.
Task<Values::AppleOAuthRefreshTokenResult>
OAuthRequestHelper::AppleOAuthRefreshToken(Values::AppleOAuthRefreshTokenArgs args) {
    return SendRequestAsync<Values::AppleOAuthRefreshTokenResult>(
        Endpoints::APPLE_OAUTH_REFRESH_TOKEN, Json::ToValue(args), m_Cancellation.Token());
}

Task<Values::PS4::PS4AppServerConfigResult>
OAuthRequestHelper::GetPS4AppServerConfig(Values::PS4::PS4AppServerConfigArgs args) {
    return SendRequestAsync<Values::PS4::PS4AppServerConfigResult>(
        Endpoints::PS4_APP_SERVER_CONFIG, Json::ToValue(args), m_Cancellation.Token());
}

namespace OAuthPopups {

// The provider's name becomes part of the popup's id as well as a parameter of both texts:
// "Google" gives "WaitingForGoogleOAuthConsentPopup".
LumoraPopupArgs GetWaitingForLoginProviderConsentPopup(const std::string& loginProvider,
                                                       Action onConfirmPressed, Action onCancelPressed,
                                                       Action onClosePressed) {
    LumoraPopupArgs args("WaitingFor" + loginProvider + "OAuthConsentPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/LoginProviderPopups/OAuth/Consent/Title";
    args.BodyTerm = "Lumora/LoginProviderPopups/OAuth/Consent/Body";
    args.TitleParameters = {{"LoginProvider", loginProvider}};
    args.BodyParameters = {{"LoginProvider", loginProvider}};
    args.CancelButtonTerm = "Lumora/Button/Cancel";
    args.OnConfirmButtonPressed = std::move(onConfirmPressed);
    args.OnCancelButtonPressed = std::move(onCancelPressed);
    args.OnCloseButtonPressed = std::move(onClosePressed);
    return args;
}

// The only button given a label is the cancel button, which reads OK; no handlers are set, so a
// caller that must react to the press has to add one.
LumoraPopupArgs GetAuthenticationFailedPopup() {
    LumoraPopupArgs args("OAuthFailedPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/LoginProviderPopups/OAuth/AuthFailed/Title";
    args.BodyTerm = "Lumora/LoginProviderPopups/OAuth/AuthFailed/Body";
    args.CancelButtonTerm = "Lumora/Button/OK";
    return args;
}

LumoraPopupArgs GetOAuthRequestTimeoutPopup() {
    LumoraPopupArgs args("OAuthTimeoutPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/LoginProviderPopups/OAuth/Timeout/Title";
    args.BodyTerm = "Lumora/LoginProviderPopups/OAuth/Timeout/Body";
    args.CancelButtonTerm = "Lumora/Button/OK";
    return args;
}

} // namespace OAuthPopups

} // namespace Corvanta::VLW::Hub::LoginProvider::OAuth
