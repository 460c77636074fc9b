#pragma once

#include "core/async/Cancellation.h"
#include "core/async/Task.h"
#include "core/data/Json.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/values/HubError.h"

#include <array>
#include <string>

namespace Corvanta::VLW::Hub {
class ILumoraCloudEnvironmentSettingsProvider;
}

// The web sign-in: the client of the hub's auth site, which builds a provider's consent address, exchanges
// the answer's code for the provider's tokens and refreshes them.

namespace Corvanta::VLW::Hub::LoginProvider::OAuth {

/// Where the providers keep their tokens. They are secrets: each lives in its own owner-only file beside
/// the hub's store, as the hub token does, and the hub's logout erases them all.
struct OAuthConsts {
    static constexpr const char* GOOGLE_OAUTH_JWT_TOKEN = "GOOGLE_OAUTH_JWT_TOKEN";
    static constexpr const char* GOOGLE_OAUTH_ACCESS_TOKEN_KEY = "GOOGLE_OAUTH_ACCESS_TOKEN_KEY";
    static constexpr const char* GOOGLE_OAUTH_REFRESH_TOKEN_KEY = "GOOGLE_OAUTH_REFRESH_TOKEN_KEY";
    static constexpr const char* GOOGLE_OAUTH_EXPIRES_IN_KEY = "GOOGLE_OAUTH_EXPIRES_IN_KEY";
    static constexpr const char* APPLE_OAUTH_JWT_TOKEN = "APPLE_OAUTH_JWT_TOKEN";
    static constexpr const char* APPLE_OAUTH_ACCESS_TOKEN_KEY = "APPLE_OAUTH_ACCESS_TOKEN_KEY";
    static constexpr const char* APPLE_OAUTH_REFRESH_TOKEN_KEY = "APPLE_OAUTH_REFRESH_TOKEN_KEY";
    static constexpr const char* APPLE_OAUTH_EXPIRES_IN_KEY = "APPLE_OAUTH_EXPIRES_IN_KEY";

    static constexpr std::array<const char*, 8> All = {
        GOOGLE_OAUTH_JWT_TOKEN,        GOOGLE_OAUTH_ACCESS_TOKEN_KEY, GOOGLE_OAUTH_REFRESH_TOKEN_KEY,
        GOOGLE_OAUTH_EXPIRES_IN_KEY,   APPLE_OAUTH_JWT_TOKEN,         APPLE_OAUTH_ACCESS_TOKEN_KEY,
        APPLE_OAUTH_REFRESH_TOKEN_KEY, APPLE_OAUTH_EXPIRES_IN_KEY};

    /// Erases every provider's tokens.
    static void ClearAll();
};

namespace Values {

struct GoogleOAuthUrlArgs {
    std::string BundleIdentifier, State;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthUrlArgs, (), (BundleIdentifier, State))

/// The address as a URI may hold it: what a URI does not allow is percent-encoded.
struct GoogleOAuthUrlResult {
    std::string Url;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthUrlResult, (), (Url))

struct GoogleOAuthExchangeAuthCodeForTokenArgs {
    std::string AuthCode, BundleIdentifier;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthExchangeAuthCodeForTokenArgs, (), (AuthCode, BundleIdentifier))

struct GoogleOAuthExchangeAuthCodeForTokenResult {
    std::string AccessToken;
    int ExpiresIn = 0;
    std::string RefreshToken, Scope, TokenType, IdToken;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthExchangeAuthCodeForTokenResult, (),
                      (AccessToken, ExpiresIn, RefreshToken, Scope, TokenType, IdToken))

struct GoogleOAuthRefreshIdTokenArgs {
    std::string BundleIdentifier, AccessToken, RefreshToken;
    int ExpiresIn = 0;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthRefreshIdTokenArgs, (),
                      (BundleIdentifier, AccessToken, RefreshToken, ExpiresIn))

struct GoogleOAuthRefreshIdTokenResult {
    bool Success = false;
    std::string AccessToken;
    int ExpiresIn = 0;
    std::string IdToken;
};
BOOST_DESCRIBE_STRUCT(GoogleOAuthRefreshIdTokenResult, (), (Success, AccessToken, ExpiresIn, IdToken))

struct AppleOAuthUrlArgs {
    std::string BundleIdentifier, State, Nonce;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthUrlArgs, (), (BundleIdentifier, State, Nonce))

struct AppleOAuthUrlResult {
    std::string Url;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthUrlResult, (), (Url))

struct AppleOAuthExchangeAuthCodeForTokenArgs {
    std::string AuthCode, BundleIdentifier, Nonce;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthExchangeAuthCodeForTokenArgs, (), (AuthCode, BundleIdentifier, Nonce))

struct AppleOAuthExchangeAuthCodeForTokenResult {
    std::string AccessToken, RefreshToken, Scope, TokenType, IdToken;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthExchangeAuthCodeForTokenResult, (),
                      (AccessToken, RefreshToken, Scope, TokenType, IdToken))

struct AppleOAuthRefreshTokenArgs {
    std::string BundleIdentifier, AccessToken, RefreshToken;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthRefreshTokenArgs, (), (BundleIdentifier, AccessToken, RefreshToken))

struct AppleOAuthRefreshTokenResult {
    bool Success = false;
    std::string AccessToken, IdToken;
};
BOOST_DESCRIBE_STRUCT(AppleOAuthRefreshTokenResult, (), (Success, AccessToken, IdToken))

namespace PS4 {
struct PS4AppServerConfigArgs {
    std::string BundleIdentifier;
};
BOOST_DESCRIBE_STRUCT(PS4AppServerConfigArgs, (), (BundleIdentifier))

struct PS4AppServerConfigResult {
    std::string ClientId, ClientSecret, IdTokenScope;
};
BOOST_DESCRIBE_STRUCT(PS4AppServerConfigResult, (), (ClientId, ClientSecret, IdTokenScope))
} // namespace PS4

} // namespace Values

/// An error reply of the auth site that names no error this app knows.
class UnhandledOAuthException : public HubException {
public:
    UnhandledOAuthException(std::string endpoint, std::string requestBody, std::string response);

