/*
 * Fills, changes and empties the seats of a cached lobby, and updates its room data. Each public
 * method hands Request a callback, which gets the message manager and the lobby and returns the
 * request to send. The callbacks capture the method's parameters by reference: that holds because
 * Request calls them before it returns and these methods are plain functions, not coroutines.
 * Making one a coroutine, or calling back later, would need a fresh look at those captures. The
 * helpers above them choose looks and names not yet taken in the lobby.
 */
#include "core/Texts.h"
#include "core/data/Guid.h"
#include "core/data/Strings.h"
#include "multiplayer/client/AIUserIdProvider.h"
#include "multiplayer/lobbies/LobbyManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

using Ids = std::vector<std::string>;

// Returns a reference into `ids`, and callers pass temporary lists: the result must be copied
// within the same statement, as they do. An empty list throws instead of giving an empty id.
const std::string& Choose(const Ids& ids, CosmeticType type, bool isFirstWanted = false) {
    if (ids.empty())
        throw std::out_of_range(fmt::format("No {0} is left for a new player", type));
    return ids[isFirstWanted ? 0 : Random::Range(0, Count(ids))];
}

Ids CosmeticIds(const DataProvider& tables, CosmeticType type) {
    return Transform(tables.m_CosmeticData.GetAllDataOfType(type),
                     [](const auto& row) { return row->UniqueId; });
}

/// Those that no player has in `member`.
Ids Unused(const Ids& ids, const LobbyData& lobby, std::string LobbyUserData::* member) {
    // The member pointer lets one filter serve both colours and characters. With ids A, B and C
    // and one player who has B, it leaves A and C.
    const Ids used = Transform(lobby.UserData.Values(), member);
    return Filter(ids, [&](const std::string& id) { return !Contains(used, id); });
}

// Draws on the default colours alone, and throws through Choose once the players have them all.
std::string ChooseFreeColour(const DataProvider& tables, const LobbyData& lobby) {
    const Ids colours = Transform(tables.m_PlayerColourData.GetDefaultPlayerColours(),
                                  [](const auto& row) { return row->ColourId; });
    return Choose(Unused(colours, lobby, &LobbyUserData::ColourId), CosmeticType::Colour);
}

// When the character need not be unique the full list is returned, so seated players can't exhaust
// it.
Ids GetAvailableAICharacters(const DataProvider& tables, const LobbyData& lobby, bool isCharacterUnique) {
    const Ids characters = CosmeticIds(tables, CosmeticType::Character);
    return isCharacterUnique ? Unused(characters, lobby, &LobbyUserData::CharacterId) : characters;
}

// `firstGame` fixes the carriage and the locomotive to the first of each list; the character and
// the colour are drawn at random even then. The colour is one that no player has, whatever
// `isCharacterUnique` says.
CustomisationData GetRandomCustomisationData(const DataProvider& tables, const LobbyData& lobby,
                                             bool isCharacterUnique, bool firstGame) {
    using enum CosmeticType;
    CustomisationData look;
    look.CarriageId = Choose(CosmeticIds(tables, Carriage), Carriage, firstGame);
    look.LocomotiveId = Choose(CosmeticIds(tables, Locomotive), Locomotive, firstGame);
    look.CharacterId = Choose(GetAvailableAICharacters(tables, lobby, isCharacterUnique), Character);
    look.ColourId = ChooseFreeColour(tables, lobby);
    return look;
}

/// The first of "Player 2" to "Player 5" that no person has, or else the last.
std::string ChooseGuestName(const LobbyData& lobby) {
    // An AI's name doesn't count as taken. With people called "Ann" and "Player 2", the guest
    // becomes "Player 3".
    const Ids taken =
        Transform(Filter(lobby.UserData.Values(), &LobbyUserData::IsHuman), &LobbyUserData::DisplayName);
    std::string name;
    for (int number = 2; number <= int(PlayerIdType::MAX_PLAYERS); ++number) {
        // The translated name is compared, since that is what a seated guest has as display name.
        name = Texts::Translate(fmt::format("Lobby/Text/Player_{0}", number));
        if (!Contains(taken, name))
            break;
    }
    return name;
}

} // namespace

Task<LobbyPtr> LobbyManager::AddAIPlayer(std::string gameId, AIPlayerType aiPlayerType, bool firstGame,
                                         std::optional<CustomisationData> customisationData) {
    return Request(gameId, "AddAIPlayer", [&](ILobbyMessageManager& messages, const LobbyData& lobby) {
        // `firstGame` matters only here, when no look was given. A look that was given keeps its
        // character even if another player has it; just the colour is checked, by asking whether a
        // list of that one colour comes back empty.
        if (!customisationData)
            customisationData = GetRandomCustomisationData(m_DataProvider, lobby, true, firstGame);
        // A clashing colour is changed in the seat that is sent, not in the caller's customisation: the
        // request takes its arguments by value, as every task does, since the caller may be gone when it
        // ends. The colour that was given is read from the lobby that comes back.
        else if (Unused({customisationData->ColourId}, lobby, &LobbyUserData::ColourId).empty())
            customisationData->ColourId = ChooseFreeColour(m_DataProvider, lobby);

        auto player =
            LobbyUserData::CreateAI(m_AIUserIdProvider.GenerateUserId(),
                                    PlayerUtilities::GetCharacterDisplayName(customisationData->CharacterId),
                                    aiPlayerType, *customisationData, PlayerIdType::Uninitialised);
        // An AI never presses Ready itself, and DropUnreadyPlayers removes members who are not
        // ready when a public game starts.
        player.SetIsReady();
        // The empty last argument is the list of blocked users, which an AI does not have.
        return messages.JoinGameAsync(gameId, player, {});
    });
}

