/*
 * Signs the player in through the system's browser and then in to the hub with the identity token
 * that comes back. The base class drives both paths: an interactive sign-in opens the consent
 * page, polls the hub for the answer, checks it and exchanges its code, while a silent one builds
 * its credentials from stored tokens. Both end in `SignInToHub`, and the Google and Apple classes
 * supply the requests, storage keys, exceptions and errors. The paths meet in the persistent
 * store, where the interactive one leaves the access and refresh tokens that the silent one needs
 * later. Cancelling and timing out share one cancellation source, which has to be replaced once it
 * is spent.
 */
#include "hub/accounts/login/oauth/OAuthLoginProviders.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/system/Application.h"
#include "hub/accounts/login/JwtPayloadExtractor.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/utils/PersistentDataManager.h"

#include <random>

namespace Corvanta::VLW::Hub::LoginProvider::OAuth {
namespace {

using namespace Corvanta::Exceptions::AppleOAuth;
using namespace VLW::Hub::Exceptions::GoogleOAuth;
using Exceptions::OAuthErrorException;

// Identifies the app in the consent, exchange and refresh requests alike; empty when there is no
// current app.
std::string BundleIdentifier() {
    const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
    return app ? app->Identifier() : "";
}

std::string Stored(const char* key) {
    return PersistentDataManager::GetString(key, "");
}

/// A failure that is no hub error, where the hub's own call or a silent sign-in's refresh failed.
HubError RequestFailure(const std::exception& failure) {
    return {HubErrorType::HttpError, failure.what()};
}

// An exception pointer can be examined only by rethrowing it. The pointer must not be null, and a
// failure that does not derive from `std::exception` is not tested but passes on to the caller.
bool Is(const std::exception_ptr& failure, auto test) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return test(error);
    }
}

// The cast accepts derived types as well as `E` itself, so a caller that tests several types has
// to put a derived one before its base.
template <typename E>
bool IsA(const std::exception_ptr& failure) {
    return Is(failure, [](const std::exception& error) { return dynamic_cast<const E*>(&error) != nullptr; });
}

} // namespace

WebSignInProvider::WebSignInProvider(IGenericLumoraPopupProvider& popups,
                                     ILumoraCloudEnvironmentSettingsProvider& environments, std::string name)
    : m_Popups(popups),
      m_RequestHelper(std::make_unique<OAuthRequestHelper>(environments)),
      m_Name(std::move(name)) {}

// Limited to the editor and the three desktop platforms; a platform not listed here gets false.
bool WebSignInProvider::IsAvailable() {
    switch (DeviceInfo::GetDevicePlatform()) {
    case DevicePlatform::Editor:
    case DevicePlatform::Windows_Standalone:
    case DevicePlatform::MacOS_Standalone:
    case DevicePlatform::Linux_Standalone: return true;
    default: return false;
    }
}

// Builds 32 random hex digits in groups of 8-4-4-4-12, 36 characters with the dashes. It supplies
// the `state` of each sign-in and Apple's nonce. Each thread seeds its own generator once, so
// calls from different threads need no lock.
std::string WebSignInProvider::NewGuid() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        int value = digit(generator);
        if (i == 12)
            value = 4; // A random identifier of version 4.
        else if (i == 16)
            value = 8 | (value & 3);
        // Digit 16 keeps its two low bits under a fixed high bit, so it is one of 8, 9, a or b: a
        // drawn 14 gives 14 & 3 = 2, then 8 | 2 = 10, written as 'a'.
        text += "0123456789abcdef"[value];
    }
    return text;
}

ILumoraPopup* WebSignInProvider::Popup() const {
    return m_Popups.LumoraPopup();
}

void WebSignInProvider::CancelLogin() {
    // There is no source until the first poll. A cancelled source stays cancelled, so a new one
    // takes its place at once for the next sign-in; the running poll still holds the old token and
    // ends through that. The request helper is cancelled in either case.
    if (m_PollCancellation) {
        m_PollCancellation->Cancel();
        m_PollCancellation = std::make_shared<CancellationSource>();
    }
    m_RequestHelper->Cancel();
}

void WebSignInProvider::ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                             OnError onError) {
    SignIn(std::move(args), std::move(onComplete), std::move(onError));
}

void WebSignInProvider::LoginSilently(OnComplete onComplete, OnError onError) {
    SignInSilently(std::move(onComplete), std::move(onError));
}

