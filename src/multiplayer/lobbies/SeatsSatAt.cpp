/*
 * Keeps a list of game ids for each user in the device's storage, under a key made from the user
 * id. Note() and Forget() both fetch the list through Noted(), edit their copy and write it back
 * only if it changed. IsHandedOver() uses no storage and judges just the lobby it is given.
 */
#include "multiplayer/lobbies/SeatsSatAt.h"

#include "app/storage/StorageManager.h"
#include "core/data/Lists.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta::SeatsSatAt {
namespace {

std::string KeyOf(const std::string& userId) {
    return "SEATS_SAT_AT_" + userId;
}

void Keep(const std::string& userId, const std::vector<std::string>& gameIds) {
    StorageManager storage;
    // An emptied list removes its key, so no empty array stays in the store.
    if (gameIds.empty())
        storage.DeleteKey(KeyOf(userId));
    else
        storage.SetStringArray(KeyOf(userId), gameIds);
    storage.Save();
}

} // namespace

void Note(const std::string& userId, const LobbyList& seated) {
    std::vector<std::string> gameIds = Noted(userId);
    const size_t before = gameIds.size();
    // The check sees ids added in this same loop, so a game that comes twice is kept once. The
    // entries must not be null.
    for (const LobbyPtr& lobby : seated)
        if (!Contains(gameIds, lobby->GameId))
            gameIds.push_back(lobby->GameId);
    // Ids are only added above, so an equal size means nothing is new.
    if (gameIds.size() != before)
        Keep(userId, gameIds);
}

void Forget(const std::string& userId, const std::string& gameId) {
    std::vector<std::string> gameIds = Noted(userId);
    if (std::erase(gameIds, gameId))
        Keep(userId, gameIds);
}

std::vector<std::string> Noted(const std::string& userId) {
    return userId.empty() ? std::vector<std::string>() : StorageManager().GetStringArray(KeyOf(userId));
}

bool IsHandedOver(const LobbyData& lobby, const std::string& userId) {
    // A player who is listed again has a seat, even if a computer's seat still names them as
    // replaced.
    return !lobby.IsPlayer(userId) &&
           std::ranges::any_of(lobby.UserData.Values(), [&](const LobbyUserData& seat) {
               return seat.IsAI() && seat.ReplacedUserId == userId;
           });
}

} // namespace Corvanta::SeatsSatAt
