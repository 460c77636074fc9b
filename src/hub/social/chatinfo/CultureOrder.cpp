/*
 * Orders two names by turning each into three parallel strings of base letters, accents and case,
 * then comparing those in turn. A later string counts only when the earlier ones are wholly equal,
 * so "Éa" goes before "eb": "ea" is less than "eb", and the accent is never reached.
 */
#include "hub/social/chatinfo/CultureOrder.h"

#include "core/data/Strings.h"

#include <string>
#include <tuple>

namespace Corvanta::VLW::Hub {
namespace {

// The base letters of U+00C0 to U+00FF, lower case; '\0' where the character has none.
constexpr char kLatin1Bases[] = "aaaaaaaceeeeiiii"
                                "dnooooo\0ouuuuyts"
                                "aaaaaaaceeeeiiii"
                                "dnooooo\0ouuuuyty";

struct Keys {
    std::u32string Base, Accent, Case;
};

Keys KeysOf(std::string_view text) {
    // Text that yields no code points is compared byte by byte instead of being refused.
    const std::u32string points =
        Strings::CodePointsOf(text).value_or(std::u32string(text.begin(), text.end()));
    Keys keys;
    for (const char32_t point : points) {
        char32_t base = point, accent = 0, upper = 0;
        if (point >= U'A' && point <= U'Z') {
            base = point - U'A' + U'a';
            upper = 1;
        } else if (point >= 0xC0 && point <= 0xFF && kLatin1Bases[point - 0xC0] != '\0') {
            base = static_cast<char32_t>(kLatin1Bases[point - 0xC0]);
            // Bit 0x20 folds the case, so É (0xC9) and é (0xE9) share the accent 0xE9 and differ
            // only in Case.
            accent = point | 0x20;
            upper = point < 0xE0 ? 1 : 0;
        }
        keys.Base.push_back(base);
        keys.Accent.push_back(accent);
        keys.Case.push_back(upper);
    }
    return keys;
}

} // namespace

bool PrecedesByCulture(std::string_view a, std::string_view b) {
    const Keys first = KeysOf(a), second = KeysOf(b);
    // Equal texts give false both ways, as a sort requires.
    return std::tie(first.Base, first.Accent, first.Case) <
               std::tie(second.Base, second.Accent, second.Case) ||
           (std::tie(first.Base, first.Accent, first.Case) ==
                std::tie(second.Base, second.Accent, second.Case) &&
            a < b);
}

} // namespace Corvanta::VLW::Hub
