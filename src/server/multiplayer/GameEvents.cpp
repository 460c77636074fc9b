#include "server/multiplayer/GameEvents.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "multiplayer/records/service/PlexorException.h"
#include "server/multiplayer/Lobbies.h"

namespace Corvanta::Server {
namespace {

constexpr std::string_view kCommands[] = {
    "BuildStation",
    "ChooseDestinationTickets",
    "ChooseInitialDestinationTickets",
    "ClaimRoute",
    "ClaimTunnelRoute",
    "CompanionAppShowVictoryScreen",
    "CreateGame",
    "DrawDestinationTickets",
    "DrawTrainCardFromDeck",
    "DrawTrainCardFromPile",
    "InitialTurnStart",
    "PassTurn",
    "PlaceSouvenir",
    "TurnStart",
    "UpdatePlayerStatus",
};

bool IsCommand(const std::string& data) {
    constexpr std::string_view kPrefix = "Corvanta.", kSuffix = "Command, Corvanta";
    try {
        const std::string type = Json::TypeNameOf(Json::Parse(data));
        return type.starts_with(kPrefix) && type.ends_with(kSuffix) &&
               Contains(kCommands,
                        type.substr(kPrefix.size(), type.size() - kPrefix.size() - kSuffix.size()));
    } catch (const Json::Exception&) {
        return false;
    }
}

} // namespace

std::vector<NetworkGameEvent> GameEvents::Fetch(const Caller& caller, const std::string& gameId) {
    RequireMember(caller, gameId);
    return m_Store.Events(gameId);
}

NetworkGameEvent GameEvents::Submit(const Caller& caller, const std::string& submitterId,
                                    const NetworkGameEvent& event) {
    // The event's number must be the next, whichever server another member's move reached.
    m_Store.Lock(event.GameId);
    if (event.GameId.empty())
        throw MissingGameIdException();
    // Whether the caller plays in it and how many events it has, in one read: this is every move's.
    const auto count = m_Store.EventCountForMember(event.GameId, caller.UserId);
    if (!count)
        throw LobbyDoesNotExistException();
    if (*count == LobbyStore::kNotMember)
        throw UserNotFoundInLobbyException();
    // Before all else: a conflict is routine, while any other error throws the player out of the game.
    if (event.EventId != *count)
        throw ConflictingGameEventIdException();
    RequireSelf(caller, submitterId);
    if (!IsCommand(event.Data))
        throw MissingGameEventDataException();

    m_Store.AddEvent(event);
    m_Channel.PushEvent(event);
    return event;
}

void GameEvents::RequireMember(const Caller& caller, const std::string& gameId) {
    if (gameId.empty())
        throw MissingGameIdException();
    const auto isMember = m_Store.IsMember(gameId, caller.UserId);
    if (!isMember)
        throw LobbyDoesNotExistException();
    if (!*isMember)
        throw UserNotFoundInLobbyException();
}

} // namespace Corvanta::Server
