/*
 * Feeds small JSON tables to a DataProvider and checks what its lookups return and which errors a
 * bad table raises. ProviderWith swaps one table in a working set and builds the provider, so
 * faults found on loading surface there, while some bad values surface at the lookup that reads
 * them. Other tests fill a folder or add whole maps. The last two leave the provider aside and
 * check how dates are parsed and how names are generated.
 */
#include "app/switches/Edition.h"
#include "rules/content/achievements/EAchievement.h"
#include "rules/content/authoring/ImportRecords.h"
#include "rules/content/presentation/OverrideConfig.h"
#include "rules/state/GameViewStateType.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/rules/TestTables.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum TrainColourType;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Starts from tables that load as they stand, so a failure comes from the given one. The name may
// replace a table or add one.
DataProvider ProviderWith(const std::string& name, const std::string& json) {
    TestTables tables;
    tables.Tables[name] = json;
    return tables.MakeProvider();
}

TEST(ContentTables, AMalformedTableIsNamedWithItsRowAndField) {
    const struct {
        const char *name, *json, *message;
    } cases[] = {
        {"RouteRawData_Isle", R"([{}, {"TrackColour1": "Mauve"}])",
         "RouteRawData_Isle.json: row 2: TrackColour1"},
        {"MapData", R"([{"MaxPlayers": 3}])", "MapData.json: row 1: MaxPlayers"},
        {"PlayerColourRawData", R"([{"UITintColour": "red"}])", "row 1: UITintColour"},
        {"MapData", "[3]", "MapData.json: row 1"},
        {"MapData", "[{", "MapData.json: not valid JSON"},
        {"Maps", "[]", "Maps.json"},
        {"GameRulesRawData_Shared", R"([{"Key": "A"}, {"Key": "A"}])", "A is given twice"},
        {"DisguisedAILobbySettings", "[]", "needs one row"},
    };
    // Table rows are counted from 1: the empty first row is accepted, so the bad colour is
    // reported in row 2. A suffix after the kind is allowed, as in RouteRawData_Isle, whereas Maps
    // is not a kind.
    for (const auto& item : cases)
        EXPECT_THAT([&] { ProviderWith(item.name, item.json); },
                    ThrowsMessage<std::exception>(HasSubstr(item.message)));
}

TEST(ContentTables, AFolderLoadsInNameOrderAndMustHoldEveryKind) {
    TemporaryFolder folder;
    // The loop binds to a member of the temporary, which keeps the whole temporary alive until the
    // loop ends.
    for (const auto& [name, json] : TestTables().Tables)
        if (name != "MapData")
            Files::WriteAtomically(folder.Path / (name + ".json"), json);
    DataProvider provider;
    EXPECT_THAT([&] { provider.Initialize(TableFolder(folder.Path)); },
                ThrowsMessage<std::exception>(HasSubstr("Could not find collection for type MapData")));

    // The files are written out of order, so the sorted result cannot come from the order of
    // writing. The same provider is used again after its failed load.
    for (const std::string name : {"B", "C", "A"})
        Files::WriteAtomically(folder.Path / ("MapData_" + name + ".json"),
                               R"([{"UniqueId": ")" + name + "\"}]");
    provider.Initialize(TableFolder(folder.Path));
    EXPECT_THAT(provider.m_Maps.GetAllMapIds(), testing::ElementsAre("A", "B", "C"));
}

TEST(ContentTables, VariantsShareRoutesAndAFailedSwitchKeepsTheMap) {
    TestTables tables;
    tables.AddMap(tables.MakeMap("Isle"), {tables.MakeRoute("A", "B", 2)},
                  {tables.MakeTicket("A", "B", {2})});
    tables.AddMap(tables.MakeMap("Isle_Night"), {}, {tables.MakeTicket("A", "B", {9})});
    tables.AddMap(tables.MakeMap("Bare"), {}, {});
    DataProvider provider = tables.MakeProvider();
    provider.InitializeMapSpecificData("Isle");
    const auto* route = &provider.m_RouteData->GetRouteRawData("a_b");

    // Isle_Night lists no routes and takes those of Isle. Bare has none to fall back on, and
    // Nowhere is not a map.
    provider.InitializeMapSpecificData("Isle_Night");
    EXPECT_THROW(provider.InitializeMapSpecificData("Bare"), std::out_of_range);
    EXPECT_THROW(provider.InitializeMapSpecificData("Nowhere"), std::out_of_range);
    // Equal addresses show that the row is the same object, not an equal copy. The ticket worth 9
    // shows that Isle_Night is still loaded after both failures.
    EXPECT_EQ(&provider.m_RouteData->GetRouteRawData("a_b"), route);
    EXPECT_EQ(
        provider.m_DestinationCardData->GetDestinationCardRawData("destinationcardrawdata_1")->ToString(),
        "A-B-9");
}

