#pragma once

#include "core/data/Guid.h"
#include "core/data/Json.h" // For the JSON object of a save: source files only.
#include "core/time/Clock.h"
#include "hub/core/values/HubResult.h"
#include "hub/core/values/LoginProviderOption.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/VellowayHubGame.h"

#include <array>

/// The values that the hub's requests and replies embed, shared by client and service. Enums travel by
/// name; a record's document id travels as "id"; what a record computes never travels.
namespace Corvanta::Lumora::Cloud::Shared::Domain::Values {

BOOST_DEFINE_ENUM_CLASS(NonceType, Unknown, AlphaNumeric, Numeric)
BOOST_DEFINE_ENUM_CLASS(FriendRequestState, Pending, Accepted, Ignored)
BOOST_DEFINE_ENUM_CLASS(RecordType, Unknown, UserData, DeletedUser, FriendRequestSent, FriendRequestReceived,
                        Friend, Group, GroupMember, GroupInfo)

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kDocumentIdAsId{
    {{"DocumentId", "id"}}};

struct LumoraChatMembership {
    static constexpr auto kJsonNames = kDocumentIdAsId;

    std::string VellowayId, ChatChannelId;
    int LastReadMessageId = 0;
    std::string DocumentId;

    const std::string& PartitionKey() const { return VellowayId; }
    void UpdateLastMessageReadId(int messageId) { LastReadMessageId = messageId; }
};
BOOST_DESCRIBE_STRUCT(LumoraChatMembership, (), (VellowayId, ChatChannelId, LastReadMessageId, DocumentId))

/// One game's save of one account. Its data is the game's own, and the hub keeps its members' order.
struct CloudSave {
    static constexpr auto kJsonNames = kDocumentIdAsId;

    std::string DocumentId, VellowayId;
    DateTime SaveTimestamp;
    Json::Object Data;
    VellowayHubGame Game = VellowayHubGame::Unknown;

    const std::string& PartitionKey() const { return VellowayId; }
};
BOOST_DESCRIBE_STRUCT(CloudSave, (), (DocumentId, VellowayId, SaveTimestamp, Data, Game))

/// One record of the friend table.
struct FriendData {
    static constexpr auto kJsonNames = kDocumentIdAsId;
    static constexpr int LatestVersion = 1;

    std::string DocumentId;
    int Version = 0;
    std::string VellowayId; ///< Whose record it is.
    Values::RecordType RecordType = Values::RecordType::Unknown;
    std::string FriendId; ///< The other account, or the group.
    Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
    DateTime RequestDate;
    std::string RequestMessage;
    bool IsRequestSeen = false;
    std::string ChatChannelId;
    int LastUnreadMsgId = 0;
    std::optional<PublicProfileSummaryData> PublicProfile;

    const std::string& PartitionKey() const { return VellowayId; }
};
BOOST_DESCRIBE_STRUCT(FriendData, (),
                      (DocumentId, Version, VellowayId, RecordType, FriendId, FriendRequestState, RequestDate,
                       RequestMessage, IsRequestSeen, ChatChannelId, LastUnreadMsgId, PublicProfile))

struct FriendEntry {
    std::string VellowayId, Avatar, DisplayName;
};
BOOST_DESCRIBE_STRUCT(FriendEntry, (), (VellowayId, Avatar, DisplayName))

struct FriendSummaryList : HubResult {
    std::vector<FriendEntry> FriendList;
};
BOOST_DESCRIBE_STRUCT(FriendSummaryList, (HubResult), (FriendList))

struct GroupProfile {
    std::string VellowayId, Avatar, DisplayName;
};
BOOST_DESCRIBE_STRUCT(GroupProfile, (), (VellowayId, Avatar, DisplayName))

/// The outcome of one web sign-in, which the sign-in site keeps for the application to poll.
struct OAuthResponse {
    static constexpr auto kJsonNames = kDocumentIdAsId;

    std::string DocumentId, State;
    DateTime Expiry;
    std::string AuthCode, Error;
    LoginProviderOption Provider = LoginProviderOption::Unknown;

