#pragma once

#include "hub/accounts/login/StoredTokenSignIn.h"

namespace Corvanta::VLW::Hub {

/// Signs a device in with a short code that a player signed in elsewhere has claimed. Each sign-in is
/// one poll of the code: unclaimed, it ends with no callback or with no profile, and the caller polls again.
class RemoteLoginProvider : public IRemoteLoginProvider, public StoredTokenSignIn {
public:
    explicit RemoteLoginProvider(ILumoraCloudTokenProvider& tokenProvider);

    bool Available() const override { return true; }
    bool IsLoggedIn() const override { return m_IsLoggedIn; }
    void ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                              OnError onError) override;
    Task<bool> IsAuthenticatedWithProviderAsync() override { return CompletedTask(HasToken()); }
    void LoginSilently(OnComplete onComplete, OnError onError) override {
        SignInSilently(std::move(onComplete), std::move(onError));
    }
    void Logout() override { m_IsLoggedIn = false; }
    void CancelLogin() override {}

private:
    Task<> Poll(std::string code, OnComplete onComplete, OnError onError);
};

} // namespace Corvanta::VLW::Hub
