#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/accounts/login/ILoginProvider.h"
#include "hub/accounts/login/ILoginProviderManager.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::InternetReachability {
class IInternetStatus;
}
namespace Corvanta::Lumora::Analytics {
class ILumoraAnalytics;
}
namespace Corvanta::Lumora::Infrastructure::Cloud {
class ILumoraCloudTokenProvider;
}

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::Cloud::ILumoraCloudTokenProvider;
using VLW::InternetReachability::IInternetStatus;

/// The one way in and out of the hub's accounts. It holds a provider for each way of signing in that this
/// device offers, routes a sign-in to the right one, remembers the option used last (for the silent sign-in
/// at the next start) and signs out of every provider at once. A sign-in from a screen always goes on
/// through the age gate, which routes the player to the profile screens.
///
/// The option is stored by name under `CurrentLoginProviderOptionKey`, behind one cache that every instance
/// shares; the providers' signed-in flags live only in memory.
class LoginProviderManager : public ILoginProviderManager, public TaskOwner {
public:
    static constexpr const char* CurrentLoginProviderOptionKey = "CurrentLoginProviderOptionKey";

    /// The slots in the order in which the hub's container hands them over.
    LoginProviderManager(Lumora::Analytics::ILumoraAnalytics& analytics,
                         ILumoraCloudTokenProvider& tokenProvider, IAppleLoginProvider& apple,
                         IAppleOAuthLoginProvider& appleOAuth, IEmailLoginProvider& email,
                         IFacebookLoginProvider& facebook, IGoogleLoginProvider& google,
                         IGoogleOAuthLoginProvider& googleOAuth, INintendoLoginProvider& nintendo,
                         IPS4LoginProvider& ps4, IRemoteLoginProvider& remoteLogin, IXboxLoginProvider& xbox,
                         IInternetStatus* internetStatus = nullptr);
    /// The run is over: the next one reads the stored option afresh.
    ~LoginProviderManager() override;

    void Initialise(HubViewManager& hubViewManager) override { m_HubViewManager = &hubViewManager; }

    bool IsLoggedIn() const override;
    LoginProviderOption CurrentLoginProviderOption() const override;
    bool IsLoginProviderOptionAvailable(LoginProviderOption option) const override;

    void ContinueWithProvider(PlayerContinuesWithProviderArgs args, IFullscreenSpinner* spinnerFromProvider,
                              ProfileCallback onComplete, ErrorCallback onError) override;
    void LoginSilently(ProfileCallback onComplete, ErrorCallback onError) override;
    void Logout(Action onComplete, ErrorCallback onError) override;

    /// In registration order.
    std::vector<LoginProviderOption> RegisteredOptions() const { return m_LoginProviders.Keys(); }

    /// Names match exactly; a number is the option with that number; anything else is none.
    static std::optional<LoginProviderOption> ParseOption(std::string_view text);

private:
    void RegisterProviders(IAppleLoginProvider& apple, IAppleOAuthLoginProvider& appleOAuth,
                           IEmailLoginProvider& email, IFacebookLoginProvider& facebook,
                           IGoogleLoginProvider& google, IGoogleOAuthLoginProvider& googleOAuth,
                           INintendoLoginProvider& nintendo, IPS4LoginProvider& ps4,
                           IRemoteLoginProvider& remoteLogin, IXboxLoginProvider& xbox);
    ILoginProvider* Find(LoginProviderOption option) const;

    void OnProviderComplete(LoginProviderOption option, const std::optional<HubPlayerProfile>& profile,
                            IFullscreenSpinner* spinner, const ProfileCallback& onComplete);
    void OnProviderError(const HubError& error, const ErrorCallback& onError);
    void RouteThroughAgeGate(const HubPlayerProfile& profile, const ProfileCallback& onComplete);
    Task<> LoginSilentlyAsync(ProfileCallback onComplete, ErrorCallback onError);
    Task<LoginProviderOption> GetLastLoginProviderOptionAsync();
    Task<bool> IsAuthenticatedWithProviderAsync(LoginProviderOption option, ILoginProvider* provider);

    static std::string StoredOption();
    static void StoreOption(std::string value);

    Lumora::Analytics::ILumoraAnalytics& m_Analytics;
    ILumoraCloudTokenProvider& m_TokenProvider;
    IInternetStatus* m_InternetStatus = nullptr;
    HubViewManager* m_HubViewManager = nullptr;
    OrderedMap<LoginProviderOption, ILoginProvider*> m_LoginProviders;

    static inline std::string s_CachedOption;
};

} // namespace Corvanta::VLW::Hub
