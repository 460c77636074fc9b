/*
 * Checks the computer players of a lobby from two sides: the saved single-player line-up, and the
 * disguised players that fill idle public lobbies. The settings tests write through one manager
 * and read through a second one over the same storage. The lobby tests push one row of settings
 * into the tables and then step the filler a second at a time, feeding each returned lobby into
 * the next step. A last test covers the names that the disguised players are given.
 */
#include "multiplayer/lobbies/SPLobbySettingsManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAINameGenerator.h"
#include "support/game/SignedInLobbies.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum AIPlayerType;
using testing::ElementsAre;
using Entry = SPLobbySettingsManager::SavedLobbySettings;

// Two Experts are asked for, one by changing slot 3 and one by the last AddAI, yet one is
// expected: with four computers present, a further one is ignored. The player with a look moves to
// the front, and the Easy, Medium and Easy players keep their order behind it.
TEST(SPLobbySettings, ChangesSurviveARestartWithCustomisedPlayersFirst) {
    TestServices services;
    const CustomisationData look{.ColourId = "teal"};
    SPLobbySettingsManager settings(services.Storage);
    settings.RemoveAI(1);
    settings.UpdateAIType(1, Easy);
    settings.UpdateAIType(3, Expert);
    settings.UpdateAICustomisationData(3, look);
    settings.AddAI(Easy);
    settings.AddAI(Expert);
    for (const int unknownSlot : {0, 5}) {
        settings.RemoveAI(unknownSlot);
        settings.UpdateAICustomisationData(unknownSlot, look);
        EXPECT_EQ(settings.TryGetAICustomisationData(unknownSlot), std::nullopt);
    }

    // Nothing above asks for a save, so the second manager finds the changes only if the calls
    // that made them also saved them.
    services.Store->LoseUnsaved();
    SPLobbySettingsManager restarted(services.Storage);
    EXPECT_THAT(restarted.SavedSettings(),
                ElementsAre(Entry{Expert, look}, Entry{Easy}, Entry{Medium}, Entry{Easy}));
    // Slots count from one. The look was given to slot 3 and is read back from slot 1, because
    // saving put the customised player first.
    EXPECT_EQ(restarted.TryGetAICustomisationData(1), look);
}

TEST(SPLobbySettings, WhatCannotBeUsedGivesThreeMediumPlayers) {
    TestServices services;
    // An empty list, a list of five, a type of 9 and text that breaks off all lead to the same
    // fallback, without an exception reaching the caller.
    for (const char* stored : {"[]", "[{},{},{},{},{}]", R"([{"Type": 9}])", R"([{"Ty)"}) {
        services.Storage.SetString("SPLobbySettings", stored);
        EXPECT_THAT(SPLobbySettingsManager(services.Storage).SavedSettings(),
                    ElementsAre(Entry{Medium}, Entry{Medium}, Entry{Medium}))
            << stored;
    }
}

struct DisguisedPlayers : testing::Test, SignedInLobbies {
    DisguisedPlayers() { Configure(true, "Expert"); }

    // Each minimum equals its maximum, so the random delays become fixed: 30 seconds idle, 10 to
    // join, 2 to get ready. A test may call this again to change the settings, and an unknown
    // difficulty surfaces here as an exception.
    void Configure(bool isEnabled, const std::string& difficulty) {
        const auto settings = std::make_shared<DisguisedAILobbySettingsRawData>();
        settings->IsEnabled = isEnabled;
        settings->LobbyIdleThresholdSecs = 30;
        settings->MinAIJoinDelaySecs = settings->MaxAIJoinDelaySecs = 10;
        settings->MinReadyUpTimeSeconds = settings->MaxReadyUpTimeSeconds = 2;
        settings->PossiblePersonalities = {difficulty};
        Tables.m_DisguisedAILobbySettings.ProcessData({settings});
        Filler.Initialize();
        Filler.LobbyInit();
    }

    /// The step at which somebody joined; 0 if nobody did within `limit`.
    int StepsUntilJoin(LobbyPtr& lobby, int limit = 100) {
        // A join is recognised by the filler returning a different lobby object. The caller's
        // pointer is passed by reference and moves on to the new lobby, so the next call continues
        // from there.
        for (int step = 1; step <= limit; ++step)
            if (const LobbyPtr before = lobby; (lobby = Await(Filler.OnUpdate(1, lobby))) != before)
                return step;
        return 0;
    }

    // Must stay above Filler, whose initialiser takes it: members are built in the order of their
    // declaration. Both exist by the time the constructor's body calls Configure.
    DisguisedAINameGenerator Generator;
    DisguisedAILobbyManager Filler{Lobbies(), Tables, Generator};
};

