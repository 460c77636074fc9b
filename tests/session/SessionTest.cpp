#include "ai/AIManager.h"
#include "ai/LegalMoves.h"
#include "app/libs/web/WebRequestHandlers.h"
#include "core/time/Clock.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/messages/GameProgressTracker.h"
#include "rules/commands/CommandSeat.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/IGameExit.h"
#include "session/SessionBindings.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestLobbies.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using enum GameViewStateType;
using Plexor::Values::Lobby::ConflictingGameEventIdException;
using Plexor::Values::Lobby::UserNotFoundInLobbyException;

// Both ways out set the same flag, so a test sees that the session asked to leave but not by which
// way. A fatal exception is kept apart and does not raise the flag by itself.
struct FakeExit : IGameExit {
    bool IsRequested = false;
    std::exception_ptr Fatal;

    bool IsExitRequested() const override { return IsRequested; }
    void ExitToMainMenu() override { IsRequested = true; }
    void ResignGame() override { IsRequested = true; }
    void SetFatalInGameException(std::exception_ptr exception) override { Fatal = exception; }
};

/// A service whose pushes the test delivers by hand, unless it `Echoes`.
struct FakeMessages : OfflineGameMessageManager {
    using OfflineGameMessageManager::OfflineGameMessageManager;

    GameEvents Stored;
    bool Echoes = true;
    // Sends counts attempts, including those that fail, which is what lets tests count retries.
    int Sends = 0, Fetches = 0;
    std::exception_ptr SendFailure;

    // Stands for the service's numbering: an event is taken only under the next free number. With
    // events 0 to 2 stored, 3 is accepted, while 2 or 4 comes back as a conflict. A set
    // SendFailure comes first, so nothing is stored then.
    Task<> SendGameCommandAsync(GameEventData event) override {
        ++Sends;
        if (SendFailure)
            return FailedTask(SendFailure);
        if (event.EventId != Count(Stored))
            return FailedTask(ConflictingGameEventIdException());
        Stored.push_back(event);
        // The event is stored before it is pushed, as Push looks it up by its number. The push
        // happens within the send, so the session hears its own move before it gets the finished
        // task.
        if (Echoes)
            Push(event.EventId);
        return CompletedTask();
    }
    // Forwards to the ordinary send, so such a move counts in both counters and meets the same
    // SendFailure and conflict check.
    Task<> SendGameCommandForAnotherPlayerAsync(std::string, GameEventData event) override {
        ++SendsForAnother;
        return SendGameCommandAsync(event);
    }
    int SendsForAnother = 0;
    Task<GameEvents> GetEvents(std::string) override {
        ++Fetches;
        return CompletedTask(Stored);
    }
    // The number must be of a stored event: `at` throws for any other.
    void Push(int eventId) { OnGameEventReceived(Stored.at(eventId).GameId, Stored.at(eventId)); }
};

/// The lobby's record of progress, which can be made to fail.
struct FlakyProgress : GameProgressTracker {
    using GameProgressTracker::GameProgressTracker;

    bool Fails = false;

    // Throws before reaching the base, so a failed update leaves the record as it was.
    void UpdateProgress(const std::string& gameId, const std::string& userId, int eventId) override {
        if (Fails)
            throw std::runtime_error("no room to record progress");
        GameProgressTracker::UpdateProgress(gameId, userId, eventId);
    }
};

class SessionTest : public testing::Test, public TestLobbies {
protected:
    // Fixes the computer players' seed before the game starts, and begins a new lobby each time;
    // Reenter keeps the lobby.
    void Enter(GameModeType mode, int seats) {
        AIManager::Seed = 1;
        Lobby = StartLocalGame(mode, seats);
        Reenter();
    }

    // Replaces the container, and with it the session and its state, while the service, exit,
    // progress and lobby stay. A second call therefore starts from nothing but the stored events.
    // It returns once at least event 0 has been processed.
    void Reenter() {
        Game.emplace(&Project);
        Game->BindInstance<OfflineGameMessageManager>(Service);
        Game->BindInstance<IGameExit>(Exit);
        Game->BindInstance<IGameProgressTracker>(Progress);
        Game->Bind<GameState>();
        Game->Bind<LocalPlayerManager>();
        InstallSessionBindings(*Game);
        Game->Start();
        ASSERT_TRUE(RunUntil([&] { return Processed() >= 0; }));
    }

