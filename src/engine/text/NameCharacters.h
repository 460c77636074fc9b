#pragma once

#include <string_view>

/// What a name that a person chooses may hold, judged by Unicode's categories.
namespace Corvanta::NameCharacters {

/// Whether others can read the name: it shows at least one letter, digit or symbol, and holds no control,
/// no line or paragraph separator, no format character (direction marks, zero-width spaces and joiners)
/// and nothing else that shows nothing (the Hangul fillers, the braille blank, a grapheme joiner). Spaces
/// of any width may stand between what shows. The joiner between two emoji and the variation selector after
/// an emoji or an ideograph are part of how those show, and are let through. False for text that is not
/// UTF-8. The hub's service holds names to the same rule and refuses the others.
bool IsFitForAName(std::string_view text);

} // namespace Corvanta::NameCharacters
