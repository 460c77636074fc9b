// What the code takes for granted about the packaged tables, and what makes each map a good game.

#include "core/data/Json.h"
#include "core/io/Files.h"
#include "rules/content/ShippedMap.h"
#include "rules/content/achievements/EAchievement.h"
#include "rules/state/GameViewStateType.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <regex>
#include <set>

namespace Corvanta {
namespace {

using namespace testing;

// Collects names without folder or extension from the whole tree, so files that differ only in
// those count as one. Names of subfolders are included as well.
std::set<std::string> AssetNames(std::string_view folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::AssetsFolder() / folder))
        names.insert(file.path().stem());
    return names;
}

// Merges the top-level keys of every file in the folder; the texts themselves are not looked at.
std::set<std::string> EnglishTerms() {
    std::set<std::string> terms;
    // The parsed value is declared in the inner loop's header so that it outlives the iteration
    // over its object.
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetsFolder() / "text/en"))
        for (const Json::Value texts = Json::Parse(Files::Read(file)); const auto& text : texts.as_object())
            terms.emplace(text.key());
    return terms;
}

// The cost for `EveryMap`. Unlike the default, it leaves out the extra carriages of mountain
// routes, so ticket points are compared with plain track length.
int TrackLength(const RouteRawData& route) {
    return route.TrackLength;
}

class EveryMap : public TestWithParam<std::string> {
protected:
    // `map` must be declared before `row`, because members are built in that order and `row`
    // refers to data that `map` owns.
    const ShippedMap map{GetParam(), TrackLength};
    const MapRawData& row = map.Row();
};
// The map id becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryMap, ValuesIn(kShippedMaps),
                         [](const auto& info) { return info.param; });

TEST_P(EveryMap, IdsHaveTheFormsThatTheRulesParse) {
    // The choice goes by the base map, so variants such as Brennor_Tormuns also get the stricter
    // form: one capitalised word. Elsewhere spaces, dots and one closing digit are allowed.
    const std::regex cityId(row.BaseMapId == "Brennor" ? "[A-Z][a-z]+" : "[A-Z][A-Za-z .]+[1-9]?");
    const auto sanitised = RouteData::GetSanitisedNodeName;
    for (const std::string& city : map.Cities()) {
        EXPECT_TRUE(std::regex_match(city, cityId)) << city;
        // No sanitised name may be the start of another. Two cities whose names become equal once
        // sanitised fail too, since each then starts with the other.
        for (const std::string& other : map.Cities())
            EXPECT_TRUE(city == other || !sanitised(other).starts_with(sanitised(city)))
                << city << ", " << other;
    }
    for (const auto& route : map.Routes()) {
        const std::string a = sanitised(route->CityId1), b = sanitised(route->CityId2);
        // The smaller sanitised name comes first, so a route has one id whichever way round its
        // cities are listed.
        EXPECT_EQ(route->RouteId, std::min(a, b) + "_" + std::max(a, b));
        // A closing digit and the type `Country` must go together, in both directions. `isdigit`
        // may return any nonzero number, so it is compared with 0 before being matched against a
        // bool.
        EXPECT_EQ(route->City1Type == CityType::Country, std::isdigit(a.back()) != 0) << route->RouteId;
        EXPECT_EQ(route->City2Type == CityType::Country, std::isdigit(b.back()) != 0) << route->RouteId;
    }
    std::set<std::string> ticketIds;
    for (const auto& ticket : map.Tickets())
        ticketIds.insert(ticket->UniqueId);
    // Every number from 1 to the count of tickets must occur, in any order. As there are no more
    // tickets than numbers, this also rules out repeated ids and gaps: 30 tickets must be numbered
    // exactly 1 to 30.
    for (int number = 1; number <= std::ssize(map.Tickets()); number++)
        EXPECT_TRUE(ticketIds.contains(fmt::format("destinationcardrawdata_{0}", number))) << number;
}

