#include "server/leaderboards/GameResults.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/GameSpeed.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/leaderboards/ResultMode.h"
#include "server/http/QuietLog.h"
#include "server/multiplayer/GameReplay.h"
#include "server/multiplayer/Referee.h"

#include <set>

namespace Corvanta::Server {
namespace {

constexpr size_t kMaxGameIdLength = 128;
constexpr int kMaxSeats = 5;

[[noreturn]] void Invalid(std::string message) {
    FailWith(LeaderboardErrorCode::InvalidResultSubmission, std::move(message));
}

/// A seat of a lobby's game, named as the result names it: by whoever held it first.
struct Seat {
    std::string Original;
    CorvantaBotRanking Kind; ///< HumanPlayer, ResignedHumanPlayer, or Easy for any computer player.
    PlayerIdType Number = PlayerIdType::Uninitialised;
};

/// `userData` is a lobby's seat records by user id, in the lobby's order.
std::vector<Seat> SeatsOf(const auto& userData) {
    std::vector<Seat> seats;
    for (const auto& [userId, data] : userData) {
        const auto* record = data.if_object();
        const auto* number = record ? record->if_contains("PlayerIdType") : nullptr;
        // Spectators, and members yet to sit down, have no seat.
        if (!number || !number->is_number() || number->template to_number<double>() < 1 ||
            number->template to_number<double>() > kMaxSeats)
            continue;
        const auto* replaced = record->if_contains("ReplacedUserId");
        const std::string original =
            replaced && replaced->is_string() ? std::string(replaced->get_string()) : "";
        const auto seat = PlayerIdType(int(number->template to_number<double>()));
        if (!IsComputerId(userId))
            seats.push_back({std::string(userId), CorvantaBotRanking::HumanPlayer, seat});
        else if (!original.empty())
            seats.push_back({original, CorvantaBotRanking::ResignedHumanPlayer, seat});
        else
            seats.push_back({std::string(userId), CorvantaBotRanking::Easy, seat});
    }
    return seats;
}

std::vector<Seat> SeatsOf(const Lobby& lobby) {
    return SeatsOf(lobby.Info.UserData);
}

/// A live game is over once one of its players has marked it finished. A long-distance game never is: its
/// players give up their seats on the way out, so its result comes while the table is still in play.
bool IsOver(LobbyState state, const Json::Value& setup) {
    if (state == LobbyState::GameFinished)
        return true;
    const auto* members = setup.if_object();
    const auto* timer = members ? members->if_contains("TimerMode") : nullptr;
    return state == LobbyState::GameInProgress && timer && timer->is_int64() &&
           GameSpeedExtensions::IsAsync(static_cast<GameSpeed>(timer->get_int64()));
}

/// The game mode that the lobby's results must name, as the devices give it; `Unknown` for a lobby whose
/// record the game could not read, which no result names.
CorvantaGameMode ModeOf(const LobbyInfo& info) {
    try {
        return ResultModeOf(LobbyData::FromLobbyInfo(info));
    } catch (const Json::Exception&) {
        return CorvantaGameMode::Unknown;
    }
}

/// What a result needs of its lobby, taken from the stored record.
struct Table {
    bool IsOver = false;
    std::vector<Seat> Seats;
    CorvantaGameMode Mode = CorvantaGameMode::Unknown;
};

/// None for a record that is not a lobby's, as `LobbyStore::Find` gives none.
std::optional<Table> TableOf(const Json::Value& record) {
    static const Json::Value kNone;
    try {
        const auto* info = record.as_object().if_contains("Info");
        const auto* members = info ? info->if_object() : nullptr;
        if (!members)
            return std::nullopt;
        const auto member = [&](std::string_view name) -> const Json::Value& {
            const auto* found = members->if_contains(name);
            return found ? *found : kNone;
        };
        const Json::Value& state = member("LobbyState");
        const auto* userData = member("UserData").if_object();
        const LobbyState lobbyState = state.is_null() ? LobbyState{} : Json::FromValue<LobbyState>(state);
        return Table{IsOver(lobbyState, member("LobbyData")),
                     userData ? SeatsOf(*userData) : std::vector<Seat>(),
                     ModeOf(Json::FromValue<LobbyInfo>(*info))};
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

const Seat* FindSeat(const std::vector<Seat>& seats, const std::string& id) {
    return FindIf(seats, [&](const Seat& seat) { return seat.Original == id; });
}

bool IsPlayerOf(const std::vector<Seat>& seats, const std::string& caller) {
    const Seat* seat = FindSeat(seats, caller);
    return seat && seat->Kind != CorvantaBotRanking::Easy;
}

void CheckScores(const PlayerSubmitsScoreToQvtArgs& args) {
    if (args.GameId.empty() || args.GameId.size() > kMaxGameIdLength)
        Invalid("A result needs the game's id");
    if (args.Scores.empty() || Count(args.Scores) > kMaxSeats)
        Invalid("A result needs a score for each seat");
    std::set<std::string> ids;
    for (const auto& score : args.Scores)
        if (score.VellowayId.empty() || !ids.insert(score.VellowayId).second)
            Invalid("A result names each seat once");
}

/// The scores must name exactly the lobby's seats, each as what it is.
void CheckAgainstSeats(const PlayerSubmitsScoreToQvtArgs& args, const std::vector<Seat>& seats) {
    if (args.Scores.size() != seats.size())
        Invalid("A result needs a score for each seat of the game");
    for (const auto& score : args.Scores) {
        const Seat* seat = FindSeat(seats, score.VellowayId);
        const bool isKnown =
            seat && (seat->Kind == CorvantaBotRanking::Easy ? IsComputerSeat(score.BotRanking)
                                                            : score.BotRanking == seat->Kind);
        if (!isKnown)
            Invalid("A result names somebody who was not at the table");
    }
}

/// The place of each of the result's scores, once they are those that the game's stored moves give.
std::vector<int> CheckAgainstMoves(const PlayerSubmitsScoreToQvtArgs& args, const std::vector<Seat>& seats,
                                   LobbyStore& lobbies) {
    const auto final = FinalSeatsOf(lobbies, args.GameId);
    if (!final) {
        QuietLog::Error("A result was sent of a game that its stored moves have not ended, and is refused");
        Invalid("The game's moves have not ended it");
    }
    std::vector<int> places;
    for (const auto& score : args.Scores) {
        const PlayerIdType number = FindSeat(seats, score.VellowayId)->Number;
        const FinalSeat* seat = FindIf(*final, [&](const FinalSeat& each) { return each.Seat == number; });
        if (!seat || seat->Score != score.Score) {
            QuietLog::Error("A result that differs from what the game's moves give is refused");
            Invalid("The result is not what the game's moves give");
        }
        places.push_back(seat->Place);
    }
    return places;
}

/// The place of each of a single-player result's scores, once they are those that the moves sent with it
/// give: the player's own, as the one person at the table, and each computer player's by its id. `play`
/// becomes the digest of the moves' play.
std::vector<int> CheckAgainstSentMoves(const PlayerSubmitsScoreToQvtArgs& args, std::string& play) {
    if (!args.GameEvents || args.GameEvents->empty()) {
        QuietLog::Error("A single-player game's result was sent without its moves, and is refused");
        Invalid("A single-player game's result is sent with its moves");
    }
    SentGame game;
    try {
        game = ReplaySentGame(*args.GameEvents);
    } catch (const std::invalid_argument& refusal) {
        QuietLog::Error(
            "A single-player game's result came with moves that the rules refuse, and is refused");
        Invalid(refusal.what());
    }
    const LobbyData& lobby = *game.Lobby;
    const auto seated = Filter(lobby.UserData.Values(), [](const LobbyUserData& member) {
        return member.PlayerIdType >= PlayerIdType::Player1 && member.PlayerIdType <= PlayerIdType::Player5;
    });
    const bool isSinglePlayer = lobby.GameId == args.GameId &&
                                lobby.LobbyRoomData.GameMode == GameModeType::Singleplayer &&
                                std::ranges::count_if(seated, &LobbyUserData::IsHuman) == 1;
    if (!isSinglePlayer || seated.size() != args.Scores.size()) {
        QuietLog::Error("A single-player game's result came with the moves of another game, and is refused");
        Invalid("The moves are not this single-player game's");
    }
    std::vector<int> places;
    for (const auto& score : args.Scores) {
        const bool isPlayer = score.BotRanking == CorvantaBotRanking::HumanPlayer;
        const LobbyUserData* member = FindIf(seated, [&](const LobbyUserData& each) {
            return isPlayer ? each.IsHuman() : each.IsAI() && each.UserId == score.VellowayId;
        });
        const FinalSeat* seat =
            member
                ? FindIf(game.Seats, [&](const FinalSeat& each) { return each.Seat == member->PlayerIdType; })
                : nullptr;
        if (!seat || seat->Score != score.Score) {
            QuietLog::Error("A single-player result that differs from what its moves give is refused");
            Invalid("The result is not what the game's moves give");
        }
        places.push_back(seat->Place);
    }
    play = std::move(game.Digest);
    return places;
}

/// Without the reply's length, which is no part of the result, and without the moves, which gave it.
Json::Value ResultOf(PlayerSubmitsScoreToQvtArgs args) {
    args.LeaderboardResultLimit.reset();
    args.GameEvents.reset();
    return Json::ToValue(args);
}

/// Whether a later result says what the first did, the reply's length and the moves aside, in whatever
/// order it names the seats: compared as read, since writing the later one out as the first is stored
/// cost more than the rest of its answer.
bool IsSameResult(const PlayerSubmitsScoreToQvtArgs& first, const PlayerSubmitsScoreToQvtArgs& later) {
    // A member added to a result or to its scores is compared here too.
    using namespace boost::describe;
    static_assert(boost::mp11::mp_size<describe_members<PlayerSubmitsScoreToQvtArgs, mod_any_access>>() == 5);
    static_assert(
        boost::mp11::mp_size<describe_members<CorvantaPlayerResult, mod_any_access | mod_inherited>>() == 3);
    // An erased account's id is blanked in the counted result, which the others' devices still name.
    const auto isSameSeat = [](const CorvantaPlayerResult& counted, const CorvantaPlayerResult& other) {
        return (counted.VellowayId == other.VellowayId || counted.VellowayId.empty()) &&
               counted.Score == other.Score && counted.BotRanking == other.BotRanking;
    };
    return first.GameId == later.GameId && first.GameMode == later.GameMode &&
           first.Scores.size() == later.Scores.size() &&
           std::ranges::all_of(later.Scores, [&](const CorvantaPlayerResult& seat) {
               return std::ranges::any_of(first.Scores,
                                          [&](const auto& each) { return isSameSeat(each, seat); });
           });
}

} // namespace

void FailWith(LeaderboardErrorCode code, std::string message) {
    const int status = [&] {
        switch (code) {
        case LeaderboardErrorCode::LeaderboardNotFound:
        case LeaderboardErrorCode::UserNotFound: return 404;
        case LeaderboardErrorCode::SeasonEnded: return 409;
        case LeaderboardErrorCode::DatabaseAccessError:
        case LeaderboardErrorCode::FeatureDisabled:
        case LeaderboardErrorCode::HoFDisabled: return 503;
        case LeaderboardErrorCode::InternalServerError:
        case LeaderboardErrorCode::Unknown: return 500;
        default: return 400;
        }
    }();
    throw LeaderboardFailure(status, code, std::move(message));
}

std::string GameResults::BoardOf(CorvantaGameMode mode) {
    switch (mode) {
    case CorvantaGameMode::SinglePlayer: return Boards::Singleplayer;
    case CorvantaGameMode::PlayWithFriends:
    case CorvantaGameMode::LimitedTimeAsync:
    case CorvantaGameMode::OnlineMultiplayer: return Boards::Multiplayer;
    default: Invalid("Games of this mode do not count");
    }
}

void GameResults::CheckSinglePlayer(const std::string& caller, const PlayerSubmitsScoreToQvtArgs& args) {
    for (const auto& score : args.Scores) {
        const bool isCaller =
            score.VellowayId == caller && score.BotRanking == CorvantaBotRanking::HumanPlayer;
        if (!isCaller && !IsComputerSeat(score.BotRanking))
            Invalid("A single-player game has its player and computer players");
    }
    if (!Contains(Transform(args.Scores, &CorvantaPlayerResult::VellowayId), caller))
        Invalid("A single-player game's result comes from its player");
}

std::vector<CountedChange> GameResults::Submit(const std::string& caller,
                                               const PlayerSubmitsScoreToQvtArgs& args) {
    const std::string board = BoardOf(args.GameMode);
    CheckScores(args);
    // The game's result is counted once, whichever server each of its players sent it to.
    m_Lobbies.Lock(args.GameId);
    const auto record = m_Lobbies.FindRecord(args.GameId);
    auto lobby = record ? TableOf(*record) : std::nullopt;
    const bool isSinglePlayer = args.GameMode == CorvantaGameMode::SinglePlayer;
    std::vector<Seat> seats;
    if (isSinglePlayer) {
        if (lobby)
            Invalid("This is not a single-player game");
        CheckSinglePlayer(caller, args);
    } else {
        if (!lobby || !lobby->IsOver)
            Invalid("Only a finished game counts");
        // Before the first result is kept: one that names another mode would fix the game, and the true
        // one would then be refused as another result.
        if (args.GameMode != lobby->Mode)
            Invalid("A result names the game mode of its lobby");
        seats = std::move(lobby->Seats);
        // Only those still at the table send its result.
        const Seat* mine = FindSeat(seats, caller);
        if (!mine || mine->Kind != CorvantaBotRanking::HumanPlayer)
            Invalid("Only a player of the game may send its result");
    }

    const auto game = m_Store.Game(args.GameId);
    if (game && game->Result) {
        const auto first = Json::FromValue<PlayerSubmitsScoreToQvtArgs>(*game->Result);
        if (isSinglePlayer &&
            !FindIf(first.Scores, [&](const auto& score) { return score.VellowayId == caller; }))
            Invalid("Only a player of the game may send its result");
        // A retry of the counted result hears what the first sending did; any other result is wrong.
        if (!IsSameResult(first, args)) {
            QuietLog::Error("A later result of a game differs from the one counted, and is refused");
            Invalid("The game has counted another result");
        }
        return ChangesOf(first, m_Store.CountedOf(args.GameId));
    }
    if (!isSinglePlayer)
        CheckAgainstSeats(args, seats);
    if (game && game->Board != board)
        Invalid("This game counts on another board");
    // The places are the rules', tie-breaks and all.
    std::string play;
    const auto places =
        isSinglePlayer ? CheckAgainstSentMoves(args, play) : CheckAgainstMoves(args, seats, m_Lobbies);
    // A device may send one won game again and again, each time under a new id: its play counts once.
    if (isSinglePlayer && m_Store.GameOfPlay(play)) {
        QuietLog::Error("A single-player game's moves were those of a game already counted, and are refused");
        Invalid("These moves have counted already, as another game");
    }

    auto counted = m_Store.CountedOf(args.GameId);
    std::vector<Counting> counting;
    for (size_t index = 0; index < args.Scores.size(); ++index) {
        const auto& score = args.Scores[index];
        // A seat that was given up counts only through its player's resignation: who held it before the
        // computer player is what the table says, and any member may say it.
        if (score.BotRanking != CorvantaBotRanking::HumanPlayer || counted.contains(score.VellowayId))
            continue;
        counting.push_back({score.VellowayId, places[index]});
    }
    const auto existing = m_Accounts.Existing(Transform(counting, &Counting::Account));
    if (existing.size() != counting.size())
        Invalid("A result names somebody who has no account");
    const DateTime now = Clock::UtcNow();
    for (CountedChange& change : Apply(args.GameId, board, counting, Count(args.Scores), now)) {
        std::string account = change.Change.VellowayId;
        counted.insert_or_assign(std::move(account), std::move(change));
    }
    m_Store.SaveGame(args.GameId, {board, std::make_shared<const Json::Value>(ResultOf(args))}, counted);
    if (isSinglePlayer)
        m_Store.SavePlay(play, args.GameId);
    return ChangesOf(args, std::move(counted));
}

std::optional<LeaderboardChange> GameResults::Resign(const std::string& caller,
                                                     const PlayerSubmitsScoreToQvtArgs& args) {
    const std::string board = BoardOf(args.GameMode);
    if (args.GameId.empty() || args.GameId.size() > kMaxGameIdLength)
        Invalid("A resignation needs the game's id");
    m_Lobbies.Lock(args.GameId);
    const auto lobby = m_Lobbies.Find(args.GameId);
    const bool isSinglePlayer = args.GameMode == CorvantaGameMode::SinglePlayer;
    int seats = 0;
    if (lobby) {
        const auto lobbySeats = SeatsOf(*lobby);
        if (isSinglePlayer || !IsPlayerOf(lobbySeats, caller))
            Invalid("Only a player of the game may resign from it");
        if (lobby->IsWaiting())
            return std::nullopt;
        if (args.GameMode != ModeOf(lobby->Info))
            Invalid("A resignation names the game mode of its lobby");
        seats = Count(lobbySeats);
    } else {
        if (!isSinglePlayer)
            Invalid("There is no such game");
        CheckScores(args);
        CheckSinglePlayer(caller, args);
        seats = Count(args.Scores);
    }

    if (auto counted = m_Store.Counted(args.GameId, caller))
        return counted->Change;
    const auto game = m_Store.Game(args.GameId);
    if ((game && game->Result) || (lobby && lobby->Info.LobbyState == LobbyState::GameFinished))
        return std::nullopt;
    if (game && game->Board != board)
        Invalid("This game counts on another board");
    m_Store.SaveGame(args.GameId, {board, nullptr});
    return Apply(args.GameId, board, {{caller, seats}}, seats, Clock::UtcNow()).front().Change;
}

std::vector<CountedChange> GameResults::Apply(const std::string& gameId, const std::string& board,
                                              const std::vector<Counting>& counting, int seats,
                                              DateTime now) {
    const int season = m_Calendar.SeasonAt(now);
    // Each account's row is read and written again: another game of the same account, on another server,
    // waits for this one. In the same order each time, so that two games seldom hold one each.
    auto accounts = Transform(counting, &Counting::Account);
    std::ranges::sort(accounts);
    for (const std::string& account : accounts)
        m_Accounts.Lock(account);
    const int rowsBefore = m_Store.RowCount(board, season);
    const bool counts = seats > 1;
    const auto before = m_Store.RowsOf(board, season, accounts);
    auto totalsBefore = counts ? m_Store.TotalsOf(board, accounts) : std::map<std::string, BoardTotals>();

    std::vector<LeaderboardChange> changes;
    std::vector<BoardRow> rows;
    std::map<std::string, BoardTotals> totalsAfter;
    for (const auto& [account, place] : counting) {
        const auto found = before.find(account);
        const bool hadRow = found != before.end();
        LeaderboardChange& change = changes.emplace_back(
            LeaderboardChange{.VellowayId = account,
                              .LeaderboardInfo = LeaderboardInfo{board, season, now},
                              .PreviousPosition = hadRow ? found->second.Position : rowsBefore + 1});
        BoardRow row = hadRow ? found->second : BoardRow{.Account = account, .Rank = Standing().Rank};
        const bool didWin = counts && place == 1;
        const Standing after = counts
                                   ? AfterGame({row.Stars, row.Rank, row.Grace}, StarsForPlace(place, seats))
                                   : Standing{row.Stars, row.Rank, row.Grace};

        change.StartingScore = row.Stars;
        change.ScoreChange = after.Stars - row.Stars;
        change.StartingTieBreaker = row.Wins;
        change.TieBreakerChange = didWin;
        change.PreviousRank = row.Rank;
        change.UpdatedRank = after.Rank;
        change.RemainingGracePeriod = after.Grace;
        change.DidWin = didWin;

        if (counts) {
            if (after.Stars != row.Stars || !hadRow)
                row.Changed = now.Ticks;
            row.Stars = after.Stars;
            row.Rank = after.Rank;
            row.Grace = after.Grace;
            row.Games += 1;
            row.Wins += didWin;
            rows.push_back(row);

            BoardTotals& totals = totalsBefore[account];
            totals.Games += 1;
            totals.Wins += didWin;
            totals.Streak = didWin ? totals.Streak + 1 : 0;
            totals.LongestStreak = std::max(totals.LongestStreak, totals.Streak);
            totals.HighestRank = std::max(totals.HighestRank, RankIndex(after.Rank));
            totals.MostStars = std::max(totals.MostStars, after.Stars);
            totalsAfter.emplace(account, totals);
        }
        change.GamesPlayed = row.Games;
    }
    m_Store.SaveRows(board, season, rows);
    m_Store.SaveTotals(board, totalsAfter);
    // Every row is written by now, so the board's order gives where each stands after the game.
    std::vector<CountedChange> counted;
    for (auto& change : changes) {
        change.UpdatedPosition =
            m_Store.PositionOf(board, season, change.VellowayId).value_or(change.PreviousPosition);
        std::string written = Json::Write(change, kWire);
        counted.push_back({std::move(change), now, std::move(written)});
    }
    m_Store.SaveCounted(gameId, counted);
    return counted;
}

std::vector<CountedChange> GameResults::ChangesOf(const PlayerSubmitsScoreToQvtArgs& result,
                                                  std::map<std::string, CountedChange> counted) {
    std::vector<CountedChange> changes;
    changes.reserve(counted.size());
    for (const auto& score : result.Scores)
        if (IsAccountSeat(score.BotRanking))
            if (const auto found = counted.find(score.VellowayId); found != counted.end())
                changes.push_back(std::move(found->second));
    return changes;
}

} // namespace Corvanta::Server
