#pragma once

#include "core/data/Enum.h"
#include "core/time/DateTime.h"
#include "hub/core/values/DevicePlatform.h"
#include "hub/core/values/VellowayHubGame.h"

#include <memory>
#include <string>
#include <string_view>

/// The invitation to a game room that the studio's games post into a hub chat, and the record of each game
/// that sends one. The invitation travels as JSON in the chat message's metadata and in the push
/// argument "GameInviteJson".
namespace Corvanta::VLW::Hub {

/// What every game's invitation holds. `GameInviteIsFor` says whose it is, and every reader acts on that:
/// a record read from JSON gets its game from the class that read it, never from the text.
struct BaseGameInvite {
    VellowayHubGame GameInviteIsFor = VellowayHubGame::Unknown;
    DevicePlatform PlatformSentFrom = DevicePlatform::Unknown;
    std::string ChatChannelId;
    std::string GameRoomId; ///< The lobby's game id.
    std::string MessageLocTag, InviterName;
    DateTime Timestamp;
    bool CrossPlayEnabled = false;
    std::string SenderVellowayId;

    /// Whether a player of this device with that cross-play setting may join; the invitation's platform
    /// and cross-play setting stand for the inviter's.
    bool CanJoinInvite(bool clientCrossPlayEnabled) const;

    /// Every key written, the two enumerations by name, the time in ISO 8601 with a "Z".
    std::string ToJson() const;

    /// Reads the invitation into its game's record, which takes only the keys its constructor takes: the
    /// platform is always this device's, and cross-play is false for the games without it. A missing
    /// "GameInviteIsFor" means Tarnel, whose invitations were the first and carry no game. False, with
    /// `invite` empty, for a text that is not such an object; an unknown game is logged too.
    static bool TryCastFromString(std::string_view json, std::shared_ptr<const BaseGameInvite>& invite);
    /// Whether the game's invitations have a record to be read into.
    static bool HasRecordFor(VellowayHubGame game);
};
BOOST_DESCRIBE_STRUCT(BaseGameInvite, (),
                      (GameInviteIsFor, PlatformSentFrom, ChatChannelId, GameRoomId, MessageLocTag,
                       InviterName, Timestamp, CrossPlayEnabled, SenderVellowayId))

/// The piece that a Tarnel invitation shows beside the inviter's name.
struct TarnelItem {
    int ItemCount = 0;
    std::string PackName, ItemName;
};
BOOST_DESCRIBE_STRUCT(TarnelItem, (), (ItemCount, PackName, ItemName))

/// The games' own invitations. Each sets its game and this device's platform; the games without
/// cross-play always send it off.
struct TarnelGameInvite : BaseGameInvite, TarnelItem {
    TarnelGameInvite(std::string chatChannelId, std::string gameRoomId, std::string messageLocTag,
                     std::string inviterName, DateTime timestamp, std::string senderVellowayId, int itemCount,
                     std::string packName, std::string itemName);

    std::string ToJson() const;
};

/// The base's values of an invitation made on this device, for the records above.
BaseGameInvite MakeGameInviteOnThisDevice(VellowayHubGame game, std::string chatChannelId,
                                          std::string gameRoomId, std::string messageLocTag,
                                          std::string inviterName, DateTime timestamp, bool crossPlayEnabled,
                                          std::string senderVellowayId);

/// An invitation with nothing beyond the base's values. `HasCrossPlay` says whether the game's players
/// choose cross-play, and so whether the constructor takes the inviter's setting.
template <VellowayHubGame Game, bool HasCrossPlay>
struct PlainGameInvite : BaseGameInvite {
    static constexpr VellowayHubGame kGame = Game;

    PlainGameInvite(std::string chatChannelId, std::string gameRoomId, std::string messageLocTag,
                    std::string inviterName, DateTime timestamp, std::string senderVellowayId)
        requires(!HasCrossPlay)
        : BaseGameInvite(MakeGameInviteOnThisDevice(Game, std::move(chatChannelId), std::move(gameRoomId),
                                                    std::move(messageLocTag), std::move(inviterName),
                                                    timestamp, false, std::move(senderVellowayId))) {}

    PlainGameInvite(std::string chatChannelId, std::string gameRoomId, std::string messageLocTag,
                    std::string inviterName, DateTime timestamp, bool crossPlayEnabled,
                    std::string senderVellowayId)
        requires HasCrossPlay
        : BaseGameInvite(MakeGameInviteOnThisDevice(
              Game, std::move(chatChannelId), std::move(gameRoomId), std::move(messageLocTag),
              std::move(inviterName), timestamp, crossPlayEnabled, std::move(senderVellowayId))) {}
};

using VosselGameInvite = PlainGameInvite<VellowayHubGame::Vossel, false>;
using OrlaneGameInvite = PlainGameInvite<VellowayHubGame::Orlane, false>;
using Pruvik2GameInvite = PlainGameInvite<VellowayHubGame::Pruvik2, false>;
using Darrik2GameInvite = PlainGameInvite<VellowayHubGame::Darrik2, false>;
using CorvantaGameInvite = PlainGameInvite<VellowayHubGame::Corvanta, true>;
using Fennix2GameInvite = PlainGameInvite<VellowayHubGame::Fennix2, true>;

} // namespace Corvanta::VLW::Hub