// The first card off a freshly seeded shuffle comes from the last two thirds or so of the deck, which is in
// the order of the file. A file sorted by points would give the first player the dearest first ticket.
TEST_P(EveryMap, TicketsAreSpreadSoThatTheFirstDealIsFair) {
    // Long tickets are judged apart from the rest, as mixing the two would hide an uneven order in
    // either.
    for (const bool isLong : {false, true}) {
        const auto deck = Filter(map.Tickets(), [&](const auto& ticket) {
            return (ticket->CardType == DestinationCardType::Long) == isLong;
        });
        // Not every map has long tickets, and the mean of an empty deck would divide by zero.
        if (deck.empty())
            continue;
        const auto mean = [](auto first, auto last) {
            // The start value is 0.0 so that the sum is kept as a double.
            return std::accumulate(first, last, 0.0,
                                   [](double sum, const auto& t) { return sum + t->Points(); }) /
                   double(std::distance(first, last));
        };
        // Skips the first two fifths, rounded down: of 30 tickets the first 12 are left out, and
        // the mean of the other 18 must lie within 1 point of the mean of all 30.
        const auto dealt = deck.begin() + std::ssize(deck) * 2 / 5;
        EXPECT_NEAR(mean(dealt, deck.end()), mean(deck.begin(), deck.end()), 1.0)
            << "long tickets: " << isLong;
    }
}

TEST_P(EveryMap, RoutesAreWellFormed) {
    using enum SpecialTrackType;
    using enum TrainColourType;
    const bool areLocomotivesWild = row.BaseMapId != "Yarrowin" && row.BaseMapId != "Grisvald";
    for (const auto& route : map.Routes()) {
        SCOPED_TRACE(route->RouteId);
        const SpecialTrackType type = route->TrackType;
        // A route must be longer than its count of locomotives, so one that needs 2 has at least 3
        // spaces.
        EXPECT_THAT(route->TrackLength, AllOf(Gt(route->LocoCount), Le(10)));
        // Ordinary routes have one type on maps where locomotives are wild and another on
        // Yarrowin, Grisvald and their variants. This refuses the type that belongs to the other
        // group.
        EXPECT_NE(type, areLocomotivesWild ? Normal_NoLoco : Normal);
        EXPECT_EQ(route->LocoCount > 0, type == Ferry || type == FerrySub3ForLoco);
        // The extra cost is tied to mountain routes in both directions, so for other types the
        // carriage count equals the track length.
        EXPECT_EQ(route->ExtraTrainCost1 > 0, type == MountainRoute);
        EXPECT_THAT(route->TrackColour1, Not(AnyOf(Uninitialised, Rainbow)));
        // A grey route is single or grey on both tracks. A coloured one is single or has a
        // different colour on its second track, never the same one and never grey.
        if (route->TrackColour1 == Grey)
            EXPECT_THAT(route->TrackColour2, AnyOf(Uninitialised, Grey));
        else
            EXPECT_THAT(route->TrackColour2, Not(AnyOf(route->TrackColour1, Grey, Rainbow)));
    }
}

TEST_P(EveryMap, BoardIsConnectedRoomyAndFairToEveryColour) {
    // Measuring from the first city is enough: if every city can be reached from it, any two are
    // joined through it.
    for (const std::string& city : map.Cities())
        EXPECT_LT(map.Distance(map.Cities()[0], city), ShippedMap::kUnreachable) << city;

    std::map<TrainColourType, int> lengths;
    int total = 0;
    for (const auto& route : map.Routes()) {
        // Both colours are added without a check, so single routes pile up their length under
        // `Uninitialised`, which is erased below.
        lengths[route->TrackColour1] += route->TrackLength;
        lengths[route->TrackColour2] += route->TrackLength;
        total += route->TrackLength * (route->HasSecondTrack() ? 2 : 1);
    }
    // The board needs at least as many spaces as a full table has carriages, counting both tracks
    // of double routes. For Kettrim that is 5 × 45 = 225.
    EXPECT_GE(total, row.MaxPlayerCount * row.InitialCarriageCount);
    EXPECT_GT(row.MaxPlayerCount, map.Data.m_GameRulesData.GetDoubleRouteLimitForMap(row));

    // Grey and the placeholder must go before the extremes are sought, or they would take part in
    // the comparison of colours.
    lengths.erase(TrainColourType::Grey);
    lengths.erase(TrainColourType::Uninitialised);
    const auto [least, most] =
        std::ranges::minmax_element(lengths, {}, [](const auto& entry) { return entry.second; });
    // If the scarcest colour has 50 spaces, the commonest may have 64 but not 66.
    EXPECT_LE(most->second, 1.3 * least->second);
    for (const auto& [colour, length] : lengths)
        EXPECT_THAT(map.Data.m_Maps.GetColoursSupportedByMap(GetParam()),
                    AllOf(testing::Contains(colour), testing::Contains(TrainColourType::Rainbow)));
}

