#pragma once

#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// The signed-in player's profile, as the rest of the hub asks for it.
class IHubProfileManager {
public:
    using ErrorCallback = std::function<void(HubError)>;

    virtual ~IHubProfileManager() = default;

    /// Null while nobody is signed in.
    virtual const HubPlayerProfile* PlayerProfile() const = 0;
    /// The account's id; empty while nobody is signed in.
    virtual std::string VellowayId() const = 0;
    /// A hub token is stored and a profile is held.
    virtual bool HasValidProfileDownloaded() const = 0;

    /// Stores the profile after a login, with a generated name if its own is empty or filtered, then tells
    /// the facade (`HubManager::OnPlayerLoggedIn`). It runs at once up to its first real wait.
    virtual void OnLoginComplete(HubPlayerProfile profile, Action onComplete, ErrorCallback onError) = 0;
    /// Raised when the profile is set, and with null when it is cleared.
    virtual Event<const HubPlayerProfile*>& OnProfileUpdated() = 0;
    /// Sends the profile's avatar, name and push settings ("InitialUpdate" only when `initialUpdate`), then
    /// stores it and raises `OnProfileUpdated`. A refusal fails the task and keeps the held profile.
    virtual Task<> UpdateProfile(HubPlayerProfile profile, bool initialUpdate) = 0;
    /// Stores a profile that the server returned, sends nothing, and raises `OnProfileUpdated`.
    virtual void SetLocalProfile(HubPlayerProfile profile) = 0;
    /// Signed in with a provider, a token stored and a profile held; an e-mail account also verified.
    virtual bool IsAccountLoggedInAndVerified() const = 0;
    virtual void ClearPlayerProfile() = 0;
    virtual Task<> CheckPlatformBlockListAsync() = 0;
    virtual void Dispose() = 0;
};

} // namespace Corvanta::VLW::Hub
