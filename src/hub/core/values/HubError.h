#pragma once

#include "core/data/Strings.h"
#include "hub/core/values/LoginProviderOption.h"
#include "hub/core/values/VellowayHubGame.h"

#include <stdexcept>

namespace Corvanta::VLW::Hub {

/// These travel as their numbers: never reorder them.
BOOST_DEFINE_ENUM_CLASS(HubErrorType, OK, InvalidArguments, InvalidToken, ProfileNotFound, UserNotFound,
                        InvalidPassword, AccountWithProviderAlreadyExists, NetworkError, HttpError,
                        MissingToken, InvalidJson, NotLoggedIntoLumora, ErrorSendingEmail, AlreadyVerified,
                        GroupNotFound, ServerError, DuplicateRequest, UnrecognisedFriendCode,
                        FriendRequestNotFound, PushNotificationsError, GameIdNotFound,
                        ClientVersionNotSupported, NotSupportedOnThisPlatform, LoginProviderNotAvailable,
                        LoginWithApple_UserNotAuthenticated, LoginWithApple_Cancelled,
                        LastLoginMethodNotDefined, AppleIdentityTokenNotValid,
                        LoginWithFacebook_UserNotAuthenticated, LoginWithFacebook_Cancelled,
                        FacebookAuthenticationTokenNotValid, FriendRequestAlreadySent,
                        LoginWithGoogle_UserNotAuthenticated, LoginWithGoogle_Cancelled,
                        GoogleIdTokenNotValid, LoginProvider_UnknownError, FriendRequestAlreadyFriends,
                        GetGameIconError, UserOrGroupNotFound, LoginWithGoogleOAuth_Failed,
                        OAuthResponseNotFound, AutoLoginForbiddenKws, LeaderboardError, PS4IdTokenNotValid,
                        NintendoNsaTokenInvalid, XboxIdTokenNotValid, LoginWithAppleOAuth_Failed)

struct HubError {
    HubErrorType HubErrorCode = HubErrorType::OK;
    std::string ErrorMessage;

    static HubError InvalidArguments() { return {HubErrorType::InvalidArguments, "Invalid Arguments"}; }
    static HubError NotLoggedIntoLumora() {
        return {HubErrorType::NotLoggedIntoLumora, "Not logged into Lumora"};
    }
    static HubError UnsupportedPlatform() {
        return {HubErrorType::NotSupportedOnThisPlatform, "Not supported on this platform"};
    }
    static HubError LoginProviderNotAvailable(LoginProviderOption option) {
        return {HubErrorType::LoginProviderNotAvailable,
                fmt::format("LoginProvider [{0}] not currently available", Corvanta::ToString(option))};
    }
    static HubError LoginWithAppleUserNotAuthenticated() {
        return {HubErrorType::LoginWithApple_UserNotAuthenticated, kNotAuthenticated};
    }
    static HubError LoginWithAppleOAuthError() { return LoginWithAppleUserNotAuthenticated(); }
    static HubError LoginWithAppleCancelled() {
        return {HubErrorType::LoginWithApple_Cancelled, "Sign in with Apple cancelled"};
    }
    static HubError LoginWithFacebookUserNotAuthenticated() {
        return {HubErrorType::LoginWithFacebook_UserNotAuthenticated, kNotAuthenticated};
    }
    static HubError LoginWithFacebookCancelled() {
        return {HubErrorType::LoginWithFacebook_Cancelled, "Sign in with Facebook cancelled"};
    }
    static HubError LoginWithGoogleUserNotAuthenticated() {
        return {HubErrorType::LoginWithGoogle_UserNotAuthenticated, kNotAuthenticated};
    }
    static HubError LoginWithGoogleOAuthError() { return LoginWithGoogleUserNotAuthenticated(); }
    static HubError LoginWithGoogleCancelled() {
        return {HubErrorType::LoginWithGoogle_Cancelled, "Sign in with Google cancelled"};
    }
    /// The failure's own text and where it came from follow the first line.
    static HubError LoginProviderUnknownError(LoginProviderOption option, const std::exception& exception,
                                              std::string_view stackTrace = "") {
        return {HubErrorType::LoginProvider_UnknownError,
                fmt::format("Unknown Error while processing a [{0}] request.]\r\n{1}\r\n{2}",
                            Corvanta::ToString(option), exception.what(), stackTrace)};
    }
    static HubError ErrorGettingGameIcon(VellowayHubGame game) {
        return {HubErrorType::GetGameIconError,
                fmt::format("Error getting the game icon for [{0}]", Corvanta::ToString(game))};
    }
    static HubError LoginWithGoogleOAuthInvalidStateError() {
        return {HubErrorType::LoginWithGoogleOAuth_Failed, kInvalidState};
    }
    static HubError LoginWithGoogleOAuthPollingTimeoutError() {
        return {HubErrorType::LoginWithGoogleOAuth_Failed, "Polling server for Google OAuth timeout reached"};
    }
    static HubError AutoLoginForbiddenKWS() {
        return {HubErrorType::AutoLoginForbiddenKws, "Account unable to Auto Login"};
    }
    static HubError LoginWithAppleOAuthInvalidStateError() {
        return {HubErrorType::LoginWithAppleOAuth_Failed, kInvalidState};
    }
    static HubError LoginWithAppleOAuthPollingTimeoutError() {
        return {HubErrorType::LoginWithAppleOAuth_Failed, "Polling server for Apple OAuth timeout reached"};
    }

    std::string ToString() const { return fmt::format("[{0}] {1}", HubErrorCode, ErrorMessage); }

private:
    static constexpr const char* kNotAuthenticated = "User not authenticated or authentication revoked";
    static constexpr const char* kInvalidState = "Invalid state on authorisation consent";
};

class HubException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HubErrorException : public HubException {
public:
    explicit HubErrorException(Hub::HubError error)
        : HubException(error.ErrorMessage), HubError(std::move(error)) {}

    Hub::HubError HubError;
};

namespace LoginProvider::OAuth::Exceptions {

/// A web sign-in that the sign-in site or its polling refused.
class OAuthErrorException : public HubException {
public:
    using HubException::HubException;
};

} // namespace LoginProvider::OAuth::Exceptions

} // namespace Corvanta::VLW::Hub

namespace Corvanta::Exceptions::AppleOAuth {

#define CORVANTA_OAUTH_EXCEPTION(Name, Message)                                                              \
    class Name : public VLW::Hub::LoginProvider::OAuth::Exceptions::OAuthErrorException {                    \
    public:                                                                                                  \
        Name() : OAuthErrorException(Message) {}                                                             \
    };

CORVANTA_OAUTH_EXCEPTION(AppleOAuthInvalidClientException,
                         "Invalid client id or client secret in the request")
CORVANTA_OAUTH_EXCEPTION(
    AppleOAuthInvalidRequestException,
    "Error in the initial consent request - check the response_type, scopes and redirect_url")
CORVANTA_OAUTH_EXCEPTION(AppleOAuthInvalidStateException,
                         "AppleOAuth state value between args and result do not match")
CORVANTA_OAUTH_EXCEPTION(AppleOAuthPollingTimeoutException, "AppleOAuth timed out whilst polling the server")
CORVANTA_OAUTH_EXCEPTION(GoogleOAuthPollingTimeoutException,
                         "GoogleOAuth timed out whilst polling the server")

#undef CORVANTA_OAUTH_EXCEPTION

} // namespace Corvanta::Exceptions::AppleOAuth