    /// Stores, unannounced, that many further events of a game that others play.
    void OthersPlay(int count) {
        // The moves are chosen on a separate game rebuilt from the stored events, so the session's
        // own state is untouched and may lag behind. With only event 0 stored, a count of 3 adds
        // events 1, 2 and 3.
        TestGame mirror;
        mirror.State.RebuildGameState(Service.Stored);
        for (; count > 0; --count) {
            const auto move = ChooseRandomMove(mirror.State, Chance, mirror.Now);
            ASSERT_TRUE(mirror.Play(move));
            Service.Stored.push_back({Lobby->GameId, "other", mirror.Now, move, Count(Service.Stored)});
        }
    }

    /// Makes the moves of the person on this device, and leaves the rest to the computer players.
    bool PlayUntil(const std::function<bool()>& isDone) {
        return RunUntil([&] {
            const bool isOpening = State().AfterUpdatesViewState == ChooseInitialCards;
            // No move is made while received events wait to be processed: it would be chosen on an
            // outdated position and sent under a number already taken.
            if (isDone() || Processed() < Session().GetLastReceivedEventId())
                return isDone();
            if (State().GamePhase == GamePhaseType::ShowingPlayerOrder)
                Session().SubmitGameCommand(
                    std::make_shared<InitialTurnStartCommand>(kMe, "100001", DateTime()));
            else if (isOpening && !State().IsInitialTicketsChosen.GetData(kMe))
                Session().SubmitGameCommand(LegalMoves::AnyDueMove(State(), kMe));
            else if (!isOpening && State().CurrentPlayer() == kMe)
                Session().SubmitGameCommand(
                    ChooseRandomMove(State(), Chance, State().UtcNowWithServerOffset()));
            return false;
        });
    }

    bool IsComputersMove() {
        return State().AfterUpdatesViewState == MakeMove && State().CurrentPlayer() != kMe;
    }
    // Event numbers start at 0, so with four events stored the last one to process is 3.
    bool CatchesUp() {
        return RunUntil([&] { return Processed() == Count(Service.Stored) - 1; });
    }

    GameManager& Session() { return Game->Resolve<GameManager>(); }
    GameState& State() { return Game->Resolve<GameState>(); }
    int Processed() { return Game->Resolve<GameCommandManager>().LastProcessedEventId; }

    static constexpr PlayerIdType kMe = PlayerIdType::Player1;

    // Built with the fixture and bound by reference, so its stored events, counters and settings
    // carry over from one container to the next within a test.
    FakeMessages Service{Get<Plexor::Client::IOfflineGameEventAdapter>(),
                         Get<Plexor::Client::Providers::IJsonSerializerSettingsProvider>()};
    FakeExit Exit;
    FlakyProgress Progress{Lobbies()};
    // One seeded sequence serves both the moves and the disorder of pushes, so an extra draw
    // anywhere changes all later choices in that test.
    RandomNumberGenerator Chance{7};
    LobbyPtr Lobby;
    // Declared last so that it is destroyed first: the session inside refers to the service, exit
    // and progress above.
    std::optional<Container> Game;
};

TEST_F(SessionTest, AGameAgainstTheComputerRunsToItsEndAndTellsTheLobbyWhoseTurnItIs) {
    Enter(GameModeType::Singleplayer, 3);
    ASSERT_TRUE(PlayUntil([&] { return IsComputersMove(); }));
    // The wait for the first fetch is no step of the game's.
    EXPECT_FALSE(Game->Resolve<GameViewManager>().HasShownViewState(GameViewStateType::Uninitialised));
    EXPECT_EQ(Lobbies().GetCachedLobbyData(Lobby->GameId)->LobbyRoomData.CurrentPlayersTurnId,
              GameStateUtilities::GetNextPlayerIds(State()));
    ASSERT_TRUE(PlayUntil([&] { return State().IsGameOver; }));
    EXPECT_EQ(State().ErrorDescription, "");
    EXPECT_FALSE(Exit.IsRequested);
}