TEST_P(EveryMap, TicketsAreWorthTheirPathsAndReachEveryCity) {
    std::set<std::string> reached;
    for (const auto& ticket : map.Tickets()) {
        SCOPED_TRACE(ticket->ToString());
        const auto targets = ticket->Countries();
        // The points are matched to the targets by position, so unequal sizes must end the test
        // before the loop indexes both.
        ASSERT_EQ(targets.size(), ticket->PointsArray.size());
        EXPECT_EQ(targets.size() > 1, ticket->ConnectsToCountries());
        // With `less_equal` this demands strictly rising points: 5, 7 passes, while 5, 5 fails as
        // a tie.
        EXPECT_TRUE(std::ranges::is_sorted(ticket->PointsArray, std::less_equal()));
        for (size_t i = 0; i < targets.size(); i++) {
            const int path = map.Distance(ticket->CityId1, targets[i]);
            // The points may differ from the shortest path by a quarter of it, but by at least 2.
            // A path of 6 allows 4 to 8, and a path of 20 allows 15 to 25.
            EXPECT_NEAR(ticket->PointsArray[i], path, std::max(2.0, path / 4.0));
            EXPECT_LE(path, row.InitialCarriageCount);
        }
        reached.insert({ticket->CityId1, ticket->CityId2});
    }
    // Names that end in a digit are the ends of countries, which tickets may name by country
    // instead, so they are exempt.
    for (const std::string& city : map.Cities())
        EXPECT_TRUE(reached.contains(city) || std::isdigit(city.back())) << city;
}

TEST_P(EveryMap, FullTableCanBeDealt) {
    // Kept by hand: giving another map long tickets, or taking them from one of these, means
    // changing this list as well.
    const std::set<std::string> withLongTickets = {"Brennor", "Brennor_Pelgarin", "Brennor_Ulbrand",
                                                   "Eskervale"};
    const auto longOnes =
        std::ranges::count(map.Tickets(), DestinationCardType::Long, &DestinationCardRawData::CardType);
    EXPECT_EQ(longOnes > 0, withLongTickets.contains(GetParam()));
    EXPECT_EQ(longOnes > 0, row.LongRouteTicketCount > 0);
    EXPECT_GE(longOnes, row.MaxPlayerCount * row.LongRouteTicketCount);
    // Leaves room for two more tickets per player after the first deal. Kettrim deals 3 to each of
    // 5 players, so it needs 5 × (3 + 2) = 25 that are not long.
    EXPECT_GE(std::ssize(map.Tickets()) - longOnes, row.MaxPlayerCount * (row.InitialTicketCount + 2));

    EXPECT_THAT(row.MaxPlayerCount, AllOf(Ge(3), Le(5)));
    EXPECT_THAT(row.RequiredInitialTicketCount, AllOf(Ge(1), Le(2), Le(row.InitialTicketCount)));
    EXPECT_THAT(row.DrawnTicketCount, AllOf(Ge(1), Le(4)));
}

