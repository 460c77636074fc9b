/*
 * Checks the lobby rules and the records exchanged with the lobby service. Most lobby tests
 * describe their members as a string of letters, which MakeLobby turns into a LobbyInfo with JSON
 * payloads and then reads back through FromLobbyInfo, so each of them also passes through
 * deserialisation. The service tests compare requests with exact JSON and read replies from it.
 * Texts and Edition hold state outside the tests, and the naming test sets both.
 */
#include "app/switches/Edition.h"
#include "core/Texts.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/LobbyExpiryValues.h"
#include "multiplayer/records/LobbyFilter.h"
#include "multiplayer/records/service/PlayersConnectionToGameUpdatedEvent.h"
#include "multiplayer/records/service/PlexorException.h"
#include "multiplayer/records/service/Requests.h"
#include "support/rules/TestTables.h"
#include "ui/platforms/IProfanityFilter.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace Plexor::Values::Lobby;
using enum GameModeType;
using testing::ElementsAre;
using testing::HasSubstr;

/// A letter for each member, the owner first: h is a human, a a computer, d a disguised one and s a
/// spectator. Capitals are ready. Their ids are "0", "1" and so on.
LobbyData MakeLobby(GameModeType mode, LobbyVisibility visibility, std::string_view members) {
    LobbyInfo info{.LobbyOwnerId = "0", .LobbyVisibility = visibility};
    // Three seats for every lobby, whatever the number of letters: "shh" fills two of them and
    // "HDHs" all three.
    info.LobbyData = Json::ToValue(GameSetupInformation{.GameMode = mode, .NumberOfPlayers = 3});
    for (const char letter : members) {
        // Lowering the letter gives its kind, and a letter that differs from its lowered form was
        // a capital, which is how readiness is passed below.
        const int kind = std::tolower(letter);
        // The id is the count of users before this one is added, so the first letter becomes "0"
        // and matches LobbyOwnerId.
        const std::string id = std::to_string(info.UserIds.size());
        auto member = LobbyUserData::CreatePlayer(
            id, "Name" + id, {.ColourId = "colour_" + id}, "Android", "account",
            kind == 's' ? PlayerIdType::Spectator : PlayerIdType{}, letter != kind);
        // Set before AddUser, which receives the member as JSON; a later change to this local
        // would not reach the lobby.
        member.PlayerType = kind == 'a'   ? PlayerType::AI
                            : kind == 'd' ? PlayerType::DisguisedAI
                                          : PlayerType::Human;
        info.AddUser(id, Json::ToValue(member));
    }
    return LobbyData::FromLobbyInfo(info);
}

constexpr auto kPublic = LobbyVisibility::OpenToPublic, kFriends = LobbyVisibility::InviteOnly;

TEST(Lobby, SpectatorsTakeNoSeatAndNoColour) {
    LobbyData lobby = MakeLobby(CompanionApp, kFriends, "shh");
    lobby.AssignPlayerIds();
    EXPECT_THAT(lobby.UserIds, ElementsAre("1", "2"));
    EXPECT_FALSE(lobby.IsFull());
    EXPECT_TRUE(lobby.ValidateLobby());
    EXPECT_EQ(lobby.GetLogicalPlayerId("0"), PlayerIdType::Spectator);
    // Seats are counted without the spectator: "0" watches, so "2" is the second player although
    // it is the third member.
    EXPECT_EQ(lobby.GetPlayerData(PlayerIdType::Player2)->UserId, "2");

    const auto colours = TestTables().MakeProvider().m_PlayerColourData;
    // The members hold colour_0 to colour_5, but the spectator, member 2, does not use up its own.
    // That leaves one candidate, which makes the random pick predictable; with six humans there is
    // none and the result is empty.
    EXPECT_EQ(MakeLobby(Multiplayer, kPublic, "hhshhh").GetRandomUniqueColour(colours)->ColourId, "colour_2");
    EXPECT_FALSE(MakeLobby(Multiplayer, kPublic, "hhhhhh").GetRandomUniqueColour(colours));
    EXPECT_THROW(LobbyData::FromLobbyInfo({.UserData = {{"0", nullptr}}}), Json::Exception);
}

// The rows differ in small steps. In a public game "hHh" may be started by hand with two players
// unready, while among friends "HHh" may not. "hAA" fills its seats but has one human, and cannot
// start. "HDHs" starts by itself although its spectator is unready, whereas "HHH" among friends
// still waits for the host. A companion game with one player beside the spectating host, "sh", is
// not enough; a computer makes it so.
TEST(Lobby, WhoMustBeReadyDependsOnTheKindOfGame) {
    const struct {
        GameModeType mode;
        LobbyVisibility visibility;
        const char* members;
        bool host, automatic;
    } cases[] = {
        {Singleplayer, kFriends, "H", false, false},  {Singleplayer, kFriends, "ha", true, false},
        {Multiplayer, kPublic, "Hh", false, false},   {Multiplayer, kPublic, "hHh", true, false},
        {Multiplayer, kPublic, "hAA", false, false},  {Multiplayer, kPublic, "HDHs", true, true},
        {Multiplayer, kFriends, "HHh", false, false}, {Multiplayer, kFriends, "HHH", true, false},
        {CompanionApp, kFriends, "sh", false, false}, {CompanionApp, kFriends, "sha", true, false},
    };
    for (const auto& [mode, visibility, members, host, automatic] : cases) {
        const LobbyData lobby = MakeLobby(mode, visibility, members);
        EXPECT_EQ(lobby.CanHostStartGame(), host) << members;
        EXPECT_EQ(lobby.CanAutoStart(), automatic) << members;
    }
}

