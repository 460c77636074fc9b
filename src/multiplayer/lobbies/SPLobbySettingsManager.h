#pragma once

#include "multiplayer/records/AIPlayerType.h"
#include "multiplayer/records/CustomisationData.h"

#include <optional>
#include <vector>

namespace Corvanta {

class StorageManager;

/// Remembers the computer players of the last single-player lobby. Slots count from 1, in the order of
/// those players. Every change is stored at once, and an unknown slot is only a warning.
class SPLobbySettingsManager {
public:
    struct SavedLobbySettings {
        AIPlayerType Type = AIPlayerType::Medium;
        std::optional<Corvanta::CustomisationData> CustomisationData; ///< Absent until the player changes it.

        bool operator==(const SavedLobbySettings&) const = default;
    };
    using Entries = std::vector<SavedLobbySettings>;

    static constexpr const char* SAVED_SETTINGS_KEY = "SPLobbySettings";
    static constexpr int DEFAULT_AI_COUNT = 3, MAX_AI_COUNT = 4;

    explicit SPLobbySettingsManager(StorageManager& storage) : m_StorageManager(storage) {}

    /// Reads the store afresh. Customised players come first, so that no random look takes theirs. Reading
    /// the list and getting the saved settings are one operation, so they are one function.
    Entries SavedSettings();
    void SaveSettings();

    void AddAI(AIPlayerType difficulty);
    void RemoveAI(int slot);
    bool HasSaveForSlot(int slot);

    /// Adds a player if the slot is unknown.
    void UpdateAIType(int slot, AIPlayerType difficulty);

    std::optional<CustomisationData> TryGetAICustomisationData(int slot);
    void UpdateAICustomisationData(int slot, const CustomisationData& customisation);

private:
    Entries ReadStored() const;
    Entries& Current();

    StorageManager& m_StorageManager;
    std::optional<Entries> m_SavedSettings;
};
BOOST_DESCRIBE_STRUCT(SPLobbySettingsManager::SavedLobbySettings, (), (Type, CustomisationData))

} // namespace Corvanta