Task<LobbyPtr> LobbyManager::AddDisguisedAIPlayer(std::string gameId, AIPlayerType aiPlayerType,
                                                  std::string displayName) {
    return Request(
        gameId, "AddDisguisedAIPlayer", [&](ILobbyMessageManager& messages, const LobbyData& lobby) {
            // Neither a unique character nor the first-game look is asked for, so this player may
            // share a character with somebody else.
            auto player = LobbyUserData::CreateAI(
                m_AIUserIdProvider.GenerateUserId(), displayName, aiPlayerType,
                GetRandomCustomisationData(m_DataProvider, lobby, false, false), PlayerIdType::Uninitialised);
            // Set after CreateAI, so that the seat goes out with this type and not the one it was
            // created with.
            player.PlayerType = PlayerType::DisguisedAI;

            // The lobby is public, so a stranger may have taken the colour since it was cached.
            return AssignValidUserDataOnJoin(messages.JoinGameAsync(gameId, player, {}), player.UserId,
                                             lobby.LobbyRoomData.GameMode);
        });
}

Task<LobbyPtr> LobbyManager::AddGuest(std::string gameId, bool firstGame) {
    return Request(gameId, "AddGuest", [&](ILobbyMessageManager& messages, const LobbyData& lobby) {
        // Guests carry the platform and account of the local user, so the fresh id is what tells
        // them apart from that user and from each other.
        auto guest = LobbyUserData::CreateGuest(
            "GUEST_" + Guid::New(), ChooseGuestName(lobby),
            GetRandomCustomisationData(m_DataProvider, lobby, true, firstGame), GetPlayerPlatform(),
            GetPlayerPlatformAccountId(), PlayerIdType::Uninitialised);
        guest.SetIsReady();
        return messages.JoinGameAsync(gameId, guest, {});
    });
}

Task<LobbyPtr> LobbyManager::RemovePlayer(std::string gameId, std::string userId) {
    // Sends the same request as a player who leaves before the game. Nothing here checks that the
    // seat is an AI's.
    return Request(gameId, "RemoveAIPlayer",
                   [&](auto& messages, auto&) { return messages.LeaveGameAsync(gameId, userId); });
}

Task<LobbyPtr> LobbyManager::UpdateAIPlayer(std::string gameId, std::string aiNetworkId,
                                            LobbyUserData userData) {
    // The same request as in UpdateUserDataAsync; the two differ in the operation name given to
    // Request.
    return Request(gameId, "UpdateAIPlayer", [&](auto& messages, auto&) {
        return messages.UpdateLobbyUserDataAsync(gameId, aiNetworkId, userData);
    });
}

Task<LobbyPtr> LobbyManager::UpdateUserDataAsync(std::string gameId, std::string userId,
                                                 LobbyUserData userData) {
    return Request(gameId, "UpdateUserDataAsync", [&](auto& messages, auto&) {
        return messages.UpdateLobbyUserDataAsync(gameId, userId, userData);
    });
}

Task<LobbyPtr> LobbyManager::UpdateAllUserDataAsync(std::string gameId,
                                                    OrderedMap<std::string, LobbyUserData> userData) {
    // With A and B in `userData` and S spectating, A, B and S are sent. If the caller did include
    // S, their record is kept and the lobby's is not used.
    return Request(gameId, "UpdateAllUserDataAsync", [&](auto& messages, const LobbyData& lobby) {
        // The service keeps every member's record in one map, which this replaces: a spectator left out of
        // it, as the host of a phones' game is, would lose their place in the lobby.
        for (const auto& [userId, spectator] : lobby.SpectatorsData)
            if (!userData.contains(userId))
                userData.Add(userId, spectator);
        // The second argument is the local user, who asks for the change, and not a member being
        // changed.
        return messages.UpdateAllLobbyUserDataAsync(gameId, GetUserId(lobby.LobbyRoomData.GameMode),
                                                    userData);
    });
}

Task<LobbyPtr> LobbyManager::UpdateLobbyRoomDataAsync(std::string gameId, GameSetupInformation roomData) {
    return Request(gameId, "UpdateLobbyRoomDataAsync", [&](auto& messages, auto&) {
        return messages.UpdateLobbyRoomDataAsync(gameId, roomData);
    });
}

Task<LobbyPtr> LobbyManager::UpdateCurrentPlayersTurnIdAsync(std::string gameId, std::string userIds,
                                                             DateTime turnExpireTime) {
    return Request(gameId, "UpdateCurrentPlayersTurnIdAsync", [&](auto& messages, LobbyData& lobby) {
        // The request carries the whole room data, so the turn and its expiry are written into the
        // lobby's own first and the other settings go along as they are.
        lobby.LobbyRoomData.CurrentPlayersTurnId = userIds;
        lobby.LobbyRoomData.SetCurrentTurnExpireTime(turnExpireTime);
        return messages.UpdateLobbyRoomDataAsync(gameId, lobby.LobbyRoomData);
    });
}

} // namespace Corvanta