    std::string Endpoint, RequestBody, Response;
};

/// The client of the auth site. Every call is a POST of the request record's JSON; an error reply becomes
/// the OAuth error that it names. `Cancel` ends every call in flight with a cancellation. The site takes
/// nothing but POSTs, and the browser's answer reaches the app through the hub's poll, so there is neither a
/// choice of method nor a local callback to open an address and wait on.
class IOAuthRequestHelper {
public:
    virtual ~IOAuthRequestHelper() = default;

    /// Empty: the answer reaches the app through the hub's poll, not through a callback of its own.
    virtual std::string RedirectUrl() const { return ""; }
    virtual void Cancel() = 0;
    virtual Task<Values::GoogleOAuthUrlResult> GetGoogleOAuthUrl(Values::GoogleOAuthUrlArgs args) = 0;
    virtual Task<Values::GoogleOAuthExchangeAuthCodeForTokenResult>
    GoogleOAuthExchangeAuthCodeForToken(Values::GoogleOAuthExchangeAuthCodeForTokenArgs args) = 0;
    virtual Task<Values::GoogleOAuthRefreshIdTokenResult>
    GoogleOAuthRefreshIdToken(Values::GoogleOAuthRefreshIdTokenArgs args) = 0;
    virtual Task<Values::AppleOAuthUrlResult> GetAppleOAuthUrl(Values::AppleOAuthUrlArgs args) = 0;
    virtual Task<Values::AppleOAuthExchangeAuthCodeForTokenResult>
    AppleOAuthExchangeAuthCodeForToken(Values::AppleOAuthExchangeAuthCodeForTokenArgs args) = 0;
    virtual Task<Values::AppleOAuthRefreshTokenResult>
    AppleOAuthRefreshToken(Values::AppleOAuthRefreshTokenArgs args) = 0;
    virtual Task<Values::PS4::PS4AppServerConfigResult>
    GetPS4AppServerConfig(Values::PS4::PS4AppServerConfigArgs args) = 0;
};

class OAuthRequestHelper : public IOAuthRequestHelper, public TaskOwner {
public:
    struct Endpoints {
        static constexpr const char* GOOGLE_OAUTH_URL = "GetGoogleOAuthUrl";
        static constexpr const char* GOOGLE_OAUTH_EXCHANGE_AUTH_TOKEN = "ExchangeGoogleAuthToken";
        static constexpr const char* GOOGLE_OAUTH_REFRESH_ID_TOKEN = "RefreshGoogleIdToken";
        static constexpr const char* APPLE_OAUTH_URL = "GetAppleOAuthUrl";
        static constexpr const char* APPLE_OAUTH_EXCHANGE_AUTH_TOKEN = "ExchangeAppleAuthToken";
        static constexpr const char* APPLE_OAUTH_REFRESH_TOKEN = "RefreshAppleToken";
        static constexpr const char* PS4_APP_SERVER_CONFIG = "GetPS4AppServerConfig";
    };
    /// How the auth site names its own errors' namespace in "$type".
    static constexpr std::string_view kAuthSiteNamespace = "auth.corvanta.Domain";