TEST(ContentTables, ADeckIsTheStandardOneUnlessTheMapListsItsOwn) {
    const auto maps =
        ProviderWith("MapData", R"([{"UniqueId": "Plain"}, {"UniqueId": "Bad", "TrainCardCounts": ["Red"]},
        {"UniqueId": "Own", "TrainCardCounts": ["Red#6", "Blue#x", "Mauve#2"]}])")
            .m_Maps;
    using Deck = std::vector<std::pair<TrainColourType, int>>;
    const Deck plain = maps.GetInitialDeckForMap("Plain");
    ASSERT_EQ(plain.size(), 11u);
    EXPECT_EQ(Deck(plain.begin(), plain.begin() + 3), (Deck{{Uninitialised, 12}, {Rainbow, 14}, {Pink, 12}}));
    // An unreadable count becomes 0 and an unknown colour becomes Uninitialised, but an entry
    // without # throws. It does so when the deck is asked for, not on loading.
    EXPECT_EQ(maps.GetInitialDeckForMap("Own"), (Deck{{Red, 6}, {Blue, 0}, {Uninitialised, 2}}));
    EXPECT_THROW(maps.GetInitialDeckForMap("Bad"), std::invalid_argument);
}

TEST(ContentTables, RoutesAreFoundByCitiesAndByTheirTwins) {
    // The twins differ just in the end of their ids. Declarators are initialised in turn, so blue
    // copies a finished red.
    auto red = TestTables::MakeRoute("Mt. Orr", "C", 2, Red, Blue), blue = red;
    red.RouteId += "|red";
    blue.RouteId += "|blue";
    RouteData routes;
    routes.ProcessRouteData(
        Transform(std::vector{TestTables::MakeRoute("A", "B", 1),
                              TestTables::MakeRoute("C", "A", 1, Red, Blue), blue, red},
                  [](const auto& row) { return std::make_shared<const RouteRawData>(row); }));

    EXPECT_EQ(routes.GetRouteRawData("c", "a").RouteId, "a_c");
    // blue stands before red in the list and is the row found here, so its pair is red.
    EXPECT_EQ(routes.GetRouteRawData("mtorr", "c").GetPairedRouteId(), "c_mtorr|red");
    EXPECT_EQ(red.GetPairedRouteId(), "c_mtorr|blue");
    EXPECT_THROW(routes.GetRouteRawData("b", "c"), std::out_of_range);
    EXPECT_EQ(Strings::Join(routes.GetAllRoutesIntoCity("A"), " "), "a_b/Track1 a_c/Track1 a_c/Track2");
    EXPECT_EQ(Strings::Join(routes.GetAllCityIds(), ","), "A,B,C,Mt. Orr");
    EXPECT_EQ(routes.GetFullNodeName("mtorr"), "Mt. Orr");
}

TEST(ContentTables, TimersAreInSecondsAndUnlimitedNeedsNoRow) {
    const auto timers = TestTables().MakeProvider().m_TurnTimerData;
    EXPECT_EQ(timers.GetTurnTime(GameSpeed::Normal, GameViewStateType::TurnIntro), 60);
    EXPECT_EQ(timers.GetReserveTurnTime(GameSpeed::Normal, GameViewStateType::MakeMove), 40);
    EXPECT_EQ(timers.GetTotalReserveTime(GameSpeed::Normal), 600);
    // INT32_MAX stands for no limit. Unlimited gives it for Intro, whereas Normal has no row for
    // that phase and throws.
    EXPECT_EQ(timers.GetTurnTime(GameSpeed::Unlimited, GameViewStateType::Intro), INT32_MAX);
    EXPECT_THROW(timers.GetTurnTime(GameSpeed::Normal, GameViewStateType::Intro), std::out_of_range);
    EXPECT_EQ(timers.GetTotalReserveTime(GameSpeed::OneDay), INT32_MAX);

    // Two rows for one phase are accepted here, unlike the repeated key in the game rules, and the
    // maximum of 2 comes from the second.
    const auto thinking = ProviderWith(
        "DisguisedAIThinkingTimes",
        R"([{"GamePhase": "ShowClaimRoute"}, {"GamePhase": "ShowClaimRoute", "MaxTimeSecs": 2}])");
    EXPECT_EQ(
        thinking.m_DisguisedAIThinkingTimes.GetThinkingTimes().at(GameViewStateType::ShowClaimRoute).second,
        2);
}

