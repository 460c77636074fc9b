/*
 * Checks two rules over UTF-8 text that treat invisible characters differently. A name must show
 * something and may hold a joiner where emoji or the script needs it. The stricter rule for hidden
 * characters also reports emoji joiners and no-break spaces. Both tests are tables that pair a
 * text with the expected answer, and many entries come in near-identical pairs that differ in one
 * character or its neighbour.
 */
#include "core/text/NameCharacters.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

// The game's screens and the hub's service read names by this one rule, so a player is told where the name
// is typed and not by the service's general error.
TEST(NameCharacters, ANameShowsSomethingAndHidesNothing) {
    // The same character can be fit or unfit by its surroundings, so a change has to keep both
    // sides. The joiner U+200D passes between emoji, after a skin tone or selector, and after a
    // virama even at the end of the name; between Latin letters or after the last emoji it fails.
    // Ideographic spaces pass around an ideograph but fail alone, while a Hangul filler fails even
    // beside a letter. The non-joiner U+200C needs letters that would join on both sides, which
    // U+0627 before it does not.
    const struct {
        // Printed on failure, because many of these names look blank or identical in a test log.
        const char* why;
        // Names are held as bytes, so a case can also be malformed: the last one ends in a lead
        // byte with nothing after it.
        const char* name;
        bool isFit;
    } cases[] = {
        {"letters", "Night train", true},
        {"Han and a space", "\u5c71\u7530 \u592a\u90ce", true},
        {"digits alone", "4821", true},
        {"a symbol alone", "\u2605", true},
        {"an ideograph between ideographic spaces", "\u3000\u99C5\u3000", true},
        {"a no-break space between words", "Ada\u00A0Lovell", true},
        {"an emoji with its presentation selector", "Rafi \u2764\uFE0F", true},
        {"a keycap", "1\uFE0F\u20E3", true},
        {"a family of joined emoji", "\U0001F469\u200D\U0001F467", true},
        {"a joined emoji after a skin tone", "\U0001F9D1\U0001F3FD\u200D\U0001F692", true},
        {"a joined emoji after a presentation selector", "\u2764\uFE0F\u200D\U0001F525", true},
        {"a joined emoji after a skin tone, then its selector", "\U0001F44B\U0001F3FD\u200D\u2642\uFE0F",
         true},
        {"an ideograph's variation selector", "\u8FBB\U000E0100", true},
        // The joiners that IDNA's contextual rules take: after a virama, and a non-joiner between letters
        // that would join.
        {"a Sinhala conjunct", "\u0dc1\u0dca\u200d\u0dbb\u0dd3", true},
        {"a Devanagari half form", "\u0915\u094d\u200d\u0937", true},
        {"a Bengali conjunct", "\u0995\u09cd\u200d\u09b7", true},
        {"a Kannada conjunct", "\u0c95\u0ccd\u200d\u0cb7", true},
        {"a Malayalam chillu", "\u0d28\u0d4d\u200d", true},
        {"a Devanagari non-joiner after a virama", "\u0915\u094d\u200c\u0937", true},
        {"a Persian name with a non-joiner", "\u0639\u0644\u06cc\u200c\u0631\u0636\u0627", true},
        {"a Persian non-joiner across a vowel mark", "\u0645\u064e\u200c\u0631", true},
        {"a Mongolian free variation selector", "\u182d\u180b\u1820", true},
        {"empty", "", false},
        {"ASCII spaces", "   ", false},
        {"Hangul fillers", "\u3164\uFFA0", false},
        {"the Hangul choseong filler", "\u115F", false},
        {"ideographic spaces", "\u3000\u3000", false},
        {"no-break spaces", "\u00A0\u00A0", false},
        {"the braille blank", "\u2800", false},
        {"a filler beside a letter", "A\u3164", false},
        {"a joiner between letters", "Night\u200Dtrain", false},
        {"a non-joiner between Latin letters", "Ada\u200CLove", false},
        {"a non-joiner after a letter that joins on no side", "\u0627\u200c\u0631", false},
        {"a non-joiner at the end", "\u0639\u0644\u06cc\u200c", false},
        {"a joiner between Persian letters, with no virama", "\u0639\u200d\u0644", false},
        {"a Mongolian selector after a Latin letter", "A\u180b", false},
        {"a zero-width space between letters", "Ada\u200BLove", false},
        {"a grapheme joiner", "Ad\u034Fa", false},
        {"a direction override", "\u202Eada", false},
        {"a tag", "Ada\U000E0041", false},
        {"a tab", "Ada\tLove", false},
        {"a new line", "Ada\nLovelace", false},
        {"a line separator", "Ada\u2028Love", false},
        {"a mark alone", "\u0301", false},
        {"a presentation selector after a letter", "A\uFE0F", false},
        {"a joiner after the last emoji", "\U0001F682\u200D", false},
        {"not UTF-8", "Ad\xC3", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(NameCharacters::IsFitForAName(each.name), each.isFit) << each.why;
}

// An address takes the joiners that its writing needs and nothing else that shows nothing.
TEST(NameCharacters, HiddenCharactersAreAllButTheJoinersThatTheWritingNeeds) {
    // True means that something hidden was found, the reverse of isFit above. The Sinhala and
    // Persian joiners are accepted as they are in names, but the no-break space that may separate
    // two words of a name is reported here. Bytes that are not UTF-8 count as hidden too, so a
    // caller needs no separate check for them.
    const std::pair<const char*, bool> texts[] = {
        {"ada", false},
        {"\u0dc1\u0dca\u200d\u0dbb\u0dd3", false},
        {"\u0639\u0644\u06cc\u200c\u0631\u0636\u0627", false},
        {"a\u200dda", true},
        {"a\u200cda", true},
        {"\u200d", true},
        {"a\u200bda", true},
        {"ada\u202e", true},
        {"a\u00a0da", true},
        {"\U0001F469\u200D\U0001F467", true}, // the emoji's joiner belongs in a name, not in an address
        {"\xff", true},
    };
    for (const auto& [text, isHidden] : texts)
        EXPECT_EQ(NameCharacters::HasHiddenCharacters(text), isHidden) << text;
}

} // namespace
} // namespace Corvanta
