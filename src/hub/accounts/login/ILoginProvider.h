#pragma once

#include "core/async/Task.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/values/HubError.h"

#include <functional>

namespace Corvanta::VLW::Hub {

/// One way of signing in to the hub. The login provider manager holds one for each option.
class ILoginProvider {
public:
    using OnComplete = std::function<void(std::optional<HubPlayerProfile>)>;
    using OnError = std::function<void(HubError)>;

    virtual ~ILoginProvider() = default;

    virtual bool Available() const = 0;
    /// A sign-in through this provider has completed in this run, and no `Logout` followed.
    virtual bool IsLoggedIn() const = 0;
    /// Exactly one callback is called when the attempt ends.
    virtual void ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                                      OnError onError) = 0;
    /// Whether a silent sign-in has credentials to use.
    virtual Task<bool> IsAuthenticatedWithProviderAsync() = 0;
    virtual void LoginSilently(OnComplete onComplete, OnError onError) = 0;
    virtual void Logout() = 0;
    virtual void CancelLogin() = 0;
};

// One slot each, so that the container binds each way of signing in on its own.
class IEmailLoginProvider : public virtual ILoginProvider {};
class IRemoteLoginProvider : public virtual ILoginProvider {};
class IAppleLoginProvider : public virtual ILoginProvider {};
class IGoogleLoginProvider : public virtual ILoginProvider {};
class IFacebookLoginProvider : public virtual ILoginProvider {};
class INintendoLoginProvider : public virtual ILoginProvider {};
class IPS4LoginProvider : public virtual ILoginProvider {};
class IXboxLoginProvider : public virtual ILoginProvider {};
class IAppleOAuthLoginProvider : public virtual ILoginProvider {};
class IGoogleOAuthLoginProvider : public virtual ILoginProvider {};

/// The provider of a way of signing in that this build does not offer: unavailable, and refusing.
class NullLoginProvider : public virtual ILoginProvider {
public:
    bool Available() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    void ContinueWithProvider(PlayerContinuesWithProviderArgs, OnComplete, OnError onError) override {
        Invoke(onError, HubError::UnsupportedPlatform());
    }
    Task<bool> IsAuthenticatedWithProviderAsync() override { return CompletedTask(false); }
    void LoginSilently(OnComplete, OnError onError) override {
        Invoke(onError, HubError::UnsupportedPlatform());
    }
    void Logout() override {}
    void CancelLogin() override {}
};

class NullAppleLoginProvider : public NullLoginProvider, public IAppleLoginProvider {};
class NullFacebookLoginProvider : public NullLoginProvider, public IFacebookLoginProvider {};
class NullGoogleLoginProvider : public NullLoginProvider, public IGoogleLoginProvider {};
class NullNintendoLoginProvider : public NullLoginProvider, public INintendoLoginProvider {};
class NullPS4LoginProvider : public NullLoginProvider, public IPS4LoginProvider {};
class NullXboxLoginProvider : public NullLoginProvider, public IXboxLoginProvider {};
class NullAppleOAuthLoginProvider : public NullLoginProvider, public IAppleOAuthLoginProvider {};
class NullGoogleOAuthLoginProvider : public NullLoginProvider, public IGoogleOAuthLoginProvider {};

/// Where a console's own sign-in would go. It is bound to no slot, and does nothing.
class NintendoLoginProvider {
public:
    void ContinueWithProvider(PlayerContinuesWithProviderArgs, ILoginProvider::OnComplete,
                              ILoginProvider::OnError) {}
    void LoginSilently(ILoginProvider::OnComplete, ILoginProvider::OnError) {}
    Task<bool> IsAuthenticatedWithProviderAsync() { return CompletedTask(false); }
    void CancelLogin() {}
};

#define CORVANTA_LOGIN_EXCEPTION(Name, Message)                                                              \
    class Name : public HubException {                                                                       \
    public:                                                                                                  \
        Name() : HubException(Message) {}                                                                    \
    };

CORVANTA_LOGIN_EXCEPTION(GoogleLoginCancelledException, "User has cancelled logging in with Google")
CORVANTA_LOGIN_EXCEPTION(FacebookLoginCancelledException, "User has cancelled logging in with Facebook")
CORVANTA_LOGIN_EXCEPTION(FacebookNonceMismatchException,
                         "The nonce returned in the Facebook login request does not match the supplied nonce")
CORVANTA_LOGIN_EXCEPTION(AppleLoginCancelledException, "User has cancelled logging in with Apple")
CORVANTA_LOGIN_EXCEPTION(
    AppleStateMismatchException,
    "The returned state does not match the state supplied. The request was not made by this "
    "device, someone may be attempting to log into an account with stolen credentials")
CORVANTA_LOGIN_EXCEPTION(CannotParseToAppleIDCredentialException,
                         "Returned credentials are not of type [IAppleIDCredential]")

#undef CORVANTA_LOGIN_EXCEPTION

class FacebookException : public HubException {
public:
    FacebookException(const std::string& message, OrderedMap<std::string, std::string> errorDictionary)
        : HubException(message), ErrorDictionary(std::move(errorDictionary)) {}

    OrderedMap<std::string, std::string> ErrorDictionary;
};

class FacebookAccountCorrelationException : public HubException {
public:
    using HubException::HubException;
};

} // namespace Corvanta::VLW::Hub
