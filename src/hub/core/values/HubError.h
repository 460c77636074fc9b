#pragma once

#include "core/data/Strings.h"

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

    std::string ToString() const { return fmt::format("[{0}] {1}", HubErrorCode, ErrorMessage); }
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

} // namespace Corvanta::VLW::Hub