// Runs in two stages, whose failures are reported differently: one from the browser stage is
// translated by `ErrorFor`, while one from the hub keeps its own error or becomes `HttpError`. One
// callback runs at the end, outside the try blocks, so an exception thrown by a callback is not
// mistaken for a failed sign-in.
Task<> WebSignInProvider::SignIn(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                 OnError onError) {
    OnInteractiveSignInStarted();
    const std::string prefix = m_Name + "OAuthLoginProvider::ContinueWithProvider: ";
    PlayerContinuesWithProviderArgs credentials;
    std::exception_ptr flowFailure;
    try {
        credentials = co_await LoginAsync();
    } catch (...) {
        // The exception is kept whole, since `ErrorFor` picks the hub error by its type.
        flowFailure = std::current_exception();
    }
    if (flowFailure) {
        const HubError error = ErrorFor(flowFailure);
        // Only `LoginProvider_UnknownError` is logged as an exception; any other code goes under
        // the cancelled label, which for Google reads "GoogleLoginCancelled: ".
        const bool isKnown = error.HubErrorCode != HubErrorType::LoginProvider_UnknownError;
        // Called just to reach the exception's text; the result is not used.
        Is(flowFailure, [&](const std::exception& failure) {
            Log::Info((isKnown ? prefix + m_Name + "LoginCancelled: " : prefix + "Exception: ") +
                      failure.what());
            return true;
        });
        Invoke(onError, error);
        co_return;
    }
    Log::Info(prefix + "Signing in to the hub with the " + m_Name + " identity token");
    // The credentials made from the exchange carry only what the provider gave, so the player's
    // choices on the screen have to be copied over before the hub sees them.
    credentials.MarketingOptIn = args.MarketingOptIn;
    credentials.DisplayName = args.DisplayName;
    std::optional<HubError> failure;
    std::optional<HubPlayerProfile> profile;
    try {
        profile = co_await SignInToHub(std::move(credentials), true);
    } catch (const HubErrorException& error) {
        failure = error.HubError;
    } catch (const std::exception& error) {
        Log::Warning(prefix + "the hub's sign-in failed: " + error.what());
        failure = RequestFailure(error);
    }
    if (failure)
        co_return Invoke(onError, *failure);
    m_IsLoggedIn = true;
    Invoke(onComplete, profile);
}

// Needs no browser and no popup. Whatever fails, in the refresh or at the hub, ends in `onError`
// with the hub's own error or an `HttpError`.
Task<> WebSignInProvider::SignInSilently(OnComplete onComplete, OnError onError) {
    std::optional<HubError> failure;
    std::optional<HubPlayerProfile> profile;
    try {
        PlayerContinuesWithProviderArgs record = co_await SilentCredentials();
        try {
            profile = co_await SignInToHub(std::move(record), false);
        } catch (const HubErrorException& error) {
            // Only a hub error from the sign-in itself clears the flag. A failed refresh, or a
            // failure that is no hub error, leaves it as it was, so being offline does not sign
            // out a player who was signed in.
            m_IsLoggedIn = false;
            throw;
        }
    } catch (const HubErrorException& error) {
        Log::Info(fmt::format("{0}OAuthLoginProvider::LoginSilentAsync: Hub Error Exception: [{1}]", m_Name,
                              error.HubError.ToString()));
        failure = error.HubError;
    } catch (const std::exception& error) {
        Log::Warning(m_Name + "OAuthLoginProvider::LoginSilentAsync: " + error.what());
        failure = RequestFailure(error);
    }
    if (failure)
        co_return Invoke(onError, *failure);
    m_IsLoggedIn = true;
    Invoke(onComplete, profile);
}