// The count that the host is shown is kept: every free seat is taken when it reaches nothing, and not later.
TEST_F(DisguisedPlayers, FillAnIdlePublicLobbyOneAtATimeAsTheCountSays) {
    LobbyPtr lobby = CreateLobby(GameModeType::Multiplayer, 3, "Brennor", true);
    // 35 seconds is past the idle wait of 30 but still within the 10 seconds of join delay that
    // follow it.
    EXPECT_EQ(StepsUntilJoin(lobby, 35), 0);
    // A human joining starts the wait afresh: despite the 35 seconds already spent, the next join
    // takes the full 30 + 10 = 40 steps.
    Filler.OnNewHumanJoined();
    Await(Filler.OnUpdate(0, lobby));
    EXPECT_EQ(Filler.SecondsUntilItFills(*lobby), 30 + 10 + 10) << "the wait, then each seat's moment";
    EXPECT_EQ(StepsUntilJoin(lobby), 40);
    // One of the two free seats was taken at step 40, so 50 - 40 = 10 seconds remain for the
    // other.
    EXPECT_EQ(Filler.SecondsUntilItFills(*lobby), 10);
    EXPECT_EQ(StepsUntilJoin(lobby), 10);
    EXPECT_EQ(Filler.SecondsUntilItFills(*lobby), 0);
    EXPECT_EQ(StepsUntilJoin(lobby), 0);

    LobbyUserData& player = *lobby->GetPlayerByIndex(1);
    EXPECT_TRUE(player.IsDisguisedAI());
    EXPECT_EQ(player.AIPlayerType, Expert);
    EXPECT_NE(player.DisplayName, "");
    // The result marks the one call in which the player turns ready. With a time of 2 seconds, two
    // steps of one second are not yet enough, the third turns the player ready, and the fourth has
    // nothing new to report.
    for (const bool hasJustGotReady : {false, false, true, false})
        EXPECT_EQ(Filler.SetReadyStatus(1, player), hasJustGotReady);
    EXPECT_TRUE(player.IsReady);
}

TEST_F(DisguisedPlayers, StayOutOfOtherLobbies) {
    LobbyPtr withFriends = CreateLobby(GameModeType::Multiplayer, 3);
    EXPECT_EQ(StepsUntilJoin(withFriends), 0);

    LobbyPtr lobby = CreateLobby(GameModeType::Multiplayer, 3, "Brennor", true);
    lobby->LobbyRoomData.TimerMode = GameSpeed::OneDay;
    EXPECT_EQ(StepsUntilJoin(lobby), 0);

    // The timer goes back to a speed at which filling is possible, so that the disabled setting
    // alone accounts for nobody joining.
    lobby->LobbyRoomData.TimerMode = GameSpeed::Blitz;
    Configure(false, "Easy");
    EXPECT_EQ(StepsUntilJoin(lobby), 0);
    EXPECT_THROW(Configure(true, "Genius"), std::invalid_argument);
}

TEST_F(DisguisedPlayers, JoiningAtOnceTheyStillGetDifferentColours) {
    // The host leaves four seats free, and all are filled in one call. Five distinct colours mean
    // that each pick takes the earlier ones into account.
    const LobbyPtr lobby = CreateLobby(GameModeType::Multiplayer, 5, "Brennor", true);
    Filler.FillLobbyWithDisguisedAIs(lobby);
    const auto players = Lobbies().GetCachedLobbyData(lobby->GameId)->UserData.Values();
    EXPECT_THAT(Distinct(Transform(players, &LobbyUserData::ColourId)), testing::SizeIs(5));
}

TEST(DisguisedNames, AreListedOrMadeUpWithAHarmlessNumber) {
    DisguisedAINameGenerator names;
    // Names are drawn at random, so many draws are needed to give an unwanted ending a real chance
    // to show up.
    for (int i = 0; i < 5000; ++i) {
        const std::string name = names.GenerateName();
        // The first digit must be the third character from the end: in a name of 10 characters, at
        // index 7. A name without digits fails as well, since find_first_of then returns npos.
        ASSERT_EQ(name.find_first_of("0123456789"), name.size() - 3) << name;
        ASSERT_FALSE(name.ends_with("420") || name.ends_with("666") || name.ends_with("000")) << name;
    }
    // The second list holds the names already in use. With "a" and "c" taken, "b" is the one
    // choice left, which makes a random pick predictable; with none left, the result is empty.
    EXPECT_EQ(names.GenerateNameFromList({"a", "b", "c"}, {"a", "c"}), "b");
    EXPECT_EQ(names.GenerateNameFromList({"a"}, {"a"}), std::nullopt);
    EXPECT_EQ(names.GenerateNameFromList({}), std::nullopt);
}

} // namespace
} // namespace Corvanta
