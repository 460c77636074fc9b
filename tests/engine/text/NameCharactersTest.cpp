#include "engine/text/NameCharacters.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

// The hub's service refuses every name that this refuses, so a player is told where the name is typed and
// not by the hub's general error.
TEST(NameCharacters, ANameShowsSomethingAndHidesNothing) {
    const struct {
        const char* why;
        const char* name;
        bool isFit;
    } cases[] = {
        {"letters", "Night train", true},
        {"digits alone", "4821", true},
        {"a symbol alone", "\u2605", true},
        {"an ideograph between ideographic spaces", "\u3000\u99C5\u3000", true},
        {"a no-break space between words", "Ada\u00A0Lovell", true},
        {"an emoji with its presentation selector", "Rafi \u2764\uFE0F", true},
        {"a keycap", "1\uFE0F\u20E3", true},
        {"a family of joined emoji", "\U0001F469\u200D\U0001F467", true},
        {"a joined emoji after a skin tone", "\U0001F9D1\U0001F3FD\u200D\U0001F692", true},
        {"an ideograph's variation selector", "\u8FBB\U000E0100", true},
        {"empty", "", false},
        {"ASCII spaces", "   ", false},
        {"Hangul fillers", "\u3164\uFFA0", false},
        {"the Hangul choseong filler", "\u115F", false},
        {"ideographic spaces", "\u3000\u3000", false},
        {"no-break spaces", "\u00A0\u00A0", false},
        {"the braille blank", "\u2800", false},
        {"a filler beside a letter", "A\u3164", false},
        {"a joiner between letters", "Night\u200Dtrain", false},
        {"a zero-width space between letters", "Ada\u200BLove", false},
        {"a grapheme joiner", "Ad\u034Fa", false},
        {"a direction override", "\u202Eada", false},
        {"a tab", "Ada\tLove", false},
        {"a line separator", "Ada\u2028Love", false},
        {"a presentation selector after a letter", "A\uFE0F", false},
        {"a joiner after the last emoji", "\U0001F682\u200D", false},
        {"not UTF-8", "Ad\xC3", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(NameCharacters::IsFitForAName(each.name), each.isFit) << each.why;
}

} // namespace
} // namespace Corvanta
