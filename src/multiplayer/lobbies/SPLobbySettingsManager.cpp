/*
 * Holds the computer players of the single-player lobby in memory and writes them to the store as
 * one JSON list. The editing methods reach the list through Current(), which loads it on first
 * use, and then call SaveSettings(), which writes the whole list. SavedSettings() replaces the
 * copy in memory with what the store holds, checked and reordered, but doesn't write that back.
 */
#include "multiplayer/lobbies/SPLobbySettingsManager.h"

#include "app/storage/StorageManager.h"
#include "core/Log.h"
#include "core/data/Lists.h"

namespace Corvanta {
namespace {

using Entry = SPLobbySettingsManager::SavedLobbySettings;

bool IsCustomised(const Entry& entry) {
    return entry.CustomisationData.has_value();
}

bool HasDifficulty(const Entry& entry) {
    // COUNT stands one past the last difficulty, so it is refused itself.
    return entry.Type >= AIPlayerType::Easy && entry.Type < AIPlayerType::COUNT;
}

} // namespace

SPLobbySettingsManager::Entries SPLobbySettingsManager::ReadStored() const {
    try {
        return m_StorageManager.GetJSON<Entries>(SAVED_SETTINGS_KEY);
    } catch (const Json::Exception& error) {
        // Only JSON errors end here. The empty list returned makes SavedSettings() fall back on
        // the defaults.
        Log::Warning(fmt::format("The saved SP lobby settings are unreadable: {0}", error.what()));
        return {};
    }
}

SPLobbySettingsManager::Entries SPLobbySettingsManager::SavedSettings() {
    // One bad entry drops the whole list, as does an empty or overlong one. Three Medium players
    // without customisation take its place.
    Entries stored = ReadStored();
    // A difficulty outside the known ones, from an older or damaged store, could not make a computer player.
    if (stored.empty() || Count(stored) > MAX_AI_COUNT || !std::ranges::all_of(stored, HasDifficulty))
        stored = Entries(DEFAULT_AI_COUNT);

    // Slots can change here: a stored plain player followed by a customised one comes back with
    // the customised one in slot 1.
    m_SavedSettings = Filter(stored, IsCustomised);
    Append(*m_SavedSettings, Filter(stored, std::not_fn(IsCustomised)));
    return *m_SavedSettings;
}

SPLobbySettingsManager::Entries& SPLobbySettingsManager::Current() {
    if (!m_SavedSettings)
        SavedSettings();
    return *m_SavedSettings;
}

void SPLobbySettingsManager::SaveSettings() {
    m_StorageManager.SetJSON(SAVED_SETTINGS_KEY, Current());
    m_StorageManager.Save();
}

bool SPLobbySettingsManager::HasSaveForSlot(int slot) {
    if (slot >= 1 && slot <= Count(Current()))
        return true;
    Log::Warning(fmt::format("Error - can't find saved SP lobby settings for AI in slot {0}", slot));
    return false;
}

void SPLobbySettingsManager::AddAI(AIPlayerType difficulty) {
    if (Count(Current()) >= MAX_AI_COUNT) {
        Log::Warning("Error - can't add AI to saved sp lobby settings");
        return;
    }
    Current().push_back({.Type = difficulty});
    SaveSettings();
}

void SPLobbySettingsManager::RemoveAI(int slot) {
    if (!HasSaveForSlot(slot))
        return;
    // Slot 1 is index 0. Removing slot 2 of three makes the former slot 3 the new slot 2.
    Current().erase(Current().begin() + slot - 1);
    SaveSettings();
}

void SPLobbySettingsManager::UpdateAIType(int slot, AIPlayerType difficulty) {
    // The new player goes to the end, whatever slot was asked for: slot 7 of a list of two gives
    // slot 3. A full list stays as it is.
    if (!HasSaveForSlot(slot))
        return AddAI(difficulty);
    Current()[slot - 1].Type = difficulty;
    SaveSettings();
}

std::optional<CustomisationData> SPLobbySettingsManager::TryGetAICustomisationData(int slot) {
    return HasSaveForSlot(slot) ? Current()[slot - 1].CustomisationData : std::nullopt;
}

void SPLobbySettingsManager::UpdateAICustomisationData(int slot, const CustomisationData& customisation) {
    if (HasSaveForSlot(slot))
        Current()[slot - 1].CustomisationData = customisation;
    SaveSettings();
}

} // namespace Corvanta
