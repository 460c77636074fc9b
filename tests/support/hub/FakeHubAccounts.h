#pragma once

#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"

namespace Corvanta::VLW::Hub {

/// A profile manager that holds whatever profile the test gives it, and tells the facade at once.
class FakeHubProfileManager : public IHubProfileManager {
public:
    std::optional<HubPlayerProfile> Profile;
    HubManager* Facade = nullptr;
    /// Every `UpdateProfile`, with its initial-update flag.
    std::vector<std::pair<HubPlayerProfile, bool>> Updates;

    const HubPlayerProfile* PlayerProfile() const override { return Profile ? &*Profile : nullptr; }
    std::string VellowayId() const override { return Profile ? Profile->VellowayId : ""; }
    bool HasValidProfileDownloaded() const override { return Profile.has_value(); }
    void OnLoginComplete(HubPlayerProfile profile, Action onComplete, ErrorCallback) override {
        Profile = profile;
        m_OnProfileUpdated.Invoke(&*Profile);
        Invoke(onComplete);
        if (Facade)
            Facade->OnPlayerLoggedIn(*Profile);
    }
    Event<const HubPlayerProfile*>& OnProfileUpdated() override { return m_OnProfileUpdated; }
    Task<> UpdateProfile(HubPlayerProfile profile, bool initialUpdate) override {
        Updates.push_back({profile, initialUpdate});
        SetLocalProfile(std::move(profile));
        return CompletedTask();
    }
    void SetLocalProfile(HubPlayerProfile profile) override {
        Profile = std::move(profile);
        m_OnProfileUpdated.Invoke(&*Profile);
    }
    bool IsAccountLoggedInAndVerified() const override { return Profile.has_value(); }
    void ClearPlayerProfile() override {
        Profile.reset();
        m_OnProfileUpdated.Invoke(nullptr);
    }
    Task<> CheckPlatformBlockListAsync() override { return CompletedTask(); }
    void Dispose() override {}

private:
    Event<const HubPlayerProfile*> m_OnProfileUpdated{"FakeHubProfileManager.OnProfileUpdated"};
};

/// Signs in silently with `SilentLogin`, or fails with `SilentError`; the answer comes when the test says.
class FakeLoginProviderManager : public ILoginProviderManager {
public:
    bool IsSignedIn = false;
    LoginProviderOption Option = LoginProviderOption::Email;
    std::optional<HubPlayerProfile> SilentLogin;
    std::optional<HubError> SilentError;
    int Logouts = 0;

    void Initialise(HubViewManager&) override {}
    bool IsLoggedIn() const override { return IsSignedIn; }
    LoginProviderOption CurrentLoginProviderOption() const override { return Option; }
    std::vector<LoginProviderOption> Available{LoginProviderOption::Email};
    bool IsLoginProviderOptionAvailable(LoginProviderOption option) const override {
        return std::ranges::find(Available, option) != Available.end();
    }
    void LoginSilently(ProfileCallback onComplete, ErrorCallback onError) override {
        if (SilentLogin) {
            IsSignedIn = true;
            onComplete(*SilentLogin);
        } else {
            onError(SilentError.value_or(HubError::NotLoggedIntoLumora()));
        }
    }
    void ContinueWithProvider(PlayerContinuesWithProviderArgs, IFullscreenSpinner*, ProfileCallback,
                              ErrorCallback) override {}
    void Logout(Action onComplete, ErrorCallback) override {
        ++Logouts;
        IsSignedIn = false;
        Invoke(onComplete);
    }
};

} // namespace Corvanta::VLW::Hub