    explicit OAuthRequestHelper(ILumoraCloudEnvironmentSettingsProvider& environments)
        : m_Environments(environments) {}

    void Cancel() override;
    Task<Values::GoogleOAuthUrlResult> GetGoogleOAuthUrl(Values::GoogleOAuthUrlArgs args) override;
    Task<Values::GoogleOAuthExchangeAuthCodeForTokenResult>
    GoogleOAuthExchangeAuthCodeForToken(Values::GoogleOAuthExchangeAuthCodeForTokenArgs args) override;
    Task<Values::GoogleOAuthRefreshIdTokenResult>
    GoogleOAuthRefreshIdToken(Values::GoogleOAuthRefreshIdTokenArgs args) override;
    Task<Values::AppleOAuthUrlResult> GetAppleOAuthUrl(Values::AppleOAuthUrlArgs args) override;
    Task<Values::AppleOAuthExchangeAuthCodeForTokenResult>
    AppleOAuthExchangeAuthCodeForToken(Values::AppleOAuthExchangeAuthCodeForTokenArgs args) override;
    Task<Values::AppleOAuthRefreshTokenResult>
    AppleOAuthRefreshToken(Values::AppleOAuthRefreshTokenArgs args) override;
    Task<Values::PS4::PS4AppServerConfigResult>
    GetPS4AppServerConfig(Values::PS4::PS4AppServerConfigArgs args) override;

    /// The reply's JSON read as `Reply`; an error reply fails as described above.
    template <typename Reply>
    Task<Reply> SendRequestAsync(std::string endpoint, Json::Value body, CancellationToken token);

    /// The error that an auth site's error reply names; null when it names none of them.
    static std::exception_ptr ErrorOf(std::string_view typeName);

private:
    std::string EndpointUrl(std::string_view name) const;
    Task<std::string> Send(std::string endpoint, Json::Value body, CancellationToken token);

    ILumoraCloudEnvironmentSettingsProvider& m_Environments;
    CancellationSource m_Cancellation;
};

/// The three popups of the web sign-in.
namespace OAuthPopups {
LumoraPopupArgs GetWaitingForLoginProviderConsentPopup(const std::string& loginProvider,
                                                       Action onConfirmPressed, Action onCancelPressed,
                                                       Action onClosePressed);
LumoraPopupArgs GetAuthenticationFailedPopup();
LumoraPopupArgs GetOAuthRequestTimeoutPopup();
} // namespace OAuthPopups

} // namespace Corvanta::VLW::Hub::LoginProvider::OAuth

namespace Corvanta::VLW::Hub::Exceptions::GoogleOAuth {

#define CORVANTA_GOOGLE_OAUTH_EXCEPTION(Name, Message)                                                       \
    class Name : public LoginProvider::OAuth::Exceptions::OAuthErrorException {                              \
    public:                                                                                                  \
        Name() : OAuthErrorException(Message) {}                                                             \
    };

CORVANTA_GOOGLE_OAUTH_EXCEPTION(GoogleOAuthInvalidClientException,
                                "Invalid client id or client secret in the request")
CORVANTA_GOOGLE_OAUTH_EXCEPTION(
    GoogleOAuthInvalidGrantException,
    "Something is invalid with the request, could be the client id, secret, uri redirect or grant type")
CORVANTA_GOOGLE_OAUTH_EXCEPTION(
    GoogleOAuthInvalidRequestException,
    "Error in the initial consent request - check the response_type, scopes and redirect_url")
CORVANTA_GOOGLE_OAUTH_EXCEPTION(GoogleOAuthInvalidStateException,
                                "GoogleOAuth state value between args and result do not match")
CORVANTA_GOOGLE_OAUTH_EXCEPTION(
    GoogleOOAuthRedirectUriMismatchException,
    "Error with the redirect_url, check OAuthRequestHelper CallbackServer RedirectUrl")

#undef CORVANTA_GOOGLE_OAUTH_EXCEPTION

} // namespace Corvanta::VLW::Hub::Exceptions::GoogleOAuth