TEST_F(SessionTest, EventsBeforeAGapRunAndThenTheRestIsFetched) {
    Enter(GameModeType::PassAndPlay, 2);
    OthersPlay(3);
    // Entering has fetched already, so the test compares with the count from here on.
    const int fetches = Service.Fetches;
    Service.Push(1);
    // Event 2 is stored but not announced. Event 1 can run at once, while 3 has to wait, and after
    // a single frame nothing has been fetched yet.
    Service.Push(3);
    RunFrames(1);
    EXPECT_EQ(Processed(), 1);
    EXPECT_EQ(Service.Fetches, fetches);
    EXPECT_TRUE(CatchesUp());
    EXPECT_EQ(Service.Fetches, fetches + 1);
}

TEST_F(SessionTest, LossRepeatsAndDisorderEndInTheSameGameAsACleanReplay) {
    Enter(GameModeType::PassAndPlay, 4);
    State().LobbyData->LobbyRoomData.TimerMode = GameSpeed::Normal; // Live, so that it may fall behind.
    for (int burst = 0; burst < 20; ++burst) {
        OthersPlay(9);
        for (int push = 0; push < 8; ++push) {
            // Nine events are new in a burst and eight pushes are made, so at least one new event
            // goes unannounced in it, and others may come twice or out of order. With ten events
            // stored, a draw of 3 pushes event 7.
            Service.Push(Count(Service.Stored) - Chance.Range(1, 10));
            RunFrames(Chance.Range(0, 2));
        }
    }
    // An event lost at the very end has no later one to show the gap, so the session is told of a
    // connection to make it catch up.
    Session().OnConnected();
    ASSERT_TRUE(CatchesUp());
    // A copy, as Reenter destroys the state it is taken from.
    const GamePosition shaken = State();
    Reenter();
    EXPECT_EQ(shaken, static_cast<GamePosition&>(State()));
}

TEST_F(SessionTest, ProgressThatCannotBeRecordedIsFatalWithoutBreakingTheStep) {
    Enter(GameModeType::PassAndPlay, 2);
    // The view must be idle, so that the one update below gets to process the event.
    ASSERT_TRUE(RunUntil([&] { return !Game->Resolve<GameViewManager>().IsBusy(); }));
    OthersPlay(1);
    Progress.Fails = true;
    Service.Push(Count(Service.Stored) - 1);
    EXPECT_NO_THROW(Session().ManualUpdate()); // As the headless simulation calls it.
    // The event counts as processed although its progress was not recorded; the exception reaches
    // the exit instead of the caller.
    EXPECT_EQ(Processed(), Count(Service.Stored) - 1);
    EXPECT_EQ(MessageOf(Exit.Fatal), "no room to record progress");
}

TEST_F(SessionTest, AFailingSendIsTriedFiveTimesAndAConflictOnce) {
    Enter(GameModeType::PassAndPlay, 2);
    // Takes the failure by its own type, since make_exception_ptr copies it as that type and the
    // session's reaction depends on it. The result pairs the sends made with the whole seconds
    // passed: the cast drops the fraction, so 8.4 seconds count as 8.
    const auto attempts = [&](auto failure) {
        Service.SendFailure = std::make_exception_ptr(failure);
        Service.Sends = 0;
        const TimeSpan start = Clock::SinceStartup();
        EXPECT_FALSE(Await(Session().SubmitGameCommand(std::make_shared<PassTurnCommand>(), true)));
        return std::pair(Service.Sends, int((Clock::SinceStartup() - start).TotalSeconds()));
    };
    EXPECT_EQ(attempts(VLW::WebRequests::HttpRequestException("down")), std::pair(5, 8));
    // A taken number stays taken, so repeating the same event could not succeed; it gives up after
    // one send, in under a second.
    EXPECT_EQ(attempts(ConflictingGameEventIdException()), std::pair(1, 0));
    EXPECT_FALSE(Exit.IsRequested);
}