TEST(Lobby, TheAverageRatingIsOfPeopleAndRoundsToEven) {
    LobbyData lobby = MakeLobby(Multiplayer, kPublic, "hhdh");
    EXPECT_EQ(lobby.GetAveragePlayerRating(), 0);
    // Member "2" is the disguised computer and "3" stays unrated, and neither counts: (10 + 11) /
    // 2 = 10.5, which rounds to the even 10. Counting the 99 would give 40, and counting "3" as
    // zero would give 7.
    for (const auto& [id, rating] : {std::pair("0", 10), {"1", 11}, {"2", 99}})
        lobby.GetPlayerData(id)->PlayerRating = rating;
    EXPECT_EQ(lobby.GetAveragePlayerRating(), 10);
}

TEST(Lobby, SurvivesJsonExceptForAPrivateAccountId) {
    LobbyData lobby = MakeLobby(Multiplayer, kPublic, "hAs");
    // The same options serve the write and the read, so the type names written are also expected
    // back.
    const Json::Options typed{.TypeNames = true};
    EXPECT_EQ(Json::Read<LobbyData>(Json::Write(lobby, typed), typed), lobby);
    EXPECT_EQ(Json::ToValue(lobby).at("AiCount"), 1);

    LobbyUserData member = *lobby.GetPlayerData("0");
    // An optional without a value is left out by default and becomes an explicit null only with
    // WriteNulls.
    EXPECT_FALSE(Json::ToValue(member).as_object().contains("ReplacedUserId"));
    EXPECT_TRUE(Json::ToValue(member, {.WriteNulls = true}).at("ReplacedUserId").is_null());
    // The platform decides whether the account id is kept: the Android members above came through
    // the round trip equal, and the same member as PS4 loses its id.
    member.PlayerPlatform = "PS4";
    EXPECT_EQ(Json::Read<LobbyUserData>(Json::Write(member)).PlayerPlatformAccountId, "");
}

TEST(Lobby, AnExpiredTurnIsEverybodys) {
    // The turn holder is a comma-separated list matched by whole ids, so "b" is in it and "ab" is
    // not. The year 1 time counts as no expiry, though it lies in the past.
    auto setup = Json::Read<GameSetupInformation>(
        R"({"CurrentPlayersTurnId": "a,b", "CurrentTurnExpireTime": "0001-01-01T00:00:00Z"})");
    EXPECT_TRUE(setup.IsPlayersTurn("b"));
    EXPECT_FALSE(setup.IsPlayersTurn("ab"));
    setup.SetCurrentTurnExpireTime(Clock::UtcNow() - TimeSpan::FromSeconds(1));
    EXPECT_TRUE(setup.IsPlayersTurn("ab"));
    setup.CurrentPlayersTurnId = "";
    EXPECT_FALSE(setup.IsPlayersTurn("a"));
}

TEST(Lobby, NamesGoThroughTheTextsAndTheFilter) {
    // One object is both the text source and the filter. It registers its own address with Texts,
    // so the destructor must clear it before the object goes out of scope.
    struct Platform : ITextSource, IProfanityFilter {
        Platform() { Texts::SetSource(this); }
        ~Platform() { Texts::SetSource(nullptr); }
        std::string Translate(std::string_view term, const Parameters& parameters) const override {
            return !parameters.empty()        ? parameters.at("HostName") + "'s game"
                   : term.ends_with("_Short") ? "N"
                                              : "Name1";
        }
        void ProfanityFilterAsync(std::string input, EFilterTextContext, std::string source,
                                  std::function<void(std::string)> callback) override {
            // Called back at once, so the titles are complete when the loop ends. The source
            // prefix shows whose name was filtered.
            callback(source + ":" + input);
        }
    } platform;
    const LobbyData lobby = MakeLobby(Multiplayer, kPublic, "ha");
    std::vector<std::string> titles;
    // The default lobby has no host to name; its callback still runs, and its title lacks the
    // colon that this filter would have added.
    for (const LobbyData& named : {lobby, LobbyData()})
        named.ProfanityFilterDisplayName(platform, [&](std::string title) { titles.push_back(title); });
    EXPECT_THAT(titles, ElementsAre("0:Name0's game", ""));
    EXPECT_EQ(lobby.GetPlayerData("1")->GetDisplayName(), "N");
    // The edition is consulted when the name is asked for, so the same member changes from "N" to
    // "N (AI)".
    Edition::SetCurrent(Edition::Desktop().ForDevelopment());
    EXPECT_EQ(lobby.GetPlayerData("1")->GetDisplayName(), "N (AI)");
}

