#pragma once

#include "app/switches/RunningPlatform.h"
#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "ui/platforms/IProfanityFilter.h"

#include <any>

namespace Corvanta {
class StoredSettings;
}
namespace Corvanta::VLW::Achievements {
class Achievements;
}
namespace Corvanta::VLW::Storage {
class PersistentStorage;
}

namespace Corvanta::VLW::Platforms {

struct PlatformFriend {
    std::string Id, DisplayName;
    Sprite Avatar;
    bool IsOnline = false;
    std::string ExtraData;
};

/// What the program hands its platform at start-up.
struct PlatformHost {
    StoredSettings& Settings;
    std::string DataFolder;
    std::vector<std::string> Arguments;
};

/// What the device's platform offers: its user, friends, invitations, block lists and achievements, and
/// the handler behind the key/value store. There is one in a run.
///
/// The defaults are those of a platform that has none of it. They call back before they return, and an
/// absent callback is skipped.
class Platform : public IProfanityFilter, public TaskOwner {
public:
    /// A user's accounts on the consoles; 0 where they have none.
    struct UserPlatformIdentifier {
        uint64_t xboxSeriesId = 0, nintendoSwitchId = 0, sonyPs4Id = 0;
        std::string username;
    };
    using Users = std::vector<UserPlatformIdentifier>;
    using Friends = std::vector<PlatformFriend>;
    using AchievementHandlers = std::vector<std::shared_ptr<Achievements::Achievements>>;
    template <typename T>
    using Callback = std::function<void(T)>;

    /// Makes the platform of this run. Nothing may touch the key/value store before.
    template <std::derived_from<Platform> T>
    static T& Init(const PlatformHost& host) {
        return static_cast<T&>(Install(std::make_unique<T>(), host));
    }
    static void Reset();

    /// Null before `Init`, or if the platform is no `T`.
    static Platform* Get();
    template <typename T>
    static T* Get() {
        return dynamic_cast<T*>(Get());
    }

    /// Follows the edition's switches.
    static RunningPlatform Running();

    // The user.
    Event<std::string> OnDisplayNameUpdated, OnNewAvatarAvailable;
    virtual std::string GetUserId() { return ""; }
    virtual std::string GetDisplayName() { return ""; }
    virtual Sprite GetAvatar(const std::string& /*userId*/) { return {}; }
    virtual std::string GetAvatarUrl(const std::string& /*userId*/) { return ""; }
    virtual bool HasPassedPlatformAgeCheck() { return true; }
    virtual bool IsAgeRestricted() { return false; }
    virtual void UserSignedIn() {}
    virtual void UserSignedOut() {}

    // Friends and invitations. An invitation's `extra` reaches the other device's `PopGameParameters`.
    virtual std::vector<std::string> GetFriendIds() { return {}; }
    virtual std::optional<PlatformFriend> GetFriend(const std::string& /*id*/) { return {}; }
    virtual void GetPlatformFriends(Callback<Friends> onSuccess, Action onError = {});
    virtual void InviteFriend(const std::string& /*id*/, const std::string& /*extra*/) {}
    virtual void InviteFriendImmediately(const std::string& id, const std::string& extra) {
        InviteFriend(id, extra);
    }
    virtual std::string PopGameParameters() { return ""; }
    virtual void MetPlayer(RunningPlatform /*playerPlatform*/, const std::string& /*playerAccountId*/) {}

    // Protection from other people.
    void ProfanityFilterAsync(std::string input, EFilterTextContext context, std::string sourcePlayerId,
                              Callback<std::string> resultCallback) override;
    virtual Task<> AllowedToReceiveNotifications(Callback<bool> allowed);
    virtual void CheckUsersForBlock(const Users& usersToCheck, Callback<Users> blockedUsers);
    virtual void CheckSingleUserForBlock(const UserPlatformIdentifier& userToCheck,
                                         Callback<bool> userIsBlocked);
    virtual void GetPlatformBlocklist(Callback<Users> onSuccess, Action onError = {});
    virtual void NativeBlockedUserCheck(const std::vector<std::string>& userIds,
                                        Callback<bool> atLeastOneUserIsBlocked);

    // The network.
    virtual bool IsInternetAvailable();
    virtual bool CrossplayEnabled() { return true; }
    virtual Task<> TryEnableCrossPlay(Callback<bool> onResult);
    virtual void NotifyRealtimeMultiplayerUsage() {}

    // The platform's own lobbies. Without them neither callback is ever called, so do not wait for one.
    virtual void CreateNativeFriendLobby(const std::string& /*roomCode*/, int /*maxPlayers*/,
                                         Callback<std::any> /*onSuccess*/, Action /*onError*/ = {}) {}
    virtual void JoinNativeFriendLobby(const std::string& /*platformSessionId*/, int /*playerCount*/,
                                       int /*maxPlayers*/, Callback<std::any> /*onSuccess*/,
                                       Action /*onError*/ = {}) {}
    virtual void ExitNativeFriendLobby() {}
    virtual void LockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
    virtual void UnlockNativeFriendLobby(int /*playerCount*/, int /*maxPlayers*/) {}
    virtual bool HasPendingNativeLobbyEvents() { return false; }

    // The platform's own dialogs.
    virtual void ShowNativeTextInvite(const std::string& /*textInviteMessage*/) {}
    virtual void DisplayNativeUserDialog(const std::string& /*message*/) {}
    virtual void DisplayPlatformUserProfile(const UserPlatformIdentifier& identifier,
                                            Callback<bool> onResult);

    virtual AchievementHandlers GetAchievementHandlers() { return {}; }
    virtual void Tick(float /*deltaTime*/) {}

protected:
    /// Reads the start-up options, before `OnInit`.
    virtual void InitializeSystems(const PlatformHost&) {}

    /// Installs the storage handler.
    virtual void OnInit(const PlatformHost& host);
    virtual std::shared_ptr<Storage::PersistentStorage>
    _CreatePersistentStorageHandler(const PlatformHost& host);

private:
    static Platform& Install(std::unique_ptr<Platform> platform, const PlatformHost& host);
};

} // namespace Corvanta::VLW::Platforms

namespace Corvanta {
using VLW::Platforms::Platform;
using VLW::Platforms::PlatformFriend;
using VLW::Platforms::PlatformHost;
} // namespace Corvanta
