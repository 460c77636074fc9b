#pragma once

#include "core/data/Colour.h"
#include "core/time/DateTime.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/VellowayHubGame.h"
#include "hub/social/invitations/BaseGameInvite.h"

// What the hub tells the game about friends, chats and invitations.

namespace Corvanta::VLW::Hub {

/// The same names and numbers as the wire's.
using Lumora::Cloud::Shared::Domain::Values::FriendRequestState;
BOOST_DEFINE_ENUM_CLASS(FriendOnlineState, Offline, Invisible, Online, Away, DoNotDisturb, LookingForGame,
                        Playing)
BOOST_DEFINE_ENUM_CLASS(RecordType, Unknown, UserData, FriendRequestSent, FriendRequestReceived, Friend,
                        Group, GroupMember, GroupInfo)
BOOST_DEFINE_ENUM_CLASS(LumoraChatType, Friend, Group)
BOOST_DEFINE_ENUM_CLASS(HubTabType, NoTabs, Profile, Social, Settings, AllGames, SocialConsoles)

/// A friend, or a friend request, as the hub keeps it: one record for both. `FriendId` is the other
/// party whoever asked, `DocumentId` the request's id, and its kind arrives by name, so the wire's own
/// numbering of `RecordType` never matters here.
using Lumora::Cloud::Shared::Domain::Values::FriendData;
using FriendRequest = FriendData;

struct FriendOnlineStatus {
    std::string VellowayId;
    FriendOnlineState OnlineState = FriendOnlineState::Offline;
    VellowayHubGame Game = VellowayHubGame::Unknown;
    DevicePlatform Platform = DevicePlatform::Unknown;
    bool CrossPlayEnabled = false;

    static FriendOnlineStatus Offline() { return {}; }

    /// Going offline forgets the game, the platform, cross-play and the account too.
    void SetOnlineState(FriendOnlineState state);
    /// A status keeps the first account it was given.
    void SetVellowayId(std::string vellowayId);
    /// Green for someone online in this game, else the colour of the state.
    Colour GetStatusColor() const;
};

namespace FriendOnlineStateExtensions {
/// Yellow for online, red for every other state.
Colour GetStatusColor(FriendOnlineState state);
} // namespace FriendOnlineStateExtensions

/// A row of the list of chats.
struct ChatSummary {
    std::string Id, ChatChannelId, ChatName, AvatarId;
    DateTime LastMessageTimeStamp;
    std::string LastMessage;
    Hub::LumoraChatType LumoraChatType = Hub::LumoraChatType::Friend;

    /// Every field between brackets, for the log.
    std::string ToString() const;
};

} // namespace Corvanta::VLW::Hub
