#include "server/hub/Addresses.h"

#include "server/AddressSpellings.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Corvanta {
namespace {

using Server::Addresses::IsFitForAName;
using Server::Addresses::Parse;

using AddressSpellings::Is;

TEST(Addresses, EachSpellingIsItsPlainFormAnotherOrNone) {
    for (const auto& c : AddressSpellings::kSpellings) {
        SCOPED_TRACE(c.spelling);
        const auto spelt = Parse(c.spelling);
        if (c.is == Is::Refused) {
            EXPECT_FALSE(spelt);
            continue;
        }
        ASSERT_TRUE(spelt);
        EXPECT_EQ(spelt->Unfit.empty(), c.is != Is::Unfit) << spelt->Unfit;
        // The canonical form is its own.
        const auto again = Parse(spelt->Canonical);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Canonical, spelt->Canonical);
        EXPECT_EQ(again->Unfit, spelt->Unfit);
        const auto plain = Parse(c.plain);
        ASSERT_TRUE(plain) << c.plain;
        EXPECT_EQ(spelt->Canonical == plain->Canonical, c.is == Is::Same) << spelt->Canonical;
    }
}

TEST(Addresses, AreMailedAsTheyWereTyped) {
    for (const auto& [typed, canonical] : {
             std::pair{"ada@b\u00fccher.example", "ada@xn--bcher-kva.example"},
             {"anna@stra\u00dfe.de", "anna@xn--strae-oqa.de"},
             {"anna@STRA\u00dfE.de", "anna@xn--strae-oqa.de"},
             {"anna@\u03b1\u03c2.gr", "anna@xn--mxa8a.gr"},
             {"Gro\u00df@Example.org", "gro\u00df@example.org"},
             {"\uFF41\uFF44\uFF41@example.org", "ada@example.org"},
             {"\u00c9VA@example.org", "\u00e9va@example.org"},
         }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Server::Addresses::Canonical(typed), canonical);
    }
    // The whole address has at most 254 bytes, whatever its local part.
    EXPECT_FALSE(Parse("ada@" + std::string(63, 'a') + "." + std::string(63, 'b') + "." +
                       std::string(63, 'c') + "." + std::string(60, 'd') + ".org"));
    // 64 bytes, not characters: 32 Cyrillic letters are 64.
    std::string cyrillic;
    for (int letter = 0; letter < 32; ++letter)
        cyrillic += "\u0434";
    EXPECT_TRUE(Parse(cyrillic + "@example.org")->Unfit.empty());
    EXPECT_FALSE(Parse(cyrillic + "\u0434@example.org")->Unfit.empty());
}

// Every character, in a local part and in a domain: what is taken has a canonical form that is its own, so
// that an address stored in it is found again by it.
TEST(Addresses, EachCanonicalFormIsItsOwn) {
    for (char32_t point = 0x80; point < 0x110000; ++point) {
        if (u_charType(UChar32(point)) == U_UNASSIGNED || u_charType(UChar32(point)) == U_SURROGATE)
            continue;
        std::string character;
        icu::UnicodeString(UChar32(point)).toUTF8String(character);
        for (const std::string& typed :
             {"a" + character + "b@example.org", "ada@a" + character + "b.example"}) {
            const auto parsed = Parse(typed);
            if (!parsed)
                continue;
            const auto again = Parse(parsed->Canonical);
            ASSERT_TRUE(again) << typed;
            EXPECT_EQ(again->Canonical, parsed->Canonical) << std::hex << uint32_t(point);
        }
    }
}

// A name that others read as blank, or that hides what it holds, is refused; one that shows something,
// emoji among it, is taken.
TEST(Addresses, NamesShowSomethingAndHoldNothingHidden) {
    const std::pair<const char*, bool> names[] = {
        {"Ada Lovelace", true},
        {"\u5c71\u7530 \u592a\u90ce", true},
        {"Ada\u00A0Lovelace", true}, // a space between what shows
        {"42", true},
        {"\u2605", true},                                      // a symbol
        {"\U0001F469\u200D\U0001F692 crew", true},             // an emoji's joiner
        {"\u2764\uFE0F\u200D\U0001F525", true},                // after the first one's variation selector
        {"\U0001F44B\U0001F3FD\u200D\u2642\uFE0F wave", true}, // and after its skin tone
        {"1\uFE0F\u20E3 first", true},                         // a keycap
        {"\u845B\U000E0100\u57CE", true},                      // an ideograph's variation
        {"Ada\u202Egnp", false},                               // a direction override
        {"A\u200Bda", false},                                  // a zero-width space
        {"a\u200Db", false},                                   // a joiner between letters
        {"a\uFE0F", false},                                    // an emoji's selector after a letter
        {"a\u034Fb", false},                                   // the grapheme joiner
        {"Ada\U000E0041", false},                              // a tag
        {"\u3164", false},                                     // Hangul fillers
        {"\uFFA0\uFFA0", false},
        {"Ada\u3164", false},
        {"\u2800", false}, // the braille blank
        {"\u3000", false}, // spaces alone
        {"\u00A0", false},
        {"   ", false},
        {"\u0301", false}, // a mark alone
        {"Ada\nLovelace", false},
        {"\xff", false},
    };
    for (const auto& [name, isFit] : names)
        EXPECT_EQ(IsFitForAName(name), isFit) << name;
}

} // namespace
} // namespace Corvanta