TEST_P(EveryMap, NamesOnlyAssetsThatExist) {
    // Gathers every expected name first, so that one comparison at the end reports all that are
    // missing.
    std::set<std::string> pictures = {row.AssetName, row.BaseMapImage, row.MapIcon,
                                      row.DestinationCardAssetName,
                                      std::regex_replace(row.BaseMapImage, std::regex("_2x"), "_Simple")};
    // These layers are named after the base map, so a variant shares those of its board.
    for (const char* layer : {"_Map", "_Simplified_Map", "_VFX"})
        pictures.insert(row.BaseMapId + layer);
    // Only variants must have an expansion image; a plain board is its own base map.
    if (row.BaseMapId != row.UniqueId)
        pictures.insert(row.ExpansionImage);
    for (const auto& ticket : map.Tickets())
        pictures.insert(fmt::format("Postcard_{0}", ticket->Biome));
    for (const std::string& themeId : {row.ThemeId, row.TrainCardThemeId}) {
        const ThemeRawData* theme = map.Data.m_ThemeData.GetThemeDataForId(themeId);
        ASSERT_TRUE(theme) << themeId;
        pictures.insert({theme->CardBackTex, theme->CardMaterialsPrefix + "_M_Card_Rainbow"});
    }
    // Extra files are allowed; the check runs only from the tables to the assets.
    EXPECT_THAT(AssetNames("art"), IsSupersetOf(pictures));
    EXPECT_THAT(AssetNames("sound"), testing::Contains(row.MusicId));
    EXPECT_THAT(EnglishTerms(), IsSupersetOf({row.DisplayNameLocKey, row.SubtitleLocKey}));
}

class ShippedTables : public Test {
protected:
    ShippedTables() { data.Initialize(); }
    DataProvider data;
};

TEST_F(ShippedTables, EachBoardComesBeforeItsVariants) {
    EXPECT_EQ(data.m_Maps.GetAllMapIds(), kShippedMaps);
    // The base is the part before the first underscore, Kettrim for Kettrim_Ulbrand. Without an
    // underscore `find` returns `npos`, so `substr` keeps the whole id and a board must be its own
    // base.
    for (const auto& map : data.m_Maps.GetAllMaps())
        EXPECT_EQ(map->BaseMapId, map->UniqueId.substr(0, map->UniqueId.find('_')));
}

TEST_F(ShippedTables, EveryTimedDecisionHasATime) {
    using enum GameViewStateType;
    using enum GameSpeed;
    for (const GameSpeed speed : {Blitz, Normal, Relaxed, OneDay, TwoDays})
        for (const auto decision : {ChooseInitialCards, MakeMove, ChooseDestinationTickets, ClaimTunnelRoute})
            EXPECT_GT(data.m_TurnTimerData.GetTurnTime(speed, decision), 0);
    EXPECT_THAT(data.m_DisguisedAIThinkingTimes.GetThinkingTimes(), SizeIs(7));
    // A computer's pause is drawn from a range, so that its moves do not come like clockwork.
    for (const auto& [move, seconds] : data.m_DisguisedAIThinkingTimes.GetThinkingTimes()) {
        EXPECT_GT(seconds.first, 0) << ToString(move);
        // The strict comparison refuses a range of a single value, which would make every pause
        // the same.
        EXPECT_LT(seconds.first, seconds.second) << ToString(move);
    }
}

