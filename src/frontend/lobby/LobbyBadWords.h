#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The words that a game's name may not hold.
namespace Corvanta::LobbyBadWords {

/// The first inappropriate word of the text, if it has one.
std::optional<std::string> FindInappropriateWord(std::string_view text);

} // namespace Corvanta::LobbyBadWords