// When a turn runs out, every device at the table forces its move at once and all but one are told that
// it was made: the losers take the winner's move as it comes, and nobody's log counts it as a fault.
TEST_F(SessionTest, AMoveThatAnotherDeviceMadeFirstIsDroppedQuietly) {
    Enter(GameModeType::PassAndPlay, 2);
    // Held as functions, so that each send starts only after the failure has been set.
    const std::vector<std::function<Task<bool>()>> sends = {
        [&] { return Session().SubmitGameCommand(std::make_shared<PassTurnCommand>(), true); },
        [&] { return Session().SubmitNonOrderedGameCommandAsync(std::make_shared<PassTurnCommand>()); },
        [&] {
            return Session().SubmitGameCommandForCurrentPlayerAsync(
                std::make_shared<DrawTrainCardFromDeckCommand>());
        },
    };
    for (const auto& send : sends) {
        LogCapture log;
        Service.SendFailure = std::make_exception_ptr(ConflictingGameEventIdException());
        EXPECT_FALSE(Await(send()));
        EXPECT_THAT(log.Warnings, testing::IsEmpty());
        EXPECT_THAT(log.Errors, testing::IsEmpty());
    }
    EXPECT_FALSE(Exit.IsRequested);
}

TEST_F(SessionTest, AnUnexpectedFailureIsFatalAndNoSuccess) {
    Enter(GameModeType::PassAndPlay, 2);
    Service.SendFailure = std::make_exception_ptr(std::logic_error("odd"));
    EXPECT_FALSE(
        Await(Session().SubmitGameCommandForCurrentPlayerAsync(std::make_shared<PassTurnCommand>())));
    EXPECT_TRUE(Exit.IsRequested);
    EXPECT_EQ(MessageOf(Exit.Fatal), "odd");
}

// The service referees every move by the rules, and refuses, with its reason, one made on a game that this
// device holds otherwise than it does: the game goes on for the others, so this device reads it again, plays
// it from the first move, and goes on to the end, with no fatal error, whichever of its sends was refused.
TEST_F(SessionTest, AMoveThatTheServiceRefusesHasTheGameReadAgainAndPlayedOnToItsEnd) {
    Enter(GameModeType::Singleplayer, 2);
    const std::vector<std::function<Task<bool>()>> sends = {
        [&] { return Session().SubmitGameCommand(LegalMoves::AnyDueMove(State(), kMe), true); },
        [&] {
            return Session().SubmitGameCommandForCurrentPlayerAsync(LegalMoves::AnyDueMove(State(), kMe));
        },
    };
    for (const auto& send : sends) {
        ASSERT_TRUE(PlayUntil(
            [&] { return State().CurrentPlayer() == kMe && State().AfterUpdatesViewState == MakeMove; }));
        // Noted before the refused send, to tell a new fetch and a full replay from what had
        // happened already.
        const int fetches = Service.Fetches, processed = Processed();
        Service.SendFailure = std::make_exception_ptr(
            Plexor::Values::Lobby::PlexorException("Seat Player1 has spent its part of the game"));
        EXPECT_FALSE(Await(send()));
        // Lifted before the frames run on, as the computer player's moves go through the same
        // service and would be refused too.
        Service.SendFailure = nullptr;
        // The fetch shows that the game was read again, and the processed number that the replay
        // has come at least as far as before the refusal.
        ASSERT_TRUE(RunUntil([&] { return Service.Fetches > fetches && Processed() >= processed; }));
        EXPECT_FALSE(Exit.IsRequested);
        EXPECT_EQ(Exit.Fatal, nullptr);
    }
    ASSERT_TRUE(PlayUntil([&] { return State().IsGameOver; }));
    EXPECT_FALSE(Game->Resolve<GameViewManager>().HasShownViewState(FatalError));
    EXPECT_FALSE(Exit.IsRequested);
}