// Takes the player through the consent page and returns credentials for the hub. Every
// cancellation inside, whether from the popup, from `CancelLogin` or from the timer, arrives at
// the one handler below, which turns it into the provider's own cancelled or time-out exception.
Task<PlayerContinuesWithProviderArgs> WebSignInProvider::LoginAsync() {
    const std::string state = NewGuid();
    try {
        const std::string url = co_await GetConsentUrl(state);
        const auto cancel = [this] { CancelLogin(); };
        // The popup is asked for again at each use and may be null, in which case the sign-in goes
        // on without it. It opens before the browser does, so the player finds a way to cancel on
        // coming back.
        if (ILumoraPopup* popup = Popup())
            popup->Open(OAuthPopups::GetWaitingForLoginProviderConsentPopup(m_Name, cancel, cancel, cancel));
        Application::OpenUrl(url);
        const AppPollsOAuthResponseResult reply = co_await PollForOAuthResponse({.State = state});
        if (ILumoraPopup* popup = Popup())
            popup->Close();
        if (!reply.Success()) {
            // An unsuccessful reply without an error is what the poll still held when its wait was
            // cancelled, so it counts as a cancellation, just as a refusal does.
            if (reply.Error.empty() || reply.Error == "access_denied")
                ThrowCancelled();
            if (reply.Error == "invalid_request")
                ThrowInvalidRequest();
            if (reply.Error == "invalid_client")
                ThrowInvalidClient();
        }
        // The reply must carry the `state` made for this attempt. One with another value answers
        // some other request, so its code is never exchanged.
        if (reply.State != state) {
            if (ILumoraPopup* popup = Popup())
                popup->Open(OAuthPopups::GetAuthenticationFailedPopup());
            ThrowInvalidState();
        }
        PlayerContinuesWithProviderArgs credentials = co_await ExchangeAuthCode(reply.AuthCode);
        if (ILumoraPopup* popup = Popup())
            popup->Close();
        co_return credentials;
    } catch (const OperationCancelledException&) {
        // The timer and the player cancel in the same way, so the time since `m_PollStart` tells
        // them apart. With a timeout of 60 seconds, a cancellation more than 59 seconds after the
        // start is a time-out; the second taken off keeps the timer's own cancellation clear of
        // the strict comparison.
        const bool isTimedOut =
            m_PollStart + TimeSpan::FromSeconds(POLL_OAUTH_RESPONSE_TIMEOUT_IN_SECONDS - 1) < Clock::UtcNow();
        if (!isTimedOut) {
            if (ILumoraPopup* popup = Popup())
                popup->Close();
            ThrowCancelled();
        }
        // Replaces the source that the timer has spent. `PollForOAuthResponse` makes a new one
        // only when there is none, so the next sign-in would otherwise find it cancelled and never
        // poll.
        CancelLogin();
        if (ILumoraPopup* popup = Popup())
            popup->Open(OAuthPopups::GetOAuthRequestTimeoutPopup());
        ThrowPollingTimeout();
    }
    // The `Throw` hooks are plain void functions to the compiler, so this closes the path on which
    // they would return; the hooks in this file all throw.
    throw std::logic_error("unreachable");
}

namespace {
// Not awaited by the poll and not stopped when an answer comes. It shares ownership of the source
// it was given, so it can fire late without touching the source of a newer sign-in.
Task<> CancelAfter(std::shared_ptr<CancellationSource> source, TimeSpan delay) {
    co_await Delay(delay);
    source->Cancel();
}
} // namespace

// Ends with an authorisation code, with the provider's error (a refusal among them), after a minute, or when
// the sign-in is cancelled. A hub error of one poll does not end it. A refusal ends the wait at once: the
// player who turned the consent down is told so, instead of waiting out the minute for a time-out.
Task<AppPollsOAuthResponseResult> WebSignInProvider::PollForOAuthResponse(AppPollsOAuthResponseArgs args) {
    // Set before the timer starts, because `LoginAsync` measures from here to recognise a
    // time-out.
    m_PollStart = Clock::UtcNow();
    if (!m_PollCancellation)
        m_PollCancellation = std::make_shared<CancellationSource>();
    CancelAfter(m_PollCancellation, TimeSpan::FromSeconds(POLL_OAUTH_RESPONSE_TIMEOUT_IN_SECONDS));
    std::optional<AppPollsOAuthResponseResult> last;
    bool hasArrived = false;
    while (!hasArrived && !m_PollCancellation->IsCancellationRequested()) {
        try {
            last = co_await HubAPIManager::AppPollsOAuthResponseAsync(args, m_PollCancellation->Token());
            if (last->Success() || !last->Error.empty()) {
                // The timer still holds the old source. Swapping it here keeps the timer from
                // cancelling the code exchange or a later sign-in.
                m_PollCancellation = std::make_shared<CancellationSource>();
                hasArrived = true;
            }
        } catch (const HubErrorException&) {
        }
        // Spaces the polls, also after a hub error. It runs once more after the final reply, by
        // then on the new source's token, so the timer cannot cut that pause short but
        // `CancelLogin` can.
        co_await Delay(TimeSpan::FromSeconds(POLL_OAUTH_RESPONSE_INTERVAL_IN_SECONDS),
                       m_PollCancellation->Token());
    }
    // No poll was answered before the cancellation; this joins the path of a cancelled request in
    // `LoginAsync`.
    if (!last)
        throw OperationCancelledException();
    co_return *last;
}