TEST(ContentTables, PlayersNeverGetADeveloperCosmetic) {
    const auto cosmetics =
        ProviderWith("CosmeticRawData", R"([{"UniqueId": "old", "Type": "Locomotive", "IsDefault": true},
        {"UniqueId": "new", "Type": "Locomotive", "IsDefault": true}, {"UniqueId": "dev", "Type": "Locomotive", "DevOnly": true},
        {"UniqueId": "both", "Type": "Carriage", "IsVersatile": true}, {"UniqueId": "van", "Type": "Carriage"}])")
            .m_CosmeticData;
    LogCapture log;
    // "both" is a Carriage, but being versatile it is listed for locomotives too.
    EXPECT_EQ(Strings::Join(
                  Transform(cosmetics.GetAllDataOfType(CosmeticType::Locomotive), &Metadata::UniqueId), " "),
              "old new both");
    // The refused id is replaced by the later of the two defaults, and one error is logged.
    EXPECT_EQ(cosmetics.GetValidCosmeticId("dev", CosmeticType::Locomotive), "new");
    EXPECT_EQ(log.Errors.size(), 1u);
    // The cosmetics were built before this switch, so the edition has to be looked up at the call
    // and not on loading.
    Edition::SetCurrent(Edition::Desktop().ForDevelopment());
    EXPECT_EQ(cosmetics.GetValidCosmeticId("dev", CosmeticType::Locomotive), "dev");
}

TEST(ContentTables, AnAchievementsConsoleIdsAreNumbersOrAbsent) {
    // The table holds console ids as text: "12" becomes 12, and a missing id becomes -1.
    const auto achievement =
        ProviderWith("Achievement", R"([{"ID": "ACH_ALL_COLOURS", "XboxId": "12"}])").GetAchievements().at(0);
    EXPECT_EQ(TryParseEnum<EAchievement>(achievement.Id), EAchievement(1));
    EXPECT_EQ(std::pair(achievement.PS4ID, achievement.XboxID), std::pair(-1, 12));
    EXPECT_THROW(ProviderWith("Achievement", R"([{"XboxId": "x"}])").GetAchievements(),
                 std::invalid_argument);
}

TEST(ThemeOverride, DatesAreDayFirst) {
    OverrideConfig config;
    config.ParseDateTimes();
    EXPECT_EQ(config.StartTimestamp, DateTime::FromDate(2024, 10, 11, 12));
    // 31 February is refused, not carried over into March. Just the end is altered, so the start
    // stays valid and the error comes from the text under test.
    for (const char* text : {"2024/10/11 12:00:00", "31/02/2024 12:00:00", "11-10-2024 12:00:00", ""}) {
        config.EndTimestampString = text;
        EXPECT_THROW(config.ParseDateTimes(), std::invalid_argument) << text;
    }
}

TEST(Authoring, NamesFollowTheGeneratorsRules) {
    using namespace VLW::DataImport::StringUtils;
    const auto keys = LocalizationKeys::Constants();
    // The part of a key before the first slash names the class, and the rest names the constant.
    // An empty part leaves a double underscore. Numbers are split from the words around them in
    // Top10 and Message1Ready, but 1st stays whole.
    const std::pair<std::string, const char*> cases[] = {
        {ApplyStringSettings("My Value", EStringStyle::SnakeCase, EStringCase::UpperCase), "MY_VALUE"},
        {CamelCaseToUnderscores("AbCdE", false), "Ab_CdE"},
        {UnderscoresToCamelCase("a_b__cd_"), "AB_cd_"},
        {keys.ClassNameOf("In-Game/Text/1stPlace"), "InGame"},
        {keys.ConstantNameOf("In-Game/Text/1stPlace"), "TEXT_1ST_PLACE"},
        {keys.ConstantNameOf("GDPR/Text//PPDescription"), "TEXT__PPDESCRIPTION"},
        {keys.ConstantNameOf("Lobby/Top10_Message1Ready"), "TOP_10_MESSAGE_1_READY"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace

} // namespace Corvanta