// The opening's moves and the forced ones are offered again while they are refused: a conflict is routine and
// waits for that, while a sender that the lobby does not know ends the game however the move was sent.
TEST_F(SessionTest, AMoveForAnUnknownUserIsFatalHoweverItIsSentAndAConflictOnlyRefused) {
    Enter(GameModeType::PassAndPlay, 2);
    LogCapture log;
    Service.SendFailure = std::make_exception_ptr(ConflictingGameEventIdException());
    EXPECT_FALSE(Await(Session().SubmitNonOrderedGameCommandAsync(std::make_shared<PassTurnCommand>())));
    EXPECT_FALSE(Exit.IsRequested);

    const std::vector<std::function<Task<bool>()>> sends = {
        [&] { return Session().SubmitNonOrderedGameCommandAsync(std::make_shared<PassTurnCommand>()); },
        [&] { return Session().SubmitGameCommand(std::make_shared<PassTurnCommand>()); },
    };
    for (const auto& send : sends) {
        // The new game has to start without the failure left from the round before. The exit flag
        // also outlives the container, so it is cleared below before the send under test.
        Service.SendFailure = nullptr;
        ASSERT_NO_FATAL_FAILURE(Enter(GameModeType::PassAndPlay, 2));
        Exit.IsRequested = false;
        Service.SendFailure = std::make_exception_ptr(UserNotFoundInLobbyException());
        EXPECT_FALSE(Await(send()));
        EXPECT_TRUE(Exit.IsRequested);
    }
    EXPECT_THAT(log.Errors,
                testing::Contains(testing::AllOf(testing::StartsWith("UserNotFoundInLobbyException: ["),
                                                 testing::HasSubstr("PassTurnCommand"))));
}

TEST_F(SessionTest, AComputerMoveThatFailedToGoOutIsSentAgain) {
    Enter(GameModeType::Singleplayer, 2);
    ASSERT_TRUE(PlayUntil([&] { return IsComputersMove(); }));
    const int sends = Service.Sends, processed = Processed();
    Service.SendFailure = std::make_exception_ptr(OperationCancelledException());
    // Two more sends while the failure lasts: the first that failed and one that tried again.
    ASSERT_TRUE(RunUntil([&] { return Service.Sends == sends + 2; }));
    Service.SendFailure = nullptr;
    EXPECT_TRUE(RunUntil([&] { return Processed() > processed; }));
}

TEST_F(SessionTest, TheGameGoesOnAfterARefusedEventAndAfterAResumeBetweenTwoDraws) {
    Enter(GameModeType::Singleplayer, 2);
    const auto isBetweenDraws = [&] { return IsComputersMove() && State().NumCardsDrawnThisTurn == 1; };
    ASSERT_TRUE(PlayUntil(isBetweenDraws));
    const int processed = Processed();
    // Goes straight to the service, past the session, as an event of this seat during the
    // computer's turn. Its number has to be the next free one, so the computer's second draw must
    // not have been stored yet.
    Service.SendGameCommandAsync(
        {Lobby->GameId, "other", {}, std::make_shared<DrawDestinationTicketsCommand>(kMe), processed + 1});
    LogCapture log;
    // The refused event still uses up its number. If 20 was processed last, 21 is the refused one
    // and 22 the computer's second card.
    ASSERT_TRUE(RunUntil([&] { return Processed() == processed + 2; }));
    EXPECT_THAT(std::string(Service.Stored.at(processed + 2).GameCommand->Name()),
                testing::StartsWith("DrawTrainCard"));
    EXPECT_THAT(log.Warnings, testing::Each(testing::Not(testing::HasSubstr("any legal move"))));
    EXPECT_NE(Game->Resolve<GameViewManager>().CurrentViewState(), Error);
}

TEST_F(SessionTest, ASeatReplacedByTheComputerIsPlayedAfterTheReplay) {
    Enter(GameModeType::PassAndPlay, 2);
    while (State().AfterUpdatesViewState != MakeMove || State().CurrentPlayer() == kMe) {
        OthersPlay(1);
        // OthersPlay announces nothing, so the session has to be told to fetch.
        Session().Refresh();
        ASSERT_TRUE(CatchesUp());
    }
    const int processed = Processed();
    const auto replaced = std::make_shared<LobbyData>(*Lobby);
    LobbyUserData& seat = *replaced->GetPlayerData(PlayerIdType::Player2);
    // The seat keeps its user id and place, and only becomes a computer player's.
    seat = LobbyUserData::CreateAI(seat.UserId, "Computer", AIPlayerType::Easy, {}, PlayerIdType::Player2);
    Lobbies().OnLobbyDataUpdated(replaced);
    // Nothing else makes moves here, so a further event can only be the computer's for the
    // replaced seat.
    EXPECT_TRUE(RunUntil([&] { return Processed() > processed; }));
}