GoogleOAuthLoginProvider::GoogleOAuthLoginProvider(IGenericLumoraPopupProvider& popups,
                                                   ILumoraCloudEnvironmentSettingsProvider& environments)
    : WebSignInProvider(popups, environments, "Google") {}

// Answers from the stored user id alone, without a request and without looking at the signed-in
// flag, so it also holds after a restart.
Task<bool> GoogleOAuthLoginProvider::IsAuthenticatedWithProviderAsync() {
    return CompletedTask(!Stored(CurrentGoogleUserIdKey).empty());
}

void GoogleOAuthLoginProvider::Logout() {
    PersistentDataManager::DeleteKey(CurrentGoogleUserIdKey);
    PersistentDataManager::ForceSave();
    m_IsLoggedIn = false;
}

Task<std::string> GoogleOAuthLoginProvider::GetConsentUrl(std::string state) {
    co_return (co_await m_RequestHelper->GetGoogleOAuthUrl({BundleIdentifier(), state})).Url;
}

// Keeps the access and refresh tokens for `SilentCredentials`. The identity token is only handed
// on, and the user id is stored later from the hub's reply.
Task<PlayerContinuesWithProviderArgs> GoogleOAuthLoginProvider::ExchangeAuthCode(std::string authCode) {
    const Values::GoogleOAuthExchangeAuthCodeForTokenResult tokens =
        co_await m_RequestHelper->GoogleOAuthExchangeAuthCodeForToken(
            {std::move(authCode), BundleIdentifier()});
    PersistentDataManager::SetString(OAuthConsts::GOOGLE_OAUTH_ACCESS_TOKEN_KEY, tokens.AccessToken);
    PersistentDataManager::SetString(OAuthConsts::GOOGLE_OAUTH_REFRESH_TOKEN_KEY, tokens.RefreshToken);
    co_return PlayerContinuesWithProviderArgs::CreateForGoogle(
        {.GoogleUserId = "", .GoogleIdToken = tokens.IdToken});
}

Task<std::optional<HubPlayerProfile>>
GoogleOAuthLoginProvider::SignInToHub(PlayerContinuesWithProviderArgs record, bool isInteractive) {
    const PlayerContinuesWithGoogleOAuthResult reply =
        co_await HubAPIManager::PlayerContinuesWithGoogleOAuth(record);
    // A silent sign-in leaves the stored id alone, and so does a reply without one.
    if (isInteractive && reply.GoogleUserId) {
        PersistentDataManager::SetString(CurrentGoogleUserIdKey, *reply.GoogleUserId);
        PersistentDataManager::ForceSave();
    }
    co_return reply.Profile;
}

// Asks for a new identity token every time, unlike Apple's version, which first tries the stored
// one.
Task<PlayerContinuesWithProviderArgs> GoogleOAuthLoginProvider::SilentCredentials() {
    const std::string expiresIn = Stored(OAuthConsts::GOOGLE_OAUTH_EXPIRES_IN_KEY);
    // With no stored lifetime the request carries 0, and a stored "3600" becomes 3600. Text that
    // is no number makes `std::stoi` throw, which `SignInSilently` reports as an `HttpError`.
    const Values::GoogleOAuthRefreshIdTokenResult reply = co_await m_RequestHelper->GoogleOAuthRefreshIdToken(
        {BundleIdentifier(), Stored(OAuthConsts::GOOGLE_OAUTH_ACCESS_TOKEN_KEY),
         Stored(OAuthConsts::GOOGLE_OAUTH_REFRESH_TOKEN_KEY), expiresIn.empty() ? 0 : std::stoi(expiresIn)});
    PlayerContinuesWithProviderArgs record = PlayerContinuesWithProviderArgs::CreateForGoogle({});
    if (reply.Success) {
        PersistentDataManager::SetString(OAuthConsts::GOOGLE_OAUTH_ACCESS_TOKEN_KEY, reply.AccessToken);
        PersistentDataManager::SetString(OAuthConsts::GOOGLE_OAUTH_EXPIRES_IN_KEY,
                                         std::to_string(reply.ExpiresIn));
        PersistentDataManager::SetString(OAuthConsts::GOOGLE_OAUTH_JWT_TOKEN, reply.IdToken);
        record.ContinueWithGoogleArgs = UseCases::ContinueWithGoogleArgs{.GoogleIdToken = reply.IdToken};
    } else {
        // A refused refresh does not throw: the record goes to the hub without Google arguments,
        // and the hub's answer decides the sign-in.
        record.ContinueWithGoogleArgs.reset();
    }
    co_return record;
}

