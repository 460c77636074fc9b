#pragma once

#include "multiplayer/records/service/LobbyInfo.h"
#include "multiplayer/records/service/NetworkGameEvent.h"

#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <optional>
#include <string_view>

// The requests of the multiplayer service, for the client and the server alike. The request NAME is a
// record NAMEArgs, which is posted to its `kPath` and answered by its `Result`, also called NAMEResult.
// A null JSON member is absent.

// clang-format off
#define CORVANTA_MEMBER(r, unused, member) BOOST_PP_TUPLE_ELEM(0, member) BOOST_PP_TUPLE_ELEM(1, member){};
#define CORVANTA_MEMBER_NAME(s, unused, member) BOOST_PP_TUPLE_ELEM(1, member)
#define CORVANTA_MEMBERS(...) BOOST_PP_SEQ_FOR_EACH(CORVANTA_MEMBER, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define CORVANTA_MEMBER_NAMES(...) \
    BOOST_PP_SEQ_ENUM(BOOST_PP_SEQ_TRANSFORM(CORVANTA_MEMBER_NAME, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))

/// A record from its members, each given as (type, name).
#define CORVANTA_RECORD(Name, ...)                                                    \
    struct Name {                                                                     \
        __VA_OPT__(CORVANTA_MEMBERS(__VA_ARGS__))                                     \
    };                                                                                \
    BOOST_DESCRIBE_STRUCT(Name, (), (__VA_OPT__(CORVANTA_MEMBER_NAMES(__VA_ARGS__))))

