/*
 * Checks Name, which gives each text one number in a table shared by the whole program, and the
 * lists built on it. A Name must act like its text when compared, printed or written as JSON, must
 * reject a text that is too long, and must get the same number in every thread. The last test
 * plays a game on after copying its state, to show that the copy does not change.
 */
#include "core/data/Json.h"
#include "core/data/Strings.h"
#include "rules/commands/CommandJson.h"
#include "rules/queries/GameStateUtilities.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

#include <thread>

namespace Corvanta {
namespace {

// Equality may follow the numbers, but order has to follow the texts, whichever was learnt first.
// So "destinationcardrawdata_10" comes before the one ending in 9, because '1' sorts before '9',
// and "Zed" comes before "alpha".
TEST(Names, EqualTextsAreOneNumberAndOrderAsTheirTexts) {
    const struct {
        std::string_view First, Second;
    } pairs[] = {
        {"", "a"},
        {"brisk_caldrey", "brisk_caldrey|2"},
        {"destinationcardrawdata_10", "destinationcardrawdata_9"},
        {"Zed", "alpha"},
        {"same", "same"},
    };
    for (const auto& [first, second] : pairs) {
        const Name a(first), b(second), again{std::string(first)};
        EXPECT_EQ(a, again) << first;
        EXPECT_EQ(a.Number(), again.Number()) << first;
        EXPECT_EQ(a == b, first == second) << first << " " << second;
        EXPECT_EQ(a <=> b, first <=> second) << first << " " << second;
        EXPECT_EQ(a < second, first < second) << first << " " << second;
        EXPECT_EQ(std::string_view(a), first);
        EXPECT_EQ(fmt::format("{0}/{1}", a, b), fmt::format("{0}/{1}", first, second));
    }
    EXPECT_TRUE(Name().empty());
    EXPECT_EQ(Name(""), Name());
}

TEST(Names, AreLearntOnlyWhenMade) {
    // The table is shared, so no other test in this program may use this text. Find is called
    // twice to show that the first search did not add it.
    const std::string text = "a text that nothing else names";
    EXPECT_FALSE(Name::Find(text));
    EXPECT_FALSE(Name::Find(text));
    const Name made(text);
    ASSERT_TRUE(Name::Find(text));
    EXPECT_EQ(*Name::Find(text), made);
}

TEST(Names, AnIdLongerThanAnyIsBadInputAndIsNotLearnt) {
    const ClaimRouteCommand claim(PlayerIdType::Player2, Route{"a_b", RouteTrackType::Track1},
                                  CardList{TrainColourType::Red}, TrainColourType::Red);
    const std::string written = CommandJson::Write(claim);
    const auto withId = [&](const std::string& id) {
        // Replaces the id inside the written command, so that it reaches Name by way of the
        // reader. If the writer spelt the field differently, nothing would be replaced and the
        // check of the longest id would fail.
        return Strings::Replace(written, R"("RouteId":"a_b")", fmt::format(R"("RouteId":"{0}")", id));
    };
    const std::string longest(Name::kLongestText, 'x'), tooLong = longest + "y";
    EXPECT_EQ(dynamic_cast<ClaimRouteCommand&>(*CommandJson::Read(withId(longest))).m_Route->RouteId,
              longest);
    // A text of exactly kLongestText characters is accepted and one more is too many. The reader
    // reports that as a JSON error, the constructor as a length error.
    EXPECT_THROW(CommandJson::Read(withId(tooLong)), Json::Exception);
    EXPECT_THROW(Name{tooLong}, std::length_error);
    EXPECT_FALSE(Name::Find(tooLong));
}

TEST(Names, ThreadsThatLearnTheSameTextsInAnyOrderAgreeOnTheirNumbers) {
    constexpr int kTexts = 3000; // more than one block of the table
    constexpr int kThreads = 4;
    std::vector<std::vector<uint32_t>> numbers(kThreads, std::vector<uint32_t>(kTexts));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kTexts; ++i) {
                // Odd threads count down from 2999 and even ones go in steps of 7. Since 7 and
                // 3000 share no factor, those steps still reach each index exactly once.
                const int index = t % 2 ? kTexts - 1 - i : (i * 7 + t) % kTexts;
                const Name name(fmt::format("learnt by threads {0}", index));
                // Each thread writes only to its own row, so the rows need no lock; they are
                // compared after all threads have been joined.
                numbers[t][index] = name.Number();
                EXPECT_EQ(name.Text(), fmt::format("learnt by threads {0}", index));
            }
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(numbers[t], numbers[0]);
}

TEST(Names, ListsOfThemWriteAndReadTheJsonOfTexts) {
    // The repeated text shows that the lists keep duplicates and their order.
    const std::vector<std::string> texts = {"destinationcardrawdata_1", "b", "destinationcardrawdata_1"};
    const IdList ids(texts);
    const TicketChoice choice(texts);
    for (const Json::Options options : {Json::Options{}, Json::Options{.TypeNames = true}}) {
        // The list of strings sets the expected form. With type names switched on, too, the other
        // lists must write the same text.
        const std::string expected = Json::Write(texts, options);
        EXPECT_EQ(Json::Write(ids, options), expected);
        EXPECT_EQ(Json::Write(choice, options), expected);
        EXPECT_EQ(Json::Read<IdList>(expected, options), ids);
        EXPECT_EQ(Json::Read<TicketChoice>(expected, options), choice);
    }
    EXPECT_TRUE(ids == texts);
    EXPECT_EQ(std::vector<std::string>(ids), texts);
}

// The computer players search copies of the state while the game goes on.
TEST(Names, ACopiedStateSeesNoLaterChangeOfTheOriginal) {
    TestGame game("Kettrim", 4, 5);
    // Waits for a player with three claimed routes, so that the copied lists are not empty.
    game.PlayUntil([&] { return Count(game.State.Player(game.Seat()).ClaimedRoutes) >= 3; });
    const GameState copy = game.State.DeepCopy();
    const std::string before = GameStateUtilities::DEBUG_DumpGameState(&copy);
    const std::string json = Json::Write(copy);

    game.PlayToEnd();
    // These changes go straight to the stored lists and the deck, where a copy that shared its
    // storage would show them.
    game.State.Player(PlayerIdType::Player1).DestinationCardIds.push_back("destinationcardrawdata_2");
    game.State.Player(PlayerIdType::Player1).ClaimedRoutes.clear();
    game.State.DestinationCardDeck.Reset();

    // Proves that the original did change; without that, the two checks below would mean little.
    EXPECT_NE(GameStateUtilities::DEBUG_DumpGameState(&game.State), before);
    EXPECT_EQ(GameStateUtilities::DEBUG_DumpGameState(&copy), before);
    EXPECT_EQ(Json::Write(copy), json);
}

} // namespace
} // namespace Corvanta
