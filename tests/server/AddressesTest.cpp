#include "server/hub/Addresses.h"

#include "server/AddressSpellings.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Corvanta {
namespace {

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

} // namespace
} // namespace Corvanta
