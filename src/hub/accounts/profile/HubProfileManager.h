#pragma once

#include "core/Tracked.h"
#include "core/async/Task.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "ui/platforms/Platform.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::Lumora::Infrastructure::Cloud {
class ILumoraCloudTokenProvider;
}

namespace Corvanta::VLW::Hub {

class HubManager;
using Lumora::Infrastructure::Cloud::ILumoraCloudTokenProvider;
class IPushNotificationManager;

/// The one holder of the signed-in player's profile. It finishes every sign-in (a name the filter accepts,
/// the profile kept, the device's push token registered, the facade told, a remote code typed before the
/// sign-in connected), sends the profile's changes to the hub, and announces every change of the profile,
/// including its clearing at logout, through `OnProfileUpdated`.
class HubProfileManager : public IHubProfileManager, public TaskOwner {
public:
    using Users = Platform::Users;

    /// The push manager may be absent, as on a device without push notifications.
    HubProfileManager(HubManager& hubManager, IPushNotificationManager* pushNotificationManager,
                      ILumoraCloudTokenProvider& lumoraCloudTokenProvider);
    ~HubProfileManager() override;

    const HubPlayerProfile* PlayerProfile() const override {
        return m_PlayerProfile ? &*m_PlayerProfile : nullptr;
    }
    std::string VellowayId() const override { return m_PlayerProfile ? m_PlayerProfile->VellowayId : ""; }
    Event<const HubPlayerProfile*>& OnProfileUpdated() override { return m_OnProfileUpdated; }
    bool HasValidProfileDownloaded() const override;
    bool IsAccountLoggedInAndVerified() const override;

    void OnLoginComplete(HubPlayerProfile profile, Action onComplete, ErrorCallback onError) override;
    Task<> UpdateProfile(HubPlayerProfile profile, bool initialUpdate) override;
    void SetLocalProfile(HubPlayerProfile profile) override;
    void ClearPlayerProfile() override;
    Task<> CheckPlatformBlockListAsync() override;
    void Dispose() override;

    /// Registers the device's token with the account, unless there is nothing new to register.
    void RegisterPushNotificationTokenToProfile(std::optional<std::string> token);

    /// The friends to block: for each user that the platform reports, the first friend in `usersToCheck`
    /// with the same PlayStation, else Xbox, else Switch id. An id counts only where both have one.
    static std::vector<std::string> FindBlockedFriends(
        const std::vector<std::pair<std::string, Platform::UserPlatformIdentifier>>& usersToCheck,
        const Users& blockedUsers);

private:
    Task<> FinishLogin(HubPlayerProfile profile, Action onComplete, ErrorCallback onError);
    void SetProfile(std::optional<HubPlayerProfile> profile);
    Task<> SendPushNotificationToken(std::string token);
    Task<> TryConnectRemoteCode();
    void OfferRemoteCodeAgain();
    void OnPushNotificationTokenChanged(const std::optional<std::string>& token) {
        RegisterPushNotificationTokenToProfile(token);
    }

    HubManager& m_HubManager;
    Weak<IPushNotificationManager> m_PushNotificationManager;
    ILumoraCloudTokenProvider& m_LumoraCloudTokenProvider;
    Event<const HubPlayerProfile*> m_OnProfileUpdated{"HubProfileManager.OnProfileUpdated"};
    std::optional<HubPlayerProfile> m_PlayerProfile;
    bool m_IsDisposed = false;
};

} // namespace Corvanta::VLW::Hub
