/*
 * Trades the stored hub token for a profile; the flag is set before the one callback runs, and
 * cancellation skips both.
 */
#include "hub/accounts/login/StoredTokenSignIn.h"

#include "hub/core/cloud/HubAPIManager.h"

namespace Corvanta::VLW::Hub {

Task<> StoredTokenSignIn::SignInSilently(ILoginProvider::OnComplete onComplete,
                                         ILoginProvider::OnError onError) {
    std::optional<HubPlayerProfile> profile;
    bool isSignedIn = false;
    try {
        profile = co_await HubAPIManager::LoginWithTokenAsync(m_TokenProvider.Token(), false);
        isSignedIn = true;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (...) {
    }
    // Callbacks run outside the try block, so an exception from one is not taken for a failed
    // sign-in.
    m_IsLoggedIn = isSignedIn;
    if (isSignedIn)
        Invoke(onComplete, profile);
    else
        Invoke(onError, HubError{HubErrorType::HttpError, ""});
}

} // namespace Corvanta::VLW::Hub
