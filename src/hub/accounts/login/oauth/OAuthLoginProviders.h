#pragma once

#include "hub/accounts/login/ILoginProvider.h"
#include "hub/accounts/login/oauth/OAuthRequestHelper.h"

#include <memory>

namespace Corvanta::VLW::Hub {

class IGenericLumoraPopupProvider;

namespace LoginProvider::OAuth {

/// What the two web sign-ins share: the consent popup while the player signs in in the browser, polling
/// the hub for the provider's answer, a time-out after a minute, and the reports of failures. A subclass
/// asks the auth site for its consent address, exchanges the answer's code and signs in to the hub.
class WebSignInProvider : public virtual ILoginProvider, public TaskOwner {
public:
    static constexpr int POLL_OAUTH_RESPONSE_INTERVAL_IN_SECONDS = 2;
    static constexpr int POLL_OAUTH_RESPONSE_TIMEOUT_IN_SECONDS = 60;

    /// Unavailable in this build: the login provider manager offers neither web sign-in.
    bool Available() const override { return false; }
    bool IsLoggedIn() const override { return m_IsLoggedIn; }
    void ContinueWithProvider(PlayerContinuesWithProviderArgs args, OnComplete onComplete,
                              OnError onError) override;
    void LoginSilently(OnComplete onComplete, OnError onError) override;
    void CancelLogin() override;

    /// A new random identifier in its 36-character text form, lower case.
    static std::string NewGuid();

protected:
    WebSignInProvider(IGenericLumoraPopupProvider& popups,
                      ILumoraCloudEnvironmentSettingsProvider& environments, std::string name);

    /// The desktops and the editor; nothing asks for it while the provider is unavailable.
    static bool IsAvailable();

    /// The consent address for this sign-in; the state goes with it.
    virtual Task<std::string> GetConsentUrl(std::string state) = 0;
    /// The provider's tokens for the answer's code, kept; gives the credentials for the hub.
    virtual Task<PlayerContinuesWithProviderArgs> ExchangeAuthCode(std::string authCode) = 0;
    /// The hub's sign-in with the credentials; gives the profile. An interactive one keeps the provider's
    /// user id.
    virtual Task<std::optional<HubPlayerProfile>> SignInToHub(PlayerContinuesWithProviderArgs record,
                                                              bool isInteractive) = 0;
    /// The credentials for a silent sign-in, refreshed as needed; none when there are none to send.
    virtual Task<PlayerContinuesWithProviderArgs> SilentCredentials() = 0;
    /// Called at the start of every interactive sign-in.
    virtual void OnInteractiveSignInStarted() {}

    virtual void ThrowCancelled() const = 0;
    virtual void ThrowInvalidRequest() const = 0;
    virtual void ThrowInvalidClient() const = 0;
    virtual void ThrowInvalidState() const = 0;
    virtual void ThrowPollingTimeout() const = 0;
    /// The hub error that the player is told of for a failure of the web flow.
    virtual HubError ErrorFor(const std::exception_ptr& failure) const = 0;

    ILumoraPopup* Popup() const;

    IGenericLumoraPopupProvider& m_Popups;
    std::unique_ptr<IOAuthRequestHelper> m_RequestHelper;
    bool m_IsLoggedIn = false;

private:
    Task<> SignIn(PlayerContinuesWithProviderArgs args, OnComplete onComplete, OnError onError);
    Task<> SignInSilently(OnComplete onComplete, OnError onError);
    Task<PlayerContinuesWithProviderArgs> LoginAsync();
    Task<AppPollsOAuthResponseResult> PollForOAuthResponse(AppPollsOAuthResponseArgs args);

    std::string m_Name;
    std::shared_ptr<CancellationSource> m_PollCancellation;
    DateTime m_PollStart;
};

/// Signs in with a Google account through the browser.
class GoogleOAuthLoginProvider : public WebSignInProvider, public IGoogleOAuthLoginProvider {
public:
    static constexpr const char* CurrentGoogleUserIdKey = "CurrentGoogleUserId";

    GoogleOAuthLoginProvider(IGenericLumoraPopupProvider& popups,
                             ILumoraCloudEnvironmentSettingsProvider& environments);

    Task<bool> IsAuthenticatedWithProviderAsync() override;
    void Logout() override;

protected:
    Task<std::string> GetConsentUrl(std::string state) override;
    Task<PlayerContinuesWithProviderArgs> ExchangeAuthCode(std::string authCode) override;
    Task<std::optional<HubPlayerProfile>> SignInToHub(PlayerContinuesWithProviderArgs record,
                                                      bool isInteractive) override;
    Task<PlayerContinuesWithProviderArgs> SilentCredentials() override;
    void ThrowCancelled() const override;
    void ThrowInvalidRequest() const override;
    void ThrowInvalidClient() const override;
    void ThrowInvalidState() const override;
    void ThrowPollingTimeout() const override;
    HubError ErrorFor(const std::exception_ptr& failure) const override;
};

/// Signs in with an Apple account through the browser. The nonce of each sign-in goes to the auth site
/// with the consent and the exchange, and to the hub.
class AppleOAuthLoginProvider : public WebSignInProvider, public IAppleOAuthLoginProvider {
public:
    static constexpr const char* CurrentAppleUserIdKey = "CurrentAppleUserId";

    AppleOAuthLoginProvider(IGenericLumoraPopupProvider& popups,
                            ILumoraCloudEnvironmentSettingsProvider& environments);

    Task<bool> IsAuthenticatedWithProviderAsync() override { return CompletedTask(true); }
    /// Also forgets the identity token, so that the next silent sign-in cannot enter this account.
    void Logout() override;

protected:
    Task<std::string> GetConsentUrl(std::string state) override;
    Task<PlayerContinuesWithProviderArgs> ExchangeAuthCode(std::string authCode) override;
    Task<std::optional<HubPlayerProfile>> SignInToHub(PlayerContinuesWithProviderArgs record,
                                                      bool isInteractive) override;
    Task<PlayerContinuesWithProviderArgs> SilentCredentials() override;
    void OnInteractiveSignInStarted() override;
    void ThrowCancelled() const override;
    void ThrowInvalidRequest() const override;
    void ThrowInvalidClient() const override;
    void ThrowInvalidState() const override;
    void ThrowPollingTimeout() const override;
    HubError ErrorFor(const std::exception_ptr& failure) const override;

private:
    std::string m_Nonce;
};

} // namespace LoginProvider::OAuth

using LoginProvider::OAuth::AppleOAuthLoginProvider;
using LoginProvider::OAuth::GoogleOAuthLoginProvider;

} // namespace Corvanta::VLW::Hub
