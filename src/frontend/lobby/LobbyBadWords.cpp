#include "frontend/lobby/LobbyBadWords.h"

namespace Corvanta::LobbyBadWords {

std::optional<std::string> FindInappropriateWord(std::string_view) {
    // TODO: Check the name against the word lists, once the game carries them. Until then every name passes.
    return std::nullopt;
}

} // namespace Corvanta::LobbyBadWords
