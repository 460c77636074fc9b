#pragma once

#include "hub/accounts/login/StoredTokenSignIn.h"

namespace Corvanta::VLW::Hub {

/// Signs in with an e-mail address and a password or a mailed code, and silently with the stored token.
/// A refusal by the service reaches the caller as the service's own error; any other failure as
/// `HttpError` with no text.
class EmailLoginProvider : public IEmailLoginProvider, public StoredTokenSignIn {
public:
    explicit EmailLoginProvider(ILumoraCloudTokenProvider& tokenProvider);

    bool Available() const override;
    bool IsLoggedIn() const override { return m_IsLoggedIn; }
    /// A code wins over a password; arguments that can sign nobody in leave `IsLoggedIn` as it was.
    void ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                              OnError onError) override;
    Task<bool> IsAuthenticatedWithProviderAsync() override {
        return CompletedTask(!m_TokenProvider.Token().empty());
    }
    /// A failure keeps the stored token: the manager decides what to forget.
    void LoginSilently(OnComplete onComplete, OnError onError) override {
        SignInSilently(std::move(onComplete), std::move(onError));
    }
    void Logout() override { m_IsLoggedIn = false; }
    void CancelLogin() override {}

private:
    Task<> SignIn(PlayerContinuesWithProviderArgs args, OnComplete onComplete, OnError onError);
};

} // namespace Corvanta::VLW::Hub
