/*
 * Keeps the whole progress map as one record under a single key, and follows each write or
 * deletion with PersistentStorage::Save. The JSON options are asked for anew at each read and
 * write.
 */
#include "multiplayer/messages/GameProgressStorage.h"

#include "multiplayer/offline/StoredRecord.h"

namespace Corvanta {

void GameProgressStorage::Save(const ProgressMap& progress) {
    Plexor::Client::StoredRecord::Set(GAME_PROGRESS_KEY, progress, m_JsonSerializerSettingsProvider.Get());
    PersistentStorage::Save();
}

GameProgressStorage::ProgressMap GameProgressStorage::Load() const {
    return Plexor::Client::StoredRecord::Load<ProgressMap>(GAME_PROGRESS_KEY,
                                                           m_JsonSerializerSettingsProvider.Get());
}

void GameProgressStorage::ClearAllProgress() {
    PersistentStorage::DeleteKey(GAME_PROGRESS_KEY);
    PersistentStorage::Save();
}

} // namespace Corvanta