TEST(ServiceRecords, ConsolesMeetOthersOnlyWithConsent) {
    using enum RunningPlatform;
    // PS4 and PS5 meet without consent, but not when their settings differ. Android needs no
    // consent of its own, so a PS5 lobby that allows it takes an Android player whose setting is
    // off. Between PS5 and Xbox both must agree. Switch joins Android with both settings off.
    const struct {
        RunningPlatform lobby;
        bool lobbyOn;
        RunningPlatform joiner;
        bool joinerOn, canJoin;
    } cases[] = {
        {PS5, false, PS4, false, true},      {PS5, false, PS4, true, false},
        {PS5, false, Android, false, false}, {PS5, true, Android, false, true},
        {PS5, true, XboxOne, false, false},  {Android, false, Switch, false, true},
    };
    // Taken by reference because the failure message subtracts the array's start from the item's
    // address to get the row number.
    for (const auto& item : cases) {
        const LobbyInfo info{.CrossPlayEnabled = item.lobbyOn, .LobbyPlatform = item.lobby};
        EXPECT_EQ(info.CanJoinLobbyWithCrossPlaySettings(item.joiner, item.joinerOn), item.canJoin)
            << &item - cases;
    }
}

TEST(ServiceRecords, RequestsLeaveOutWhatIsAbsent) {
    const PlayerCreatesLobbyArgs create{
        .UserId = "u",
        .UserData = Json::Object(),
        .LobbyTtl = LobbyExpiryValues::GetForGameInformation({.GameMode = Multiplayer})};
    EXPECT_EQ(create.kPath, "/PlayerCreatesLobby");
    // Empty strings and lists are still written; what disappears is an optional without a value.
    // The lifetime for a multiplayer game is five minutes, written as hours, minutes and seconds.
    EXPECT_EQ(Json::Write(create), R"({"UserId":"u","UserData":{},"LobbyOwnerId":"","LobbyRoomCode":"",)"
                                   R"("LobbyVisibility":0,"LobbyTtl":"00:05:00","BlockedUserIds":[]})");
    EXPECT_EQ(Json::Write(Plexor::Values::Game::PlayerSubmitsSuspectEventArgs()), "{}");
    // An empty list of maps adds no key at all, rather than a filter that matches nothing.
    EXPECT_EQ(
        Json::Write(
            LobbyFilter().AddMapFilter({}).AddGameSpeedFilter({GameSpeed::Blitz, GameSpeed::Normal}).Values),
        R"({"TimerMode":[0,1]})");

    // A search that filters nothing says nothing of a filter; one that does sends its map as it is.
    PlayerRequestsPublicLobbiesArgs search{.UserId = "u", .MaxResults = std::numeric_limits<int>::max()};
    EXPECT_EQ(Json::Write(search), R"({"UserId":"u","MaxResults":2147483647,"BlockedUserIds":[]})");
    search.Filter = LobbyFilter().AddPlayerCountFilter({2, 3}).Values;
    const std::string filtered = Json::Write(search);
    EXPECT_THAT(filtered, HasSubstr(R"("Filter":{"NumberOfPlayers":[2,3]})"));
    EXPECT_EQ(Json::Read<PlayerRequestsPublicLobbiesArgs>(filtered).Filter.size(), 1u);
    // An explicit null reads as an empty filter and does not throw.
    EXPECT_TRUE(Json::Read<PlayerRequestsPublicLobbiesArgs>(R"({"Filter":null})").Filter.empty());

    auto reply = Json::Read<PlayerJoinsLobbyArgs::Result>(R"({"LobbyInfo": {"ConnectedPlayers": ["u"]}})");
    // The result tells whether anyone was removed: being listed under ConnectedPlayers is enough
    // the first time, and the second call finds nobody.
    EXPECT_TRUE(reply.LobbyInfo->RemoveUser("u"));
    EXPECT_FALSE(reply.LobbyInfo->RemoveUser("u"));
}

TEST(ServiceRecords, AFailureKeepsItsTypeAcrossTheWire) {
    const std::string name = LobbyFullException().ServiceTypeName();
    EXPECT_EQ(name, "Plexor.Cloud.Domain.Exceptions.Lobby.LobbyFullException, Plexor.Cloud");
    // The name maps back to the concrete exception class, so a handler can catch it by type.
    EXPECT_THROW(std::rethrow_exception(ExceptionForServiceType(name)), LobbyFullException);
    // An unknown name gives a null pointer. Test for that before rethrowing, since
    // std::rethrow_exception requires a non-null one.
    EXPECT_FALSE(ExceptionForServiceType("Other.Exception"));
    EXPECT_FALSE(ExceptionForServiceType(", Plexor.Cloud"));
}

} // namespace

} // namespace Corvanta
