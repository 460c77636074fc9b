#include "server/hub/Addresses.h"

#include "server/AddressSpellings.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using Server::Addresses::Parse;

using AddressSpellings::Is;

TEST(Addresses, LookAlikeSpellingsMeetTheirPlainForm) {
    for (const auto& c : AddressSpellings::kSpellings) {
        SCOPED_TRACE(c.spelling);
        const auto spelt = Parse(c.spelling);
        const auto plain = Parse(c.plain);
        if (c.is == Is::Refused) {
            EXPECT_FALSE(spelt);
            continue;
        }
        ASSERT_TRUE(spelt);
        ASSERT_TRUE(plain) << c.plain;
        EXPECT_EQ(spelt->Canonical == plain->Canonical, c.is == Is::Same) << spelt->Canonical;
        EXPECT_EQ(spelt->Skeleton, plain->Skeleton);
    }
    EXPECT_EQ(Parse("ada@b\u00fccher.example")->Canonical, "ada@xn--bcher-kva.example");
    EXPECT_NE(Parse("ada@example.org")->Skeleton, Parse("adb@example.org")->Skeleton);
    EXPECT_FALSE(Parse(std::string(250, 'a') + "@example.org"));
}

TEST(Addresses, NamesHoldNoFormatCharacters) {
    EXPECT_TRUE(Server::Addresses::IsFitForAName("Ada Lovelace"));
    EXPECT_TRUE(Server::Addresses::IsFitForAName("\U0001F469\u200D\U0001F692 crew")); // an emoji's joiner
    EXPECT_FALSE(Server::Addresses::IsFitForAName("Ada\u202Egnp"));
    EXPECT_FALSE(Server::Addresses::IsFitForAName("A\u200Bda"));
    EXPECT_FALSE(Server::Addresses::IsFitForAName("\xff"));
}

} // namespace
} // namespace Corvanta
