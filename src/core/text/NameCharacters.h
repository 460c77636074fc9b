#pragma once

#include <string>
#include <string_view>

/// What a name that a person chooses, and a mail address, may hold, judged by Unicode's properties through
/// ICU. The game's screens and the hub's service read names by this one rule, so a player is told where the
/// name is typed, never by the service's general error.
namespace Corvanta::NameCharacters {

/// Whether the character shows nothing or changes how others show: a control, a format character
/// (Unicode's Cf: zero-width spaces and joiners, direction marks and overrides, tags), a line or paragraph
/// separator, a space other than the plain one, a filler, a variation selector, the braille blank.
bool IsHidden(char32_t point);

/// Whether the zero-width joiner or non-joiner at `at` is one that the writing around it needs, by IDNA's
/// contextual rules for them: either one after a virama (the conjuncts of Sinhala, Devanagari, Bengali,
/// Kannada, Malayalam...), and a non-joiner between letters that would otherwise join (Persian
/// `علی‌رضا`). False for any other character.
bool IsJoinerInContext(const std::u32string& points, size_t at);

/// Whether the text holds a character that shows nothing or changes how others show (`IsHidden`), other
/// than a joiner or non-joiner that its writing needs. True for text that is not UTF-8.
bool HasHiddenCharacters(std::string_view text);

/// Whether others can read the name: it shows at least one letter, digit or symbol, and every character
/// that shows nothing belongs where it stands. Spaces of any width may stand between what shows; a joiner
/// or non-joiner where its writing needs it (`IsJoinerInContext`); the joiner between two emoji and the
/// presentation selector after an emoji; an ideographic variation selector after an ideograph; a Mongolian
/// free variation selector after a Mongolian letter. Any other control, format character, separator,
/// filler, the braille blank or the grapheme joiner makes it unfit. False for text that is not UTF-8.
bool IsFitForAName(std::string_view text);

} // namespace Corvanta::NameCharacters
