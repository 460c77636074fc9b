#pragma once

#include <string>

namespace Corvanta {

/// The ticket pins that players have put on the board, saved for each game.
// TODO: Save and load the pins.
class MapPinDataManager {
public:
    static std::string GetSaveKeyForGame(const std::string& gameId) { return gameId + "_routeHighlights"; }
};

} // namespace Corvanta
