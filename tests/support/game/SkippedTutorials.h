#pragma once

#include "core/data/Lists.h"
#include "tutorials/GameTutorial.h"

namespace Corvanta {

/// Each map's record as a player leaves it who turned every tutorial and hint down, for the tests that are
/// not about tutorials: Play and My Games then go straight on.
inline std::vector<GameTutorial> SkippedTutorials() {
    constexpr std::string_view kMaps[] = {
        "Kettrim",          "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand", "Brennor",
        "Brennor_Pelgarin", "Brennor_Tormuns",  "Brennor_Ulbrand", "Yarrowin",        "Dunmarrow",
        "Eskervale",        "Rookhallow",       "Grisvald"};
    return Transform(kMaps, [](std::string_view mapId) {
        GameTutorial tutorial = GameTutorial::CreateFromMap(mapId).value();
        tutorial.m_State = GameTutorial::State::Skipped;
        return tutorial;
    });
}

} // namespace Corvanta
