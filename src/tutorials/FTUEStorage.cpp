#include "tutorials/FTUEStorage.h"

#include "core/Log.h"
#include "core/data/Lists.h"

namespace Corvanta {

void FTUEStorage::SetSeenLongDistancePopup(bool isSeen) {
    m_StorageManager.SetBool(kLongDistanceKey, isSeen);
    m_StorageManager.Save();
}

std::optional<GameTutorial> FTUEStorage::GetTutorialForMap(std::string_view mapId) {
    auto tutorial = GameTutorial::CreateFromMap(mapId);
    if (!tutorial)
        return std::nullopt;
    if (!m_StorageManager.HasKey(tutorial->StorageKey())) {
        SaveTutorial(*tutorial);
        return tutorial;
    }
    // A damaged record starts the map afresh rather than closing its menus for good. Its text stays until
    // the next write replaces it.
    try {
        tutorial->Populate(m_StorageManager.GetString(tutorial->StorageKey()),
                           m_JsonSerializerSettingsProvider.Get());
    } catch (const Json::Exception& exception) {
        Log::Error(fmt::format("The tutorial record {} is unreadable, so it starts afresh: {}",
                               tutorial->StorageKey(), exception.what()));
        tutorial = GameTutorial::CreateFromMap(mapId);
    }
    return tutorial;
}

void FTUEStorage::SaveTutorial(const GameTutorial& tutorial) {
    m_StorageManager.SetString(tutorial.StorageKey(),
                               tutorial.Serialize(m_JsonSerializerSettingsProvider.Get()));
    m_StorageManager.Save();
}

std::vector<GameTutorial> FTUEStorage::Tutorials() {
    constexpr std::string_view kMaps[] = {"Kettrim",          "Brennor",         "Yarrowin",
                                          "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand"};
    return Transform(kMaps, [&](std::string_view mapId) { return GetTutorialForMap(mapId).value(); });
}

void FTUEStorage::ResignTutorial(const std::string& gameId) {
    for (GameTutorial tutorial : Tutorials()) {
        if (tutorial.m_GameId != gameId)
            continue;
        tutorial.m_State = GameTutorial::State::Skipped;
        SaveTutorial(tutorial);
    }
}

} // namespace Corvanta
