/*
 * Chooses the sign-in providers that suit the device, passes each attempt to one of them, and
 * remembers the option that worked as text in persistent data. An interactive success is stored,
 * reported to analytics and sent through the age gate, which needs a view manager to have been
 * kept by then. A silent one skips the gate and starts from the stored option, or from a scan of
 * the providers when none can be read. Errors reported by a provider erase the stored option, and
 * so does a completed logout. The cached copy of that option is shared by the static helpers, so
 * reads and writes should go through `StoredOption` and `StoreOption`.
 */
#include "hub/accounts/login/LoginProviderManager.h"

#include "app/libs/reachability/IInternetStatus.h"
#include "core/Log.h"
#include "core/data/Enum.h"
#include "hub/accounts/age/IAgeGate.h"
#include "hub/accounts/login/SignedInEmail.h"
#include "hub/accounts/login/oauth/OAuthRequestHelper.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/utils/PersistentDataManager.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <charconv>
#include <typeinfo>

namespace Corvanta::VLW::Hub {

namespace {

// Goes to the caller of a silent sign-in whenever no option was found, also when nothing had been
// stored.
constexpr const char* kCannotParse = "Cannot parse last LoginProviderOption used to login";

std::string Name(LoginProviderOption option) {
    return ToString(option);
}

} // namespace

LoginProviderManager::LoginProviderManager(
    Lumora::Analytics::ILumoraAnalytics& analytics, ILumoraCloudTokenProvider& tokenProvider,
    IAppleLoginProvider& apple, IAppleOAuthLoginProvider& appleOAuth, IEmailLoginProvider& email,
    IFacebookLoginProvider& facebook, IGoogleLoginProvider& google, IGoogleOAuthLoginProvider& googleOAuth,
    INintendoLoginProvider& nintendo, IPS4LoginProvider& ps4, IRemoteLoginProvider& remoteLogin,
    IXboxLoginProvider& xbox, IInternetStatus* internetStatus)
    : m_Analytics(analytics), m_TokenProvider(tokenProvider), m_InternetStatus(internetStatus) {
    // The table keeps plain pointers to these providers, so they must outlive the manager.
    RegisterProviders(apple, appleOAuth, email, facebook, google, googleOAuth, nintendo, ps4, remoteLogin,
                      xbox);
    for (const auto& [option, provider] : m_LoginProviders)
        Log::Info(fmt::format("LoginProviderManager: {0} concrete type: [{1}]", Name(option),
                              boost::core::demangle(typeid(*provider).name())));
}

LoginProviderManager::~LoginProviderManager() {
    // The cache is static and would outlast this manager; emptied, it makes the next one read
    // persistent data again.
    s_CachedOption.clear();
}

// Desktops sign in with the web forms of the phone's providers; a console only with its own.
void LoginProviderManager::RegisterProviders(IAppleLoginProvider& apple, IAppleOAuthLoginProvider& appleOAuth,
                                             IEmailLoginProvider& email, IFacebookLoginProvider& facebook,
                                             IGoogleLoginProvider& google,
                                             IGoogleOAuthLoginProvider& googleOAuth,
                                             INintendoLoginProvider& nintendo, IPS4LoginProvider& ps4,
                                             IRemoteLoginProvider& remoteLogin, IXboxLoginProvider& xbox) {
    using enum LoginProviderOption;
    const DevicePlatform platform = DeviceInfo::GetDevicePlatform();
    // Apple and Google have two forms each, but share one option: the table decides which form
    // answers, and callers need not know.
    if (DeviceInfo::IsCurrentDeviceMobile()) {
        m_LoginProviders = {{Apple, &apple},
                            {Google, &google},
                            {Facebook, &facebook},
                            {Email, &email},
                            {RemoteLogin, &remoteLogin}};
    } else if (DeviceInfo::IsCurrentDeviceConsole()) {
        // A console that matches none of these platforms keeps an empty table, so `Find` gives
        // null for every option and no sign-in is routed.
        if (platform == DevicePlatform::XboxSeriesX || platform == DevicePlatform::XboxOne)
            m_LoginProviders = {{Xbox, &xbox}};
        else if (platform == DevicePlatform::PS4)
            m_LoginProviders = {{PS4, &ps4}};
        else if (platform == DevicePlatform::Switch)
            m_LoginProviders = {{Nintendo, &nintendo}};
    } else {
        m_LoginProviders = {
            {Apple, &appleOAuth}, {Google, &googleOAuth}, {Email, &email}, {RemoteLogin, &remoteLogin}};
    }
    // Adds only what the branch above left out, so an editor that already has e-mail and remote
    // login keeps its entries. `Available` still has its say when a sign-in is routed.
    if (platform == DevicePlatform::Editor) {
        if (!m_LoginProviders.contains(Email))
            m_LoginProviders[Email] = &email;
        if (!m_LoginProviders.contains(RemoteLogin))
            m_LoginProviders[RemoteLogin] = &remoteLogin;
    }
}

ILoginProvider* LoginProviderManager::Find(LoginProviderOption option) const {
    // The lookup gives a pointer to the table's entry, itself a pointer, or null when the option
    // is not registered here.
    ILoginProvider* const* provider = m_LoginProviders.Find(option);
    return provider ? *provider : nullptr;
}

// Reads an option stored by name or by number. The whole text must be the number: "12" gives
// option 12, while "12x", "+12" and a value too large for an int give nothing. A number is not
// checked against the known options, so callers still have to deal with a null from `Find`.
std::optional<LoginProviderOption> LoginProviderManager::ParseOption(std::string_view text) {
    if (const auto named = TryParseEnum<LoginProviderOption>(text))
        return named;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<LoginProviderOption>(number);
}

std::string LoginProviderManager::StoredOption() {
    // Empty stands for both "not read yet" and "nothing stored", so persistent data is asked again
    // on each call until there is an option.
    if (s_CachedOption.empty())
        s_CachedOption = PersistentDataManager::GetString(CurrentLoginProviderOptionKey, "");
    return s_CachedOption;
}

// Consoles write the hub's data on their own schedule; elsewhere the choice is kept at once.
void LoginProviderManager::StoreOption(std::string value) {
    // Copied before `value` is moved from below. An empty value forgets the option.
    s_CachedOption = value;
    PersistentDataManager::SetString(CurrentLoginProviderOptionKey, std::move(value));
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        PersistentDataManager::Save();
}

LoginProviderOption LoginProviderManager::CurrentLoginProviderOption() const {
    return ParseOption(StoredOption()).value_or(LoginProviderOption::Unknown);
}

bool LoginProviderManager::IsLoggedIn() const {
    // Only the provider of the stored option is asked: another one that is signed in does not
    // count.
    const std::string stored = StoredOption();
    if (stored.empty())
        return false;
    const auto option = ParseOption(stored);
    if (!option || *option == LoginProviderOption::Unknown) {
        Log::Info("LoginProviderManager: IsLoggedIn: Cannot parse last LoginProviderOption used to login. [" +
                  stored + "]");
        return false;
    }
    const ILoginProvider* provider = Find(*option);
    if (!provider) {
        Log::Info(fmt::format("LoginProviderManager: IsLoggedIn: Could not find login provider for [{0}]",
                              Name(*option)));
        return false;
    }
    // Without an internet status the network is taken to be reachable.
    return provider->IsLoggedIn() && (!m_InternetStatus || m_InternetStatus->InternetReachable());
}

bool LoginProviderManager::IsLoginProviderOptionAvailable(LoginProviderOption option) const {
    const ILoginProvider* provider = Find(option);
    return provider && provider->Available();
}

void LoginProviderManager::ContinueWithProvider(PlayerContinuesWithProviderArgs args,
                                                IFullscreenSpinner* spinnerFromProvider,
                                                ProfileCallback onComplete, ErrorCallback onError) {
    // Read now, because `args` is moved into the provider's call while the callbacks and the log
    // lines still need the option.
    const LoginProviderOption option = args.LoginProviderOption;
    Log::Info(fmt::format("LoginProviderManager: ContinueWithProvider: Continuing with [{0}]", Name(option)));
    ILoginProvider* provider = Find(option);
    if (!provider || !provider->Available()) {
        Log::Error(provider ? fmt::format("LoginProviderManager: ContinueWithProvider: Provider [{0}] is not "
                                          "available",
                                          Name(option))
                            : fmt::format("LoginProviderManager: ContinueWithProvider: Could not find login "
                                          "provider for [{0}]",
                                          Name(option)));
        // Bypasses `OnProviderError`, so asking for an option that this device lacks does not
        // erase the one used last.
        Invoke(onError, HubError::LoginProviderNotAvailable(option));
        return;
    }
    Log::Info(
        fmt::format("LoginProviderManager: ContinueWithProvider: Routing to provider [{0}]", Name(option)));
    // Catches only what escapes the call itself; a provider that fails later reports through its
    // error callback. Here every signed-in provider is logged out as well, which `OnProviderError`
    // alone does not do.
    try {
        provider->ContinueWithProvider(
            std::move(args),
            WhileAlive(this,
                       [this, option, spinnerFromProvider,
                        onComplete](const std::optional<HubPlayerProfile>& profile) {
                           OnProviderComplete(option, profile, spinnerFromProvider, onComplete);
                       }),
            WhileAlive(this, [this, onError](const HubError& error) { OnProviderError(error, onError); }));
    } catch (const HubErrorException& exception) {
        Logout({}, {});
        OnProviderError(exception.HubError, onError);
    }
}

// A reply without a profile (an unclaimed remote code) goes back unchanged: the caller polls again.
void LoginProviderManager::OnProviderComplete(LoginProviderOption option,
                                              const std::optional<HubPlayerProfile>& profile,
                                              IFullscreenSpinner* spinner,
                                              const ProfileCallback& onComplete) {
    // Leaves before the spinner, the stored option and analytics are touched, so repeated polling
    // changes none of them.
    if (!profile) {
        Invoke(onComplete, HubPlayerProfile());
        return;
    }
    Log::Info("LoginProviderManager: ContinueWithProvider: OnComplete");
    if (spinner)
        spinner->Hide();
    // Stored ahead of the age gate, so `CurrentLoginProviderOption` already names this provider
    // while the gate is on screen.
    StoreOption(Name(option));
    Log::Info(fmt::format("LoginProviderManager: ContinueWithProvider: Complete: Authed with [{0}] as [{1}]",
                          Name(option), profile->VellowayId));
    m_Analytics.PlayerLoggedIn(option);
    RouteThroughAgeGate(*profile, onComplete);
}

// The age gate calls `onComplete` once the player may go on; without it the sign-in cannot finish.
void LoginProviderManager::RouteThroughAgeGate(const HubPlayerProfile& profile,
                                               const ProfileCallback& onComplete) {
    IHubViewState* pushed = nullptr;
    if (m_HubViewManager) {
        m_HubViewManager->ClearStack();
        pushed = m_HubViewManager->PushState(HubViewStateType::AgeGate);
    }
    // A cast of null gives null, so this one test covers a missing view manager, a screen that was
    // not pushed and a screen of another type.
    auto* ageGate = dynamic_cast<IAgeGate*>(pushed);
    if (!ageGate) {
        Log::Warning("LoginProviderManager: ContinueWithProvider: The hub has no age gate to route through");
        return;
    }
    // The gate must have the profile before it is told to check it.
    ageGate->SetHubPlayerProfile(profile);
    ageGate->CheckAgeGateAndRoute(onComplete);
}

void LoginProviderManager::OnProviderError(const HubError& error, const ErrorCallback& onError) {
    Log::Info("LoginProviderManager: ContinueWithProvider: [" + error.ErrorMessage + "]");
    // Erased before the callback runs, so a caller that asks for the current option there gets
    // `Unknown`.
    StoreOption("");
    Invoke(onError, error);
}

void LoginProviderManager::LoginSilently(ProfileCallback onComplete, ErrorCallback onError) {
    LoginSilentlyAsync(std::move(onComplete), std::move(onError));
}

Task<> LoginProviderManager::LoginSilentlyAsync(ProfileCallback onComplete, ErrorCallback onError) {
    const LoginProviderOption option = co_await GetLastLoginProviderOptionAsync();
    // `Unknown` comes back when the scan found nobody, and also after it forced a logout.
    if (option == LoginProviderOption::Unknown) {
        Invoke(onError, HubError{HubErrorType::LastLoginMethodNotDefined, kCannotParse});
        co_return;
    }
    // A stored option may have no provider here, as with Facebook on a desktop. The error is
    // reported and the option stays stored. Unlike `ContinueWithProvider`, this path does not ask
    // `Available`.
    ILoginProvider* provider = Find(option);
    if (!provider) {
        Log::Info(
            fmt::format("LoginProviderManager: LoginSilently: Login: Could not find login provider for [{0}]",
                        Name(option)));
        Invoke(onError, HubError::LoginProviderNotAvailable(option));
        co_return;
    }
    // No age gate and no spinner on this path: the caller gets the profile directly, or an empty
    // one when the provider completes without it.
    provider->LoginSilently(
        WhileAlive(this,
                   [this, option, onComplete](const std::optional<HubPlayerProfile>& profile) {
                       StoreOption(Name(option));
                       m_Analytics.PlayerLoggedInSilently(option);
                       Invoke(onComplete, profile.value_or(HubPlayerProfile()));
                   }),
        WhileAlive(this, [onError](const HubError& error) {
            // With the option gone, the next silent sign-in has to scan the providers again.
            StoreOption("");
            Invoke(onError, error);
        }));
}

// A provider that says it is signed in while the hub has no token is out of step with the hub: everything
// is signed out, so that the player starts again from a clean state.
Task<LoginProviderOption> LoginProviderManager::GetLastLoginProviderOptionAsync() {
    using enum LoginProviderOption;
    const std::string stored = StoredOption();
    const auto parsed = ParseOption(stored);
    if (parsed && *parsed != Unknown) {
        Log::Info(fmt::format("LoginProviderManager: GetLastLoginProviderOption: Found last "
                              "LoginProviderOption used to login: [{0}]",
                              Name(*parsed)));
        // A readable option is returned as it stands, without asking its provider whether it still
        // has credentials; if it has none, the silent sign-in that follows has to report it.
        co_return *parsed;
    }
    Log::Info(stored.empty()
                  ? std::string("LoginProviderManager: GetLastLoginProviderOption: Cannot find last "
                                "LoginProviderOption used to login")
                  : "LoginProviderManager: GetLastLoginProviderOption: Cannot parse last LoginProviderOption "
                    "used to login. [" +
                        stored + "]");
    LoginProviderOption candidate = Unknown;
    // Read once before the scan, so every provider is judged against the same answer.
    const bool hasToken = !m_TokenProvider.Token().empty();
    const auto providers = m_LoginProviders; // The scan waits; the table stays as it was when it began.
    for (const auto& [option, provider] : providers) {
        // E-mail is left for later because `EmailLoginProvider` says yes exactly when a token is
        // stored: it could not reveal a provider that is signed in without one.
        if (option == Email || !co_await IsAuthenticatedWithProviderAsync(option, provider))
            continue;
        if (!hasToken) {
            Log::Info(
                fmt::format("LoginProviderManager: GetLastLoginProviderOption: Logged into [{0}] but the API "
                            "token cannot be found. Force logging out of all providers and returning [{1}]",
                            Name(option), Name(Unknown)));
            // The logout is started, not awaited, and `Unknown` is returned whatever becomes of
            // it.
            Logout({}, {});
            co_return Unknown;
        }
        candidate = option;
        break;
    }
    // A yes from e-mail replaces what the loop found. For example, on a phone with a stored token
    // where Google also says yes, the candidate is first Google and then e-mail, and e-mail is
    // what gets stored and returned.
    if (ILoginProvider* email = Find(Email); email && co_await IsAuthenticatedWithProviderAsync(Email, email))
        candidate = Email;
    if (candidate != Unknown) {
        Log::Info(fmt::format(
            "LoginProviderManager: GetLastLoginProviderOption: Using [{0}] as last option to login",
            Name(candidate)));
        // Saves the next call the scan: it will find this option stored.
        StoreOption(Name(candidate));
    }
    co_return candidate;
}

Task<bool> LoginProviderManager::IsAuthenticatedWithProviderAsync(LoginProviderOption option,
                                                                  ILoginProvider* provider) {
    const bool answer = co_await provider->IsAuthenticatedWithProviderAsync();
    Log::Info(
        fmt::format("LoginProviderManager: GetLastLoginProviderOption: Is authenticated with {0} = [{1}]",
                    Name(option), answer));
    co_return answer;
}

void LoginProviderManager::Logout(Action onComplete, ErrorCallback onError) {
    for (const auto& [option, provider] : m_LoginProviders) {
        // `IsLoggedIn` speaks of this run only, so a provider that merely holds credentials from
        // an earlier one is passed over.
        if (!provider->IsLoggedIn())
            continue;
        Log::Info(fmt::format("LoginProviderManager: Logout: Logging out from [{0}]", Name(option)));
        provider->Logout();
    }
    // Whichever provider signed in, its tokens must not outlive the hub's sign-in.
    LoginProvider::OAuth::OAuthConsts::ClearAll();
    // Done before the hub is asked, so the address is forgotten even when the hub's logout fails.
    SignedInEmail::Forget();
    HubAPIManager::Logout(
        [onComplete] {
            // Runs only when the hub's logout succeeds; on a failure the option stays stored and
            // `onError` is told. The lambda does not capture `this`: `StoreOption` is static and
            // needs no live manager.
            StoreOption("");
            Invoke(onComplete);
        },
        std::move(onError));
}

} // namespace Corvanta::VLW::Hub
