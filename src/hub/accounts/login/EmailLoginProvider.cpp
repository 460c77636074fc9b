/*
 * Takes the credentials of an e-mail sign-in, turns away those that can sign nobody in, and sends
 * the rest to the hub: to the code endpoint when a code is present, otherwise to the general
 * provider endpoint. The outcome is gathered in two locals first, then written to `m_IsLoggedIn`
 * and `SignedInEmail`, and only then handed to one of the callbacks.
 */
#include "hub/accounts/login/EmailLoginProvider.h"

#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/login/SignedInEmail.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"

namespace Corvanta::VLW::Hub {
namespace {

HubError AnyOtherFailure() {
    return {HubErrorType::HttpError, ""};
}

} // namespace

EmailLoginProvider::EmailLoginProvider(ILumoraCloudTokenProvider& tokenProvider)
    : StoredTokenSignIn(tokenProvider) {
    Log::Info("EmailLoginProvider: Setup");
}

bool EmailLoginProvider::Available() const {
    return !DeviceInfo::IsCurrentDeviceConsole();
}

void EmailLoginProvider::ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                              OnError onError) {
    // Absent e-mail arguments become empty ones, so the same checks refuse them as refuse a blank
    // address.
    const VLW::Hub::ContinueWithEmailArgs credentials =
        args.ContinueWithEmailArgs.value_or(VLW::Hub::ContinueWithEmailArgs{});
    if (credentials.Email.value_or("").empty()) {
        Log::Info("EmailLoginProvider: ContinueWithProvider: Email is null or empty");
        return Invoke(onError, HubError::InvalidArguments());
    }
    if (credentials.Password.value_or("").empty() && credentials.RemoteLoginCode.value_or("").empty()) {
        Log::Info("EmailLoginProvider: ContinueWithProvider: Both password and remote login code are null or "
                  "empty");
        return Invoke(onError, HubError::InvalidArguments());
    }
    SignIn(std::move(args), std::move(onComplete), std::move(onError));
}

Task<> EmailLoginProvider::SignIn(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                  OnError onError) {
    // `ContinueWithProvider` has found an address in here, so the optional holds a value; a new
    // caller must check that first.
    const VLW::Hub::ContinueWithEmailArgs credentials = *args.ContinueWithEmailArgs;
    std::optional<HubError> failure;
    std::optional<HubPlayerProfile> profile;
    try {
        if (credentials.RemoteLoginCode.value_or("").empty()) {
            profile = co_await HubAPIManager::PlayerContinuesWithProviderAsync(args);
        } else {
            const auto reply = co_await HubAPIManager::PlayerEntersEmailRemoteLoginCodeAsync({
                .Email = *credentials.Email,
                .RemoteLoginCode = *credentials.RemoteLoginCode,
                .DisplayName = args.DisplayName.value_or(""),
                .MarketingOptIn = args.MarketingOptIn && KWS::KWSExtensions::IsNewsOffered(),
                // Nobody has been asked about pushes at a sign-in: a build without them opts in to none.
                .PushNotificationOptIn = KWS::KWSExtensions::IsNewsOffered() &&
                                         LumoraScriptingDefineChecker::ArePushNotificationsEnabled(),
                .Language = PlayerContinuesWithProviderArgs::Language(),
                .DeviceType = PlayerContinuesWithProviderArgs::DeviceType(),
            });
            // A reply without a token counts as a refusal. One with a token but no profile
            // succeeds, and `onComplete` gets an empty optional.
            if (reply.Token.value_or("").empty())
                failure = HubError::InvalidArguments();
            else if (reply.PlayerProfile)
                profile = Lumora::Cloud::Shared::Domain::Values::ToHubPlayerProfile(*reply.PlayerProfile);
        }
    } catch (const HubErrorException& error) {
        failure = error.HubError;
    } catch (const OperationCancelledException&) {
        // Ahead of the catch-all, so that a cancelled request leaves `m_IsLoggedIn` alone and
        // calls neither callback.
        throw;
    } catch (...) {
        failure = AnyOtherFailure();
    }
    // Set before the callbacks, which may ask `IsLoggedIn`. A refused attempt also clears the flag
    // of an earlier success.
    m_IsLoggedIn = !failure;
    if (!failure)
        SignedInEmail::Set(*credentials.Email);
    // Outside the try block, so an exception from a callback is not taken for a failed sign-in and
    // answered with a second callback.
    if (failure)
        Invoke(onError, *failure);
    else
        Invoke(onComplete, profile);
}

} // namespace Corvanta::VLW::Hub
