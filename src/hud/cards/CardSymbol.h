#pragma once

#include "app/text/LocKeys.h"
#include "engine/text/Localisation.h"
#include "rules/TrainColourType.h"

#include <string>

namespace Corvanta {

/// A card's colour as the player reads it in a text: its colour's name, and for the locomotive that word,
/// never the name that the tables give it.
inline std::string CardSymbolText(TrainColourType colour) {
    return colour == TrainColourType::Rainbow
               ? Localisation::Translate(LocKeys::InGame::TEXT_SYMBOL_LOCOMOTIVE)
               : std::string(ToString(colour));
}

} // namespace Corvanta
