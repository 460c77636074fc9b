#pragma once

#include "core/data/OrderedMap.h"
#include "hub/core/values/DevicePlatform.h"

namespace Corvanta {

struct DevicePlatformInfo {
    Corvanta::DevicePlatform DevicePlatform = Corvanta::DevicePlatform::Unknown;
    std::string NativeId;
};
BOOST_DESCRIBE_STRUCT(DevicePlatformInfo, (), (DevicePlatform, NativeId))

/// What other players may see of an account.
struct PublicProfileSummaryData {
    std::string VellowayId, Avatar, DisplayName;
    std::vector<DevicePlatformInfo> PlatformLoginInfo;

    void UpdateAvatar(std::string avatar) { Avatar = std::move(avatar); }
    void UpdateDisplayName(std::string displayName) { DisplayName = std::move(displayName); }
};
BOOST_DESCRIBE_STRUCT(PublicProfileSummaryData, (), (VellowayId, Avatar, DisplayName, PlatformLoginInfo))

/// What a parent has allowed a minor. An adult's account has none.
struct ChildPermissions {
    int ChildId = 0; ///< -1 while no parent's address has been sent; a record without it has been.
    OrderedMap<std::string, std::optional<bool>> Permissions;
    std::string ChildDefaultDisplayName;
    /// Set once the parent who was last asked has saved an answer, whatever it was; absent while waiting.
    std::optional<bool> ParentHasAnswered;

    bool HasPermission(std::string_view name) const {
        const auto* answer = Permissions.Find(name);
        return answer && answer->value_or(false);
    }
    bool HasParentEmailBeenSubmitted() const { return ChildId != -1; }
    bool operator==(const ChildPermissions&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChildPermissions, (),
                      (ChildId, Permissions, ChildDefaultDisplayName, ParentHasAnswered))

/// The signed-in player's own profile.
struct HubPlayerProfile {
    std::string VellowayId, FriendCode;
    bool PushNotificationsOptIn = false;
    std::string PushNotificationToken;
    bool IsEmailVerified = false;
    bool HasUserSeenCreateProfileScreen = false;
    std::optional<PublicProfileSummaryData> PublicProfile;
    bool HasSeenAgeGate = false;
    std::vector<std::string> BlockedUserIds;
    std::optional<Corvanta::ChildPermissions> ChildPermissions;

    bool HasParentalPermissions() const { return ChildPermissions.has_value(); }
    void SetPublicDisplayName(std::string displayName) {
        PublicPart().UpdateDisplayName(std::move(displayName));
    }
    void SetAvatar(std::string avatarId) { PublicPart().UpdateAvatar(std::move(avatarId)); }

private:
    PublicProfileSummaryData& PublicPart() {
        if (!PublicProfile)
            PublicProfile.emplace();
        return *PublicProfile;
    }
};
BOOST_DESCRIBE_STRUCT(HubPlayerProfile, (),
                      (VellowayId, FriendCode, PushNotificationsOptIn, PushNotificationToken, IsEmailVerified,
                       HasUserSeenCreateProfileScreen, PublicProfile, HasSeenAgeGate, BlockedUserIds,
                       ChildPermissions))

} // namespace Corvanta