// These hooks let the shared flow raise Google's own exception types, which `ErrorFor` then turns
// into hub errors.
void GoogleOAuthLoginProvider::ThrowCancelled() const {
    throw GoogleLoginCancelledException();
}
void GoogleOAuthLoginProvider::ThrowInvalidRequest() const {
    throw GoogleOAuthInvalidRequestException();
}
void GoogleOAuthLoginProvider::ThrowInvalidClient() const {
    throw GoogleOAuthInvalidClientException();
}
void GoogleOAuthLoginProvider::ThrowInvalidState() const {
    throw GoogleOAuthInvalidStateException();
}
void GoogleOAuthLoginProvider::ThrowPollingTimeout() const {
    throw GoogleOAuthPollingTimeoutException();
}

HubError GoogleOAuthLoginProvider::ErrorFor(const std::exception_ptr& failure) const {
    // The time-out and the wrong state are tested before the general OAuth error, so each keeps
    // its own hub error even if its type derives from the general one.
    if (IsA<GoogleOAuthPollingTimeoutException>(failure))
        return HubError::LoginWithGoogleOAuthPollingTimeoutError();
    if (IsA<GoogleOAuthInvalidStateException>(failure))
        return HubError::LoginWithGoogleOAuthInvalidStateError();
    if (IsA<OAuthErrorException>(failure))
        return HubError::LoginWithGoogleOAuthError();
    if (IsA<GoogleLoginCancelledException>(failure))
        return HubError::LoginWithGoogleCancelled();
    HubError error;
    // Goes through `Is` to get at the exception itself, whose details the unknown error takes.
    Is(failure, [&](const std::exception& e) {
        error = HubError::LoginProviderUnknownError(LoginProviderOption::Google, e);
        return true;
    });
    return error;
}

AppleOAuthLoginProvider::AppleOAuthLoginProvider(IGenericLumoraPopupProvider& popups,
                                                 ILumoraCloudEnvironmentSettingsProvider& environments)
    : WebSignInProvider(popups, environments, "Apple") {}

// The identity token goes with the account: kept, it would sign the next silent sign-in in to this one.
void AppleOAuthLoginProvider::Logout() {
    PersistentDataManager::DeleteKey(CurrentAppleUserIdKey);
    PersistentDataManager::DeleteKey(OAuthConsts::APPLE_OAUTH_JWT_TOKEN);
    PersistentDataManager::ForceSave();
    m_IsLoggedIn = false;
}

// A token kept from an earlier account must not sign the next silent sign-in in to that account.
void AppleOAuthLoginProvider::OnInteractiveSignInStarted() {
    // Runs before the browser opens, so a sign-in that is then abandoned has dropped the token
    // too.
    PersistentDataManager::DeleteKey(OAuthConsts::APPLE_OAUTH_JWT_TOKEN);
}

Task<std::string> AppleOAuthLoginProvider::GetConsentUrl(std::string state) {
    // Made afresh for each consent request and kept in the member, because the code exchange and
    // the hub's sign-in must present the same nonce that this request carried.
    m_Nonce = NewGuid();
    co_return (co_await m_RequestHelper->GetAppleOAuthUrl({BundleIdentifier(), state, m_Nonce})).Url;
}

Task<PlayerContinuesWithProviderArgs> AppleOAuthLoginProvider::ExchangeAuthCode(std::string authCode) {
    const Values::AppleOAuthExchangeAuthCodeForTokenResult tokens =
        co_await m_RequestHelper->AppleOAuthExchangeAuthCodeForToken(
            {std::move(authCode), BundleIdentifier(), m_Nonce});
    // Only these two tokens are stored here. The identity token goes straight to the hub, so the
    // next silent sign-in starts from the refresh token.
    PersistentDataManager::SetString(OAuthConsts::APPLE_OAUTH_ACCESS_TOKEN_KEY, tokens.AccessToken);
    PersistentDataManager::SetString(OAuthConsts::APPLE_OAUTH_REFRESH_TOKEN_KEY, tokens.RefreshToken);
    co_return PlayerContinuesWithProviderArgs::CreateForApple(
        {.AppleUserId = std::nullopt, .AppleIdentityToken = tokens.IdToken, .Nonce = m_Nonce});
}

