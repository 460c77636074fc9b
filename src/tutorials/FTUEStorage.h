#pragma once

#include "app/storage/StorageManager.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"
#include "tutorials/GameTutorial.h"

namespace Corvanta {

/// Keeps each map's tutorial record. Records are values: every read parses one, and every write saves.
class FTUEStorage {
public:
    FTUEStorage(StorageManager& storage,
                Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings)
        : m_StorageManager(storage), m_JsonSerializerSettingsProvider(jsonSettings) {}

    bool SeenLongDistancePopup() const { return m_StorageManager.GetBool(kLongDistanceKey, false); }
    void SetSeenLongDistancePopup(bool isSeen);

    /// The first read stores a fresh record. Absent for an unknown map.
    std::optional<GameTutorial> GetTutorialForMap(std::string_view mapId);
    void SaveTutorial(const GameTutorial& tutorial);

    /// The records that can belong to a game.
    std::vector<GameTutorial> Tutorials();

    /// Marks the tutorials of that game as skipped.
    void ResignTutorial(const std::string& gameId);

private:
    static constexpr std::string_view kLongDistanceKey = "SeenLongDistancePopup";

    StorageManager& m_StorageManager;
    Plexor::Client::Providers::IJsonSerializerSettingsProvider& m_JsonSerializerSettingsProvider;
};

} // namespace Corvanta
