/*
 * Stores each game's switched-on tickets as JSON text in persistent storage, under a key made from
 * the game id.
 */
#include "board/pins/MapPinDataManager.h"

#include "app/libs/storage/PersistentStorage.h"
#include "core/data/Json.h"

namespace Corvanta {
namespace {

// Reading and writing must share these options, or saved text might not match what the reader
// expects.
constexpr Json::Options kSavedForm{.TypeNames = true};

} // namespace

void MapPinDataManager::SaveHighlightDataForGame(const std::string& gameId,
                                                 const AllLocalPlayerPinsSaveData::Table& pins) {
    PersistentStorage::SetString(GetSaveKeyForGame(gameId),
                                 Json::Write(AllLocalPlayerPinsSaveData{pins}, kSavedForm));
}

std::optional<AllLocalPlayerPinsSaveData>
MapPinDataManager::GetSavedHighlightsForGame(const std::string& gameId) const {
    const std::string text = PersistentStorage::GetString(GetSaveKeyForGame(gameId));
    // Empty text means that nothing was saved, so it never reaches the parser.
    if (text.empty())
        return std::nullopt;
    return Json::Read<AllLocalPlayerPinsSaveData>(text, kSavedForm);
}

void MapPinDataManager::DeleteHighlightDataForGame(const std::string& gameId) {
    PersistentStorage::DeleteKey(GetSaveKeyForGame(gameId));
}

} // namespace Corvanta