Task<std::optional<HubPlayerProfile>>
AppleOAuthLoginProvider::SignInToHub(PlayerContinuesWithProviderArgs record, bool isInteractive) {
    const PlayerContinuesWithAppleOAuthResult reply =
        co_await HubAPIManager::PlayerContinuesWithAppleOAuth(record);
    if (isInteractive && reply.AppleUserId) {
        PersistentDataManager::SetString(CurrentAppleUserIdKey, *reply.AppleUserId);
        PersistentDataManager::ForceSave();
    }
    co_return reply.Profile;
}

// Reuses the stored identity token until it expires and asks Apple for a new one only after that.
Task<PlayerContinuesWithProviderArgs> AppleOAuthLoginProvider::SilentCredentials() {
    const std::string idToken = Stored(OAuthConsts::APPLE_OAUTH_JWT_TOKEN);
    // Zero stands for "expired": a token that is missing, unreadable or without a numeric `exp`
    // keeps it, and leads to a refresh instead of an error.
    int64_t expiry = 0;
    if (!idToken.empty()) {
        try {
            const boost::json::object payload = JwtPayloadExtractor::Extract(idToken);
            if (const auto* exp = payload.if_contains("exp"); exp && exp->is_number())
                expiry = exp->to_number<int64_t>();
        } catch (const std::exception&) {
        }
    }
    PlayerContinuesWithProviderArgs record = PlayerContinuesWithProviderArgs::CreateForApple({});
    // `exp` counts seconds from the Unix epoch, and a negative value is raised to 0. A token with
    // 300 seconds left is used as it is; one whose expiry equals the current time is refreshed, as
    // the comparison is strict.
    if (DateTime::UnixEpoch() + TimeSpan::FromSeconds(double(std::max<int64_t>(expiry, 0))) >
        Clock::UtcNow()) {
        record.ContinueWithAppleArgs = VLW::Hub::ContinueWithAppleArgs{.AppleIdentityToken = idToken};
        co_return record;
    }
    const Values::AppleOAuthRefreshTokenResult reply = co_await m_RequestHelper->AppleOAuthRefreshToken(
        {BundleIdentifier(), Stored(OAuthConsts::APPLE_OAUTH_ACCESS_TOKEN_KEY),
         Stored(OAuthConsts::APPLE_OAUTH_REFRESH_TOKEN_KEY)});
    if (reply.Success) {
        PersistentDataManager::SetString(OAuthConsts::APPLE_OAUTH_ACCESS_TOKEN_KEY, reply.AccessToken);
        // Stored so that the next silent sign-in can skip the refresh while this token lasts.
        PersistentDataManager::SetString(OAuthConsts::APPLE_OAUTH_JWT_TOKEN, reply.IdToken);
        record.ContinueWithAppleArgs = VLW::Hub::ContinueWithAppleArgs{.AppleIdentityToken = reply.IdToken};
    } else {
        // As with Google, the hub is still asked, with no Apple arguments in the record.
        record.ContinueWithAppleArgs.reset();
    }
    co_return record;
}

void AppleOAuthLoginProvider::ThrowCancelled() const {
    throw AppleLoginCancelledException();
}
void AppleOAuthLoginProvider::ThrowInvalidRequest() const {
    throw AppleOAuthInvalidRequestException();
}
void AppleOAuthLoginProvider::ThrowInvalidClient() const {
    throw AppleOAuthInvalidClientException();
}
void AppleOAuthLoginProvider::ThrowInvalidState() const {
    throw AppleOAuthInvalidStateException();
}
void AppleOAuthLoginProvider::ThrowPollingTimeout() const {
    throw AppleOAuthPollingTimeoutException();
}

HubError AppleOAuthLoginProvider::ErrorFor(const std::exception_ptr& failure) const {
    // Follows the same order as Google's version: the two specific failures, then the general
    // OAuth error, then cancellation, and the unknown error for what is left.
    if (IsA<AppleOAuthPollingTimeoutException>(failure))
        return HubError::LoginWithAppleOAuthPollingTimeoutError();
    if (IsA<AppleOAuthInvalidStateException>(failure))
        return HubError::LoginWithAppleOAuthInvalidStateError();
    if (IsA<OAuthErrorException>(failure))
        return HubError::LoginWithAppleOAuthError();
    if (IsA<AppleLoginCancelledException>(failure))
        return HubError::LoginWithAppleCancelled();
    HubError error;
    Is(failure, [&](const std::exception& e) {
        error = HubError::LoginProviderUnknownError(LoginProviderOption::Apple, e);
        return true;
    });
    return error;
}

} // namespace Corvanta::VLW::Hub::LoginProvider::OAuth
