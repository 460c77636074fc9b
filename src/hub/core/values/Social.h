#pragma once

#include "core/time/DateTime.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/VellowayHubGame.h"

// What the hub tells the game about friends, chats and invitations.

namespace Corvanta::VLW::Hub {

BOOST_DEFINE_ENUM_CLASS(FriendRequestState, Pending, Accepted, Ignored)
BOOST_DEFINE_ENUM_CLASS(FriendOnlineState, Offline, Invisible, Online, Away, DoNotDisturb, LookingForGame,
                        Playing)
BOOST_DEFINE_ENUM_CLASS(RecordType, Unknown, UserData, FriendRequestSent, FriendRequestReceived, Friend,
                        Group, GroupMember, GroupInfo)
BOOST_DEFINE_ENUM_CLASS(LumoraChatType, Friend, Group)
BOOST_DEFINE_ENUM_CLASS(HubTabType, NoTabs, Profile, Social, Settings, AllGames, SocialConsoles)

struct FriendRequest {
    std::string Id, VellowayId;
    Hub::RecordType RecordType = Hub::RecordType::Unknown;
    std::string FriendId; ///< The other party, whoever asked.
    Hub::FriendRequestState FriendRequestState = Hub::FriendRequestState::Pending;
    DateTime RequestDate;
    std::string RequestMessage;
    bool IsRequestSeen = false;
    std::string ChatChannelId;
    int LastUnreadMsgId = 0;
    std::optional<PublicProfileSummaryData> PublicProfile;
};

struct FriendOnlineStatus {
    std::string VellowayId;
    FriendOnlineState OnlineState = FriendOnlineState::Offline;
    VellowayHubGame Game = VellowayHubGame::Unknown;
    DevicePlatform Platform = DevicePlatform::Unknown;
    bool CrossPlayEnabled = false;

    static FriendOnlineStatus Offline() { return {}; }
};

/// A row of the list of chats.
struct ChatSummary {
    std::string Id, ChatChannelId, ChatName, AvatarId;
    DateTime LastMessageTimeStamp;
    std::string LastMessage;
    Hub::LumoraChatType LumoraChatType = Hub::LumoraChatType::Friend;
};

struct BaseGameInvite {
    VellowayHubGame GameInviteIsFor = VellowayHubGame::Unknown;
    DevicePlatform PlatformSentFrom = DevicePlatform::Unknown;
    std::string ChatChannelId;
    std::string GameRoomId; ///< The lobby's game id.
    std::string MessageLocTag, InviterName;
    DateTime Timestamp;
    bool CrossPlayEnabled = false;
    std::string SenderVellowayId;
};

} // namespace Corvanta::VLW::Hub
