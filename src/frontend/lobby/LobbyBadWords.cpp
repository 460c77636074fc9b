/*
 * Hands the text straight to BadWordFilter::FindBadWord and returns its answer unchanged.
 */
#include "frontend/lobby/LobbyBadWords.h"

#include "app/libs/text/BadWordFilter.h"

namespace Corvanta::LobbyBadWords {

std::optional<std::string> FindInappropriateWord(std::string_view text) {
    return BadWordFilter::FindBadWord(text);
}

} // namespace Corvanta::LobbyBadWords
