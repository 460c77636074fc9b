/*
 * Checks that commands can be written as JSON and read back, that reading refuses a type name that
 * does not belong where it stands, and that the log text of a command shows its arguments. The
 * tests share one constant claim command, whose route, card list and selected colour give them
 * nested objects to inspect.
 */
#include "rules/commands/CommandJson.h"

#include "core/data/Json.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using PlayerIdType::Player1, PlayerIdType::Player2, PlayerIdType::Player3;
using enum TrainColourType;

const ClaimRouteCommand kClaim(Player2, Route{"a_b", RouteTrackType::Track1}, CardList{Red, Rainbow}, Red);

TEST(CommandJson, EveryObjectNamesItsTypeAndAbsentMembersAreLeftOut) {
    // The whole text is compared, so the order of members matters too. Enumerations are written as
    // numbers: Red is 7, Rainbow 1 and Player2 2.
    EXPECT_EQ(CommandJson::Write(PassTurnCommand()),
              R"({"$type":"Corvanta.PassTurnCommand, Corvanta","m_ForcedMove":false})");
    EXPECT_EQ(
        CommandJson::Write(kClaim),
        R"({"$type":"Corvanta.ClaimRouteCommand, Corvanta","m_ForcedMove":false,"m_ClaimingPlayerId":2,)"
        R"("m_Route":{"$type":"Corvanta.Route, Corvanta","RouteId":"a_b","Track":1},)"
        R"("m_CardsUsed":{"$type":"Corvanta.List, Corvanta","$values":[7,1]},"m_SelectedCard":7})");
}

TEST(CommandJson, OverridesAndTheForcedFlagComeBack) {
    CreateGameCommand written(TestGame::MakeLobby("Kettrim", 2), "Kettrim", -5, std::vector{Player2});
    written.m_ForcedMove = true;
    // The reference cast throws if Read builds another type, and auto copies the command, so the
    // checks do not depend on how long the result of Read lives.
    const auto read = dynamic_cast<CreateGameCommand&>(*CommandJson::Read(CommandJson::Write(written)));
    EXPECT_TRUE(read.m_ForcedMove);
    EXPECT_EQ(read.m_PlayerOrderOverride, written.m_PlayerOrderOverride);
    EXPECT_EQ(read.m_TopTrainCardsOverride, std::nullopt);
}

TEST(CommandJson, ForeignTypesAreRejectedAtAnyDepth) {
    // Starting from text that Write produced and swapping one type name leaves that name as the
    // only reason to throw. Should Write stop using the name, the text stays valid and the test
    // fails.
    const std::string claim = CommandJson::Write(kClaim);
    const std::string create =
        CommandJson::Write(CreateGameCommand(TestGame::MakeLobby("Kettrim", 2), "Kettrim", 1));
    const std::string texts[] = {
        "",
        "[]",
        "{}",
        R"({"$type":7})",
        R"({"$type":"Corvanta.Route, Corvanta"})",
        R"({"$type":"Corvanta.PassTurnCommand, Elsewhere"})",
        R"({"$type":"Corvanta.PassTurnCommand, Corvanta","Unread":[{"$type":"Shell.Run, Shell"}]})",
        Strings::Replace(claim, "Corvanta.Route,", "Shell.Run,"),
        Strings::Replace(claim, "Corvanta.Route,", "Corvanta.LobbyData,"),
        Strings::Replace(claim, "Corvanta.List,", "Shell.Run,"),
        Strings::Replace(create, "Corvanta.LobbyUserData,", "Shell.Run,"),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(CommandJson::Read(text), Json::Exception) << text;
}

TEST(CommandText, NamesTheMoveWithItsArguments) {
    TurnStartCommand start(Player1, {});
    start.m_ForcedMove = true;
    EXPECT_EQ(start.ToString(), "TurnStartCommand:  Player1 Forced = True");
    EXPECT_EQ(kClaim.ToString(), "ClaimRouteCommand: Player2 a_b Track1 Red,Rainbow");
    // An absent card list prints as NONE.
    EXPECT_EQ(ClaimTunnelRouteCommand(Player1, false, {}).ToString(),
              "ClaimTunnelRouteCommand: Player1 NONE");
    EXPECT_EQ(DrawTrainCardFromPileCommand(Player3, 2, 9).ToString(),
              "DrawTrainCardFromPileCommand:  Player3, 2, Card Count: 9");
}

} // namespace
} // namespace Corvanta
