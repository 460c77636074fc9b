#include "tutorials/FTUEStorage.h"

#include "core/data/Lists.h"

namespace Corvanta {

void FTUEStorage::SetSeenLongDistancePopup(bool isSeen) {
    m_StorageManager.SetBool(kLongDistanceKey, isSeen);
    m_StorageManager.Save();
}

std::optional<GameTutorial> FTUEStorage::GetTutorialForMap(std::string_view mapId) {
    auto tutorial = GameTutorial::CreateFromMap(mapId);
    if (tutorial && m_StorageManager.HasKey(tutorial->StorageKey()))
        tutorial->Populate(m_StorageManager.GetString(tutorial->StorageKey()));
    else if (tutorial)
        SaveTutorial(*tutorial);
    return tutorial;
}

void FTUEStorage::SaveTutorial(const GameTutorial& tutorial) {
    m_StorageManager.SetString(tutorial.StorageKey(), tutorial.Serialize());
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