/// A request's argument record, named after the request with "Args". Its path on the service is its name
/// after a slash, so the paths are kept nowhere else, and no table of endpoint constants is needed.
#define CORVANTA_REQUEST(Name, Reply, ...)                                            \
    using Name##Result = Reply;                                                       \
    struct Name##Args {                                                               \
        static constexpr std::string_view kPath = "/" #Name;                          \
        using Result = Reply;                                                         \
        __VA_OPT__(CORVANTA_MEMBERS(__VA_ARGS__))                                     \
    };                                                                                \
    BOOST_DESCRIBE_STRUCT(Name##Args, (), (__VA_OPT__(CORVANTA_MEMBER_NAMES(__VA_ARGS__))))

namespace Corvanta::Plexor::Values {

using Text = std::string;
using TextList = std::vector<std::string>;
using Limit = std::optional<int>;

namespace Lobby {

/// The values allowed for members of the room data. A search that filters nothing leaves the member out
/// of its request rather than sending an empty map; both find every lobby.
struct FilterMap : OrderedMap<std::string, std::vector<Json::Value>> {
    using Values = OrderedMap<std::string, std::vector<Json::Value>>;

    FilterMap() = default;
    FilterMap(Values values) : Values(std::move(values)) {}

    Json::Value ToJson(const Json::Options& options) const;
    static FilterMap FromJson(const Json::Value& value, const Json::Options& options);
};

CORVANTA_RECORD(LobbyResult, (std::optional<Lobby::LobbyInfo>, LobbyInfo))
CORVANTA_RECORD(LobbyListResult, (std::vector<LobbyInfo>, Lobbies))
CORVANTA_RECORD(LobbyLookupResult, (std::vector<Lobby::LobbyInfo>, LobbyInfo), (TextList, LobbiesNotFound))
CORVANTA_RECORD(AuthenticationResult, (bool, Authenticated))
CORVANTA_RECORD(PlayerRequestsAuthTokenArgs)
CORVANTA_RECORD(PlayerRequestsAuthTokenResult, (Text, TokenString))

CORVANTA_REQUEST(PlayerAuthenticates, AuthenticationResult, (Text, ApiKey))

// Finding lobbies.
CORVANTA_REQUEST(PlayerRequestsLobby, LobbyResult, (Text, GameId))
CORVANTA_REQUEST(PlayerRequestsLobbyByRoomCode, LobbyResult, (Text, RoomCode))
CORVANTA_REQUEST(PlayerRequestsLobbies, LobbyLookupResult, (TextList, GameIds))
CORVANTA_REQUEST(PlayerRequestsInviteOnlyLobbies, LobbyListResult, (Text, UserId), (Limit, MaxResults))
CORVANTA_REQUEST(PlayerRequestsInProgressLobbies, LobbyListResult, (Text, UserId), (Limit, MaxResults))
CORVANTA_REQUEST(PlayerRequestsAllTheirOnlineLobbies, LobbyListResult, (Text, UserId))
CORVANTA_REQUEST(PlayerRequestsPublicLobbies, LobbyListResult,
                 (Text, UserId), (Limit, MaxResults), (FilterMap, Filter), (TextList, BlockedUserIds))

// Entering and leaving one.
CORVANTA_REQUEST(PlayerCreatesLobby, LobbyResult,
                 (Text, UserId), (Json::Value, UserData), (Text, LobbyOwnerId), (Text, LobbyRoomCode),
                 (Json::Value, LobbyData), (Lobby::LobbyVisibility, LobbyVisibility),
                 (std::optional<TimeSpan>, LobbyTtl), (Limit, HardPlayerLimit), (Limit, SoftPlayerLimit),
                 (TextList, BlockedUserIds))
CORVANTA_REQUEST(PlayerJoinsLobby, LobbyResult,
                 (Text, GameId), (Text, UserId), (Json::Value, UserData), (TextList, BlockedUserIds))
CORVANTA_REQUEST(PlayerJoinsLobbyByRoomCode, LobbyResult,
                 (Text, UserId), (Json::Value, UserData), (Text, LobbyRoomCode), (TextList, BlockedUserIds))
CORVANTA_REQUEST(PlayerLeavesLobby, LobbyResult, (Text, GameId), (Text, UserId))
CORVANTA_REQUEST(PlayerLeavesGameAndReplaceWithAi, LobbyResult,
                 (Text, GameId), (Text, UserId), (Text, AiId), (Json::Value, AiUserData))

// Changing it.
CORVANTA_REQUEST(PlayerUpdatesLobbyData, LobbyResult, (Text, GameId), (Json::Value, LobbyData))
CORVANTA_REQUEST(PlayerUpdatesUserData, LobbyResult, (Text, GameId), (Text, UserId), (Json::Value, UserData))
CORVANTA_REQUEST(PlayerUpdatesAllUserData, LobbyResult, (Text, GameId), (Text, UserId), (UserDataMap, UserData))
CORVANTA_REQUEST(PlayerStartsGame, LobbyResult, (Text, GameId))
CORVANTA_REQUEST(PlayerFinishesGame, LobbyResult, (Text, GameId))

// Presence in its game.
CORVANTA_REQUEST(PlayerConnectsToGame, LobbyResult, (Text, UserId), (Text, ConnectionId), (Text, GameId))
CORVANTA_REQUEST(PlayerDisconnectsFromGame, LobbyResult, (Text, UserId), (Text, GameId))
CORVANTA_REQUEST(PlayerRequestsListOfConnectedPlayers, LobbyResult, (Text, UserId), (Text, GameId))

} // namespace Lobby

namespace Game {

CORVANTA_RECORD(GameEventResult, (NetworkGameEvent, GameEvent))
CORVANTA_RECORD(GameEventListResult, (std::vector<NetworkGameEvent>, GameEvents))
CORVANTA_RECORD(EmptyResult)

CORVANTA_REQUEST(PlayerRequestsGameEvents, GameEventListResult, (Text, GameId))
CORVANTA_REQUEST(PlayerSubmitsGameEventV2, GameEventResult, (NetworkGameEvent, GameEvent))
CORVANTA_REQUEST(PlayerSubmitsGameEventForAnotherPlayer, GameEventResult,
                 (Text, SubmitterUserId), (NetworkGameEvent, GameEvent))
CORVANTA_REQUEST(PlayerSubmitsSuspectEvent, EmptyResult)

using PlayerSubmitsGameEventArgs = PlayerSubmitsGameEventV2Args;
using PlayerSubmitsGameEventResult = PlayerSubmitsGameEventV2Result;

} // namespace Game

namespace Websocket {

/// The address holds a credential: never log it.
CORVANTA_RECORD(ConnectionResult, (Text, ConnectionUrl))

CORVANTA_REQUEST(PlayerRequestsWebsocketConnection, ConnectionResult, (Text, UserId))

} // namespace Websocket
} // namespace Corvanta::Plexor::Values
// clang-format on

#undef CORVANTA_REQUEST
#undef CORVANTA_RECORD
#undef CORVANTA_MEMBER_NAMES
#undef CORVANTA_MEMBERS
#undef CORVANTA_MEMBER_NAME
#undef CORVANTA_MEMBER
