#pragma once

#include "hub/accounts/login/ILoginProvider.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"

namespace Corvanta::VLW::Hub {

/// What the e-mail and the code providers share: signing in silently with the stored hub token, which a
/// failure keeps (the login provider manager decides what to forget), and the sign-in flag.
class StoredTokenSignIn : public TaskOwner {
protected:
    explicit StoredTokenSignIn(ILumoraCloudTokenProvider& tokenProvider) : m_TokenProvider(tokenProvider) {}

    /// Any failure is `HttpError` with no text.
    Task<> SignInSilently(ILoginProvider::OnComplete onComplete, ILoginProvider::OnError onError);
    bool HasToken() const { return !m_TokenProvider.Token().empty(); }

    ILumoraCloudTokenProvider& m_TokenProvider;
    bool m_IsLoggedIn = false;
};

} // namespace Corvanta::VLW::Hub
