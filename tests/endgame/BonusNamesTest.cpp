// A bonus goes by one name from the map's page to the last tally, so that the player who read about it
// knows it when it is awarded.

#include "engine/text/Localisation.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

TEST(BonusNames, TheLongestLineIsCalledTheSameOnTheMapPageInTheRulesAtTheRevealAndInTheTally) {
    using Localisation::Translate;
    const std::string name = Translate("Rulebook/Longest_Title");
    EXPECT_EQ(Translate("SelectMap/Feature/LongestRoute"), name);
    EXPECT_EQ(Translate("End Game/Text/LongestRouteTicket"), name);
    EXPECT_NE(Translate("In-Game/Text/Toast/LongestRoute").find(Lower(name)), std::string::npos)
        << Translate("In-Game/Text/Toast/LongestRoute");
}

} // namespace
} // namespace Corvanta
