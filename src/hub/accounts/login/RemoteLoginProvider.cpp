/*
 * Sends one remote login code to the hub and turns the answer into the signed-in flag and at most
 * one callback. `ContinueWithProvider` hands over to `Poll` without awaiting it, so it returns
 * before the outcome is known.
 */
#include "hub/accounts/login/RemoteLoginProvider.h"

#include "hub/core/cloud/HubAPIManager.h"

namespace Corvanta::VLW::Hub {

RemoteLoginProvider::RemoteLoginProvider(ILumoraCloudTokenProvider& tokenProvider)
    : StoredTokenSignIn(tokenProvider) {
    Log::Info("RemoteLoginProvider: Setup");
}

void RemoteLoginProvider::ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                               OnError onError) {
    // Missing arguments or a missing code become an empty code, which is still sent.
    const auto credentials = args.ContinueWithRemoteLoginCodeArgs.value_or(ContinueWithRemoteLoginCodeArgs{});
    Poll(credentials.RemoteLoginCode.value_or(""), std::move(onComplete), std::move(onError));
}

// An unclaimed code is no failure: the service answers "no profile", and the next poll asks again.
Task<> RemoteLoginProvider::Poll(std::string code, OnComplete onComplete, OnError onError) {
    try {
        const auto reply = co_await HubAPIManager::AppPollsRemoteLoginCodeAsync({std::move(code)});
        // The token alone decides the flag: a profile in a reply without a token is dropped, and
        // `onComplete` runs with none.
        m_IsLoggedIn = !reply.Token.empty();
        std::optional<HubPlayerProfile> profile;
        if (m_IsLoggedIn && reply.HubPlayerProfile)
            profile = Lumora::Cloud::Shared::Domain::Values::ToHubPlayerProfile(*reply.HubPlayerProfile);
        Invoke(onComplete, profile);
    } catch (const HubErrorException& error) {
        m_IsLoggedIn = false;
        if (error.HubError.HubErrorCode != HubErrorType::ProfileNotFound)
            Invoke(onError, error.HubError);
    } catch (const OperationCancelledException&) {
        // Cancellation passes on to the task, with neither callback run and the flag left as it
        // was.
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("RemoteLoginProvider: ContinueWithProvider: the poll failed: ") +
                     error.what());
    }
}

} // namespace Corvanta::VLW::Hub