// The computer players' moves go out from the device that the lobby names as their runner, its owner's:
// another device at the table sends none and plays them as the owner's device sends them, until the lobby
// hands it the ownership.
TEST_F(SessionTest, OnlyTheLobbysOwnerSendsTheComputerPlayersMovesAndTheOthersPlayThemAsTheyCome) {
    // No count of events equals -1, so in that round the ownership stays away; in the other it
    // comes back once 40 events are stored.
    for (const int handedOverAt : {-1, 40}) {
        SCOPED_TRACE(handedOverAt);
        Enter(GameModeType::Singleplayer, 3);
        const auto ownedBy = [&](const std::string& ownerId) {
            const auto lobby = std::make_shared<LobbyData>(*State().LobbyData);
            lobby->LobbyOwnerId = ownerId;
            Lobbies().OnLobbyDataUpdated(lobby);
            ASSERT_TRUE(RunUntil([&] { return State().LobbyData->LobbyOwnerId == ownerId; }));
        };
        const std::string me = Lobby->LobbyOwnerId;
        ownedBy("owner");
        // Computer moves sent while this device still owned the lobby, or in the round before,
        // must not count.
        Service.SendsForAnother = 0;
        int ownersMoves = 0, idleFrames = 0;
        AIManager& ai = Game->Resolve<AIManager>();
        const bool isOver = RunUntil([&] {
            if (State().IsGameOver)
                return true;
            // Waits until all that is stored has been played, since the moves below are chosen on
            // this state and numbered by the count of stored events.
            if (Processed() < Session().GetLastReceivedEventId() || Processed() < Count(Service.Stored) - 1)
                return false;
            if (Count(Service.Stored) == handedOverAt && State().LobbyData->LobbyOwnerId != me) {
                EXPECT_EQ(Service.SendsForAnother, 0);
                ownedBy(me);
                return false;
            }
            const DateTime now = State().UtcNowWithServerOffset();
            const auto move = ChooseRandomMove(State(), Chance, now);
            if (SeatOfCommand(*move, State()) == kMe)
                Session().SubmitGameCommand(move);
            else if (State().LobbyData->LobbyOwnerId != me && !ai.IsThinking() && ++idleFrames > 2) {
                // The owner's device sends the computer players' move, once this one has had the time
                // to send its own choice.
                idleFrames = 0;
                // Stored and pushed directly instead of sent, so SendsForAnother keeps counting
                // this device's own sends alone.
                Service.Stored.push_back({Lobby->GameId, "owner", now, move, Count(Service.Stored)});
                Service.Push(Count(Service.Stored) - 1);
                ++ownersMoves;
            }
            return false;
        });
        ASSERT_TRUE(isOver);
        EXPECT_EQ(State().ErrorDescription, "");
        // Shows that the owner's moves really came this way, without which a count of zero sends
        // would prove little.
        EXPECT_GT(ownersMoves, 10);
        if (handedOverAt < 0)
            EXPECT_EQ(Service.SendsForAnother, 0);
        else
            EXPECT_GT(Service.SendsForAnother, 0);
        // The session goes before the events are cleared, and the next round then counts its
        // events from 0 again.
        Game.reset();
        Service.Stored.clear();
    }
}

TEST_F(SessionTest, TheGameCanBeLeftWhileTheComputerThinks) {
    Enter(GameModeType::Singleplayer, 2);
    ASSERT_TRUE(PlayUntil([&] { return IsComputersMove(); }));
    // Sets the computer player thinking, so that the container is destroyed with that work under
    // way; none of it may be left pending afterwards.
    Game->Resolve<AIManager>().UpdateAI();
    Game.reset();
    EXPECT_FALSE(PendingWork::Exists());
}

} // namespace
} // namespace Corvanta
