#include "app/settings/SettingsManager.h"
#include "core/data/Lists.h"
#include "engine/system/Screen.h"
#include "engine/text/Localisation.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

/// A whole online game, played by real input against the real services.
class OnlinePlayTest : public OnlineAppTest {};

// Nobody else is about, so the computer that poses as a person takes the free seat once the lobby has
// waited long enough; every move of both seats goes through the service. Its rematch is a table of one.
TEST_F(OnlinePlayTest, ALiveGameOfTwoIsPlayedToTheVictoryScreenWithEveryMoveOnTheService) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensALobbyForTwo());
    ASSERT_TRUE(StepUntil([&] { return Contains(SceneNames(), std::string("GameScene")); }, 120))
        << "nobody took the seat";
    const std::string gameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();

    ScriptedPlayer player(*this, User, 7);
    bool isOver = false;
    for (int round = 0; round < 60000 && !isOver; ++round) {
        if (!player.Act())
            Step(5);
        isOver = SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver;
    }
    ASSERT_TRUE(isOver) << "at " << User.CurrentScreen();
    const Json::Value game = Json::Parse(User.Answer(R"({"do":"game"})"));
    const size_t played = game.at("events").as_array().size();
    EXPECT_GT(played, 10u);
    WirePlayer me = Me();
    ASSERT_TRUE(StepUntil([&] {
        return me.Call("RequestsGameEvents", {{"GameId", gameId}})
                   .Parsed()
                   .at("GameEvents")
                   .as_array()
                   .size() == played;
    }));

    // The rematch: the computer that posed as a person does not come along, and the new table says what it
    // waits for, with the seat open for whoever comes.
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ContinueToRankingButton").has_value(); }, 600));
    User.Press("ContinueToRankingButton");
    for (int round = 0; round < 400 && !User.FindTarget("RematchButton"); ++round) {
        if (User.FindTarget("ContinueButton"))
            User.Press("ContinueButton");
        Step(10);
    }
    ASSERT_TRUE(User.FindTarget("RematchButton")) << "at " << User.CurrentScreen();
    User.Press("RematchButton");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "GameLobbyUIMenu"; }, 600));
    const LobbyPtr rematch = Get<ICurrentLobbyProvider>().CurrentLobbyData();
    ASSERT_TRUE(rematch);
    EXPECT_NE(rematch->GameId, gameId);
    EXPECT_EQ(rematch->LobbyRoomData.RematchPreviousGameID, gameId);
    EXPECT_EQ(Count(rematch->UserData), 1) << Json::Write(*rematch);
    for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}}) {
        Screen::SetResolution(size, false);
        Step(30);
        // Followed, for the host, by how long until computer players come.
        EXPECT_THAT(VisibleTexts(), testing::Contains(testing::StartsWith(
                                        Localisation::Translate("Lobby/Text/WaitingForPlayers"))));
        EXPECT_TRUE(Shows(Localisation::Translate("Lobby/Text/OpenSeat")));
        Picture(fmt::format("rematch-public-against-computer-{0}x{1}", size.x, size.y));
    }

    // As at the first table, a computer that poses as a person takes the seat once nobody has come.
    ASSERT_TRUE(StepUntil(
        [&] {
            const LobbyPtr lobby = Get<ILobbyManager>().GetCachedLobbyData(rematch->GameId);
            return lobby && Count(lobby->UserData) == 2;
        },
        1200))
        << "nobody took the rematch's seat";
    Picture("rematch-public-against-computer-filled");

    // Left, the table gives way to My games, which stands alone over the menus.
    ASSERT_TRUE(Opens("QuitButton", "MessagePopup"));
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil(
        [&] { return User.CurrentScreen() == "MainMenu" || User.CurrentScreen() == "MyGamesMenu"; }, 600))
        << "at " << User.CurrentScreen();
    Step(60);
    Picture("rematch-left-to-my-games");
    for (const char* term : {"Startup/Tagline", "Menus/Main/Play"})
        EXPECT_EQ(Shows(Localisation::Translate(term)), User.CurrentScreen() == "MainMenu")
            << term << " at " << User.CurrentScreen();
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A game with friends: Ann, an Easy computer that she added, and Cy, whose seat a computer took over once
// he had left. At the end Ann's device opens the rematch lobby, which brings the Easy computer along as it
// was, but not Cy's stand-in: it stood for a person.
TEST_F(OnlinePlayTest, AGameWithFriendsCarriesItsEasyComputerIntoTheRematchButNotALeaversStandIn) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    std::string step;
    const auto await = [&](const auto& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); })) << step;
        try {
            return task.Result();
        } catch (const std::exception& error) {
            ADD_FAILURE() << step << ": " << error.what();
            throw;
        }
    };
    auto& lobbies = Get<ILobbyManager>();
    const GameSetupInformation setup{.MapName = "Kettrim",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 3,
                                     .TimerMode = GameSpeed::Normal};
    step = "CreateGameAsync";
    LobbyPtr lobby = await(lobbies.CreateGameAsync(
        setup, LobbyVisibility::InviteOnly, Get<DataProvider>().m_CosmeticData.GetDefault(), "", false));
    ASSERT_TRUE(lobby && lobby->IsOnlineWithFriends());
    const std::string gameId = lobby->GameId;
    WirePlayer cy = Stranger("cy@example.org", "cy");
    CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
    looks.ColourId = "colour_2";
    const LobbyUserData cySeat = LobbyUserData::CreatePlayer(cy.Id, "cy", looks, "", "", {}, true);
    ASSERT_EQ(cy.Join(gameId, {{"UserData", Json::ToValue(cySeat, Plexor::Client::kRequestJson)}}).Status,
              200);
    step = "RefreshLobbyAsync";
    await(lobbies.RefreshLobbyAsync(gameId));
    step = "AddAIPlayer";
    lobby = await(lobbies.AddAIPlayer(gameId, AIPlayerType::Easy, false, {}));
    ASSERT_EQ(Count(lobby->UserData), 3);
    // As the lobby screen does, the device reads the lobby back before it starts the game.
    step = "RefreshLobbyAsync";
    lobby = await(lobbies.RefreshLobbyAsync(gameId));
    const auto easyOf = [](const LobbyData& game) -> std::optional<LobbyUserData> {
        for (const auto& [userId, member] : game.UserData)
            if (member.IsAIAndNotDisguised() && !member.IsReplacedByAi())
                return member;
        return std::nullopt;
    };
    ASSERT_TRUE(easyOf(*lobby));
    const LobbyUserData easy = *easyOf(*lobby);
    step = "MarkGameAsStartedAsync";
    lobby = await(lobbies.MarkGameAsStartedAsync(gameId));
    ASSERT_TRUE(lobby);
    EnterGame(lobby);

    // Cy has gone; a computer takes his seat.
    const LobbyUserData leaver = *lobby->GetPlayerData(std::string_view(cy.Id));
    step = "SwapForAIPlayer";
    await(lobbies.SwapForAIPlayer(gameId, leaver, leaver.PlayerIdType));
    ASSERT_TRUE(StepUntil([&] {
        const LobbyUserData* seat = Get<GameState>().LobbyData->GetPlayerData(leaver.PlayerIdType);
        return seat && seat->IsReplacedByAi();
    })) << "the table never heard that Cy had left";

    ScriptedPlayer player(*this, User, 11);
    const auto rematchId = [&]() -> std::string {
        const LobbyPtr finished = lobbies.GetCachedLobbyData(gameId);
        const LobbyUserData* me = finished ? finished->GetPlayerData(std::string_view(MyId())) : nullptr;
        return me ? me->RematchGameId : "";
    };
    bool isOver = false;
    for (int round = 0; round < 60000 && !isOver; ++round) {
        if (!player.Act())
            Step(5);
        isOver = SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver && !rematchId().empty();
    }
    ASSERT_TRUE(isOver) << "at " << User.CurrentScreen();

    step = "GetOnlineLobbyDataAsync";
    const LobbyPtr rematch = await(lobbies.GetOnlineLobbyDataAsync(rematchId()));
    ASSERT_TRUE(rematch);
    EXPECT_EQ(rematch->LobbyRoomData.RematchPreviousGameID, gameId);
    EXPECT_EQ(Count(rematch->UserData), 2) << Json::Write(*rematch);
    const std::optional<LobbyUserData> carried = easyOf(*rematch);
    ASSERT_TRUE(carried) << Json::Write(*rematch);
    EXPECT_EQ(carried->AIPlayerType, AIPlayerType::Easy);
    EXPECT_EQ(carried->CharacterId, easy.CharacterId);
    EXPECT_EQ(carried->ColourId, easy.ColourId);
    for (const auto& [userId, member] : rematch->UserData)
        EXPECT_FALSE(member.IsReplacedByAi()) << userId;
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