TEST_F(ShippedTables, FiveSeatsCanAllLookDifferent) {
    const CosmeticData& cosmetics = data.m_CosmeticData;
    EXPECT_EQ(cosmetics.GetDefaultUniqueId(CosmeticType::Colour), "colour_1");
    EXPECT_EQ(cosmetics.GetDefaultUniqueId(CosmeticType::Character), "BaseCharacterA");
    EXPECT_EQ(cosmetics.GetDefaultUniqueId(CosmeticType::Carriage), "BaseCarriageA");
    EXPECT_EQ(cosmetics.GetDefaultUniqueId(CosmeticType::Locomotive), "BaseLocomotiveA");
    // Five is also the highest player count that the tests of every map allow.
    EXPECT_GE(cosmetics.GetAllDataOfType(CosmeticType::Character).size(), 5u);
    EXPECT_GE(data.m_PlayerColourData.GetDefaultPlayerColours().size(), 5u);
    for (const auto& colour : data.m_PlayerColourData.GetAllPlayerColourRawData())
        EXPECT_TRUE(cosmetics.GetCosmeticRawData(colour->ColourId)) << colour->ColourId;

    // Both sets are read from disk, so they are built once before the loop.
    const auto terms = EnglishTerms(), pictures = AssetNames("art");
    for (const auto& cosmetic : cosmetics.GetAllData()) {
        EXPECT_TRUE(terms.contains(cosmetic->LocalisationKey)) << cosmetic->UniqueId;
        // Colours are the one type that needs no picture.
        EXPECT_TRUE(cosmetic->Type == CosmeticType::Colour ||
                    pictures.contains(cosmetic->GetCosmeticSpriteName()))
            << cosmetic->UniqueId;
    }
}

TEST_F(ShippedTables, ComputerPlayersWeighClaimsFirstAndCoverEveryChoice) {
    const std::pair<const char*, const char*> cases[] = {{"Easy", "AIObviousClaimRoute"},
                                                         {"Medium", "AIAdvancedClaimRoute"},
                                                         {"Expert", "AIAdvanced3ClaimRoute"}};
    for (const auto& [difficulty, first] : cases) {
        const auto* personality = data.m_AIPersonalityData.GetAIPersonalityRawData(difficulty);
        ASSERT_TRUE(personality) << difficulty;
        // `at` throws on an empty list, so a personality without strategies fails the test. Only
        // its first strategy is examined.
        const auto* strategy = data.m_AIStrategiesData.GetAIStrategiesRawData(personality->Strategies.at(0));
        ASSERT_TRUE(strategy) << difficulty;
        EXPECT_EQ(strategy->UtilityFunctions.at(0), first);
        // Only the ending is compared, because the functions carry a prefix that varies with the
        // difficulty, such as AIObvious or AIAdvanced3.
        for (const char* choice :
             {"DrawFromTable", "DrawFromDeck", "DrawDestinationCards", "DrawInitialDestinationCards",
              "ChooseDestinationCard", "BuildStation", "PlaceSouvenir"})
            EXPECT_THAT(strategy->UtilityFunctions, testing::Contains(EndsWith(choice))) << difficulty;
    }
}

TEST_F(ShippedTables, AchievementsAreListedInTheOrderOfTheirIds) {
    const auto achievements = data.GetAchievements();
    const auto stats = data.GetAchievementStats();
    // The sizes are settled first, since the loops turn each index into an enum value.
    ASSERT_THAT(achievements, SizeIs(int(EAchievement::Count)));
    ASSERT_THAT(stats, SizeIs(int(EAchievementStat::Count)));
    // Position and enum value must agree, so an entry put into the middle of the table needs its
    // enumerator at the same place.
    for (size_t i = 0; i < stats.size(); i++)
        EXPECT_EQ(stats[i].Id, ToString(EAchievementStat(i)));

    const auto terms = EnglishTerms();
    for (size_t i = 0; i < achievements.size(); i++) {
        const auto& achievement = achievements[i];
        SCOPED_TRACE(achievement.Id);
        EXPECT_EQ(achievement.Id, ToString(EAchievement(i)));
        // An achievement has a positive maximum exactly when its `StatId` names a known stat, so
        // progress without a stat, or a stat without a maximum, fails.
        EXPECT_EQ(achievement.MaxValue > 0, TryParseEnum<EAchievementStat>(achievement.StatId).has_value());
        EXPECT_TRUE(terms.contains("Achievements/Text/" + achievement.Id));
        EXPECT_TRUE(terms.contains("Achievements/Text/" + achievement.Id + "_Description"));
    }
}

} // namespace
} // namespace Corvanta
