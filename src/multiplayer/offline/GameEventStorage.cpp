/*
 * Keeps the moves of each local game as one JSON list, with a separate list of game ids that
 * DeleteAll works through. Get holds a single game in memory, Save appends to that copy and writes
 * the whole list back, and Delete drops the copy if it belongs to the deleted game. A list that
 * cannot be parsed is moved to another key and reported as `DamagedGameException`, on that call
 * and on later ones.
 */
#include "multiplayer/offline/GameEventStorage.h"

#include "multiplayer/offline/StoredRecord.h"

namespace Corvanta::Plexor::Client {
namespace {

std::string KeyOf(const std::string& gameId) {
    return fmt::format("{0}_{1}", GameEventStorage::GAME_EVENTS_KEY, gameId);
}

/// Once set aside, the key holds nothing, which must not read as a game with no moves yet.
bool IsSetAside(const std::string& gameId) {
    // Looking for the first suffix is enough: SetAside goes on to numbered names only while the
    // first one is taken.
    return !PersistentStorage::HasKey(KeyOf(gameId)) &&
           PersistentStorage::HasKey(KeyOf(gameId) + std::string(StoredRecord::kAsideSuffix));
}

std::vector<NetworkGameEvent> LoadGameEvents(const std::string& gameId) {
    if (IsSetAside(gameId))
        throw DamagedGameException(fmt::format("The moves of game {0} are damaged", gameId));
    try {
        return StoredRecord::Load<std::vector<NetworkGameEvent>>(KeyOf(gameId));
    } catch (const Json::Exception& error) {
        StoredRecord::SetAside(KeyOf(gameId));
        throw DamagedGameException(
            fmt::format("The moves of game {0} are damaged: {1}", gameId, error.what()));
    }
}

/// The list serves only to clear them all, which is no reason to stop a game when it is damaged.
std::vector<std::string> LoadGameIds() {
    try {
        return StoredRecord::Load<std::vector<std::string>>(GameEventStorage::GAME_IDS_KEY);
    } catch (const Json::Exception&) {
        StoredRecord::SetAside(GameEventStorage::GAME_IDS_KEY);
        return {};
    }
}

} // namespace

const std::vector<NetworkGameEvent>& GameEventStorage::Get(const std::string& gameId) {
    // The result refers to the copy in memory, so asking for another game, saving or deleting
    // changes what the caller sees.
    if (m_LastGameIDLoaded != gameId) {
        // Loaded before the id is noted: if loading throws, the id and the moves in memory still
        // belong together.
        m_GameEvents = LoadGameEvents(gameId);
        m_LastGameIDLoaded = gameId;
    }
    return m_GameEvents;
}

bool GameEventStorage::IsDamaged(const std::string& gameId) {
    try {
        // Reads the store itself and leaves the game in memory alone.
        LoadGameEvents(gameId);
        return false;
    } catch (const DamagedGameException&) {
        return true;
    }
}

void GameEventStorage::Save(const NetworkGameEvent& event) {
    // Brings the event's game into memory, and throws for a damaged one before anything has been
    // written.
    Get(event.GameId);
    m_GameEvents.push_back(event);
    StoredRecord::Set(KeyOf(event.GameId), m_GameEvents);
    // The id goes in with a game's first move; later moves find it there and leave the list
    // unwritten.
    if (auto gameIds = LoadGameIds(); !Contains(gameIds, event.GameId)) {
        gameIds.push_back(event.GameId);
        StoredRecord::Set(GAME_IDS_KEY, gameIds);
    }
    PersistentStorage::Save();
}

void GameEventStorage::Delete(const std::string& gameId) {
    if (auto gameIds = LoadGameIds(); RemoveFirst(gameIds, gameId))
        StoredRecord::Set(GAME_IDS_KEY, gameIds);
    // Only the key in use goes. A text set aside earlier stays where it is.
    PersistentStorage::DeleteKey(KeyOf(gameId));
    PersistentStorage::Save();
    if (m_LastGameIDLoaded == gameId)
        Reload();
}

void GameEventStorage::DeleteAll() {
    // The loop runs over a loaded copy, so Delete may rewrite the stored list meanwhile.
    for (const auto& gameId : LoadGameIds())
        Delete(gameId);
}

} // namespace Corvanta::Plexor::Client
