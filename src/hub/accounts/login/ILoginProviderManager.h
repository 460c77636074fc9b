#pragma once

#include "core/Event.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/LoginProviderOption.h"
#include "hub/core/values/Profiles.h"

namespace Corvanta::VLW::Hub {

class HubViewManager;
class IFullscreenSpinner;

/// Signs the player in and out, with whichever provider they used last.
class ILoginProviderManager {
public:
    using ProfileCallback = std::function<void(HubPlayerProfile)>;
    using ErrorCallback = std::function<void(HubError)>;

    virtual ~ILoginProviderManager() = default;

    /// Keeps the view manager for the login screens.
    virtual void Initialise(HubViewManager& hubViewManager) = 0;

    /// A last option is stored, its provider is signed in, and the device reaches the network.
    virtual bool IsLoggedIn() const = 0;
    /// `Unknown` when none is stored.
    virtual LoginProviderOption CurrentLoginProviderOption() const = 0;
    /// The option is registered on this device and its provider is `Available`.
    virtual bool IsLoginProviderOptionAvailable(LoginProviderOption option) const = 0;

    /// With the last option, and no screen.
    virtual void LoginSilently(ProfileCallback onComplete, ErrorCallback onError) = 0;
    /// Signs in, or creates an account, with the provider that the arguments name, which it hands them on to
    /// as they are. The spinner may be null.
    /// A remote code that nobody has claimed yet completes with an empty profile (no id): poll again.
    virtual void ContinueWithProvider(PlayerContinuesWithProviderArgs args, IFullscreenSpinner* spinner,
                                      ProfileCallback onComplete, ErrorCallback onError) = 0;
    /// Every provider that is signed in, then the hub's cloud. Either callback may be empty.
    virtual void Logout(Action onComplete, ErrorCallback onError) = 0;
};

} // namespace Corvanta::VLW::Hub