    const std::string& PartitionKey() const { return State; }
    bool Success() const { return !AuthCode.empty(); }
    bool HasExpired() const { return Clock::UtcNow() > Expiry; }
};
BOOST_DESCRIBE_STRUCT(OAuthResponse, (), (DocumentId, State, Expiry, AuthCode, Error, Provider))

/// The service's whole profile of an account.
struct PlayerProfile {
    std::string VellowayId, FriendCode;
    bool PushNotificationsOptIn = false;
    std::string PushNotificationToken;
    bool IsEmailVerified = false;
    std::optional<PublicProfileSummaryData> PublicProfile;
    bool HasUserSeenCreateProfileScreen = false;
    std::optional<Corvanta::ChildPermissions> ChildPermissions; ///< None for an adult.
    bool HasSeenAgeGate = false;
    OrderedMap<VellowayHubGame, std::vector<DevicePlatformInfo>> PlatformLoginInfo;
    std::vector<std::string> BlockedUserIds;
};
BOOST_DESCRIBE_STRUCT(PlayerProfile, (),
                      (VellowayId, FriendCode, PushNotificationsOptIn, PushNotificationToken, IsEmailVerified,
                       PublicProfile, HasUserSeenCreateProfileScreen, ChildPermissions, HasSeenAgeGate,
                       PlatformLoginInfo, BlockedUserIds))

/// The client's own profile of the account, without the logins of every game.
inline HubPlayerProfile ToHubPlayerProfile(const PlayerProfile& profile) {
    return {.VellowayId = profile.VellowayId,
            .FriendCode = profile.FriendCode,
            .PushNotificationsOptIn = profile.PushNotificationsOptIn,
            .PushNotificationToken = profile.PushNotificationToken,
            .IsEmailVerified = profile.IsEmailVerified,
            .HasUserSeenCreateProfileScreen = profile.HasUserSeenCreateProfileScreen,
            .PublicProfile = profile.PublicProfile,
            .HasSeenAgeGate = profile.HasSeenAgeGate,
            .BlockedUserIds = profile.BlockedUserIds,
            .ChildPermissions = profile.ChildPermissions};
}

/// A short code with which one device signs another in.
struct RemoteLoginCode {
    static constexpr auto kJsonNames = kDocumentIdAsId;

    std::string DocumentId, LoginCode;
    DateTime Expiry;
    std::string LumoraInstallationId;      ///< Of the device that asked for it.
    std::optional<std::string> VellowayId; ///< None until an account is attached.

    const std::string& PartitionKey() const { return LoginCode; }
    bool HasExpired() const { return Clock::UtcNow() > Expiry; }
    void AttachVellowayId(std::string vellowayId) { VellowayId = std::move(vellowayId); }
};
BOOST_DESCRIBE_STRUCT(RemoteLoginCode, (), (DocumentId, LoginCode, Expiry, LumoraInstallationId, VellowayId))

BOOST_DEFINE_ENUM_CLASS(ReportReasons, Cheating, VerbalAbuse, LeavingFromGameOrAfk, HateSpeech,
                        OffensiveUsername, Other)

struct UserReport {
    static constexpr auto kJsonNames = kDocumentIdAsId;

    std::string ReporterVellowayId, OffenderVellowayId;
    std::vector<ReportReasons> ReportedReasons;
    DateTime ReportedAtTimestamp;
    std::string DocumentId;

    const std::string& PartitionKey() const { return OffenderVellowayId; }

    static UserReport Make(std::string reporter, std::string offender, std::vector<ReportReasons> reasons) {
        return {std::move(reporter), std::move(offender), std::move(reasons), Clock::UtcNow(), Guid::New()};
    }
};
BOOST_DESCRIBE_STRUCT(UserReport, (),
                      (ReporterVellowayId, OffenderVellowayId, ReportedReasons, ReportedAtTimestamp,
                       DocumentId))

} // namespace Corvanta::Lumora::Cloud::Shared::Domain::Values
