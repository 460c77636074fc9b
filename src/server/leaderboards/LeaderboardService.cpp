/*
 * Answers the leaderboard requests under one root path. The constructor registers the reads and
 * the submissions through `Add`, which wraps each handler in the same steps: parse the body, lock
 * a submission's game, find and lock the caller, let the store catch up with the season, then turn
 * exceptions into replies. Reads take rows from the store and join display names to them, partly
 * from a cache in memory. Submissions go through `GameResults` and answer with the board's top
 * rows, whose JSON is kept for each board and reused while the season, the limit and two version
 * counters stand still.
 */
#include "server/leaderboards/LeaderboardService.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "server/http/QuietLog.h"
#include "server/hub/HubReplies.h"

namespace Corvanta::Server {
namespace {

namespace Args = VLW::Leaderboard::Client::Request;

constexpr const char* kRoot = "/leaderboards/";
// `kMaxRows` bounds three things: the rows of a read, the top rows of a submission's reply, and
// the game ids that one GameInfo request may name.
constexpr int kMaxRows = 100, kDefaultResultLimit = 10;
constexpr size_t kNamesKept = 4096;
/// About as long as a time in a reply, with its quotes, for the room that a reply is given.
constexpr size_t kTimeLength = 40;

// Sets only the body, so a reply made here keeps the default status of `Response`, even when the
// record is a failure; the device can tell the two apart only by what the body says.
template <typename Record>
Response Ok(const Record& record) {
    return {.Body = Json::Write(record, kWire)};
}

/// The devices send numbers as numbers: a text that holds one is refused, as any other wrong type is.
template <typename Record>
Record ArgsOf(const Json::Value& body) {
    return Json::FromValue<Record>(body, {.NumbersFromTexts = false});
}

/// The top rows that a submission's reply holds: 10 unless asked, and 100 at the most.
int ResultLimitOf(std::optional<int> limit) {
    // A limit out of range is moved to the nearest end instead of refused: -5 gives 0, and so an
    // empty top, and 250 gives 100.
    return std::clamp(limit.value_or(kDefaultResultLimit), 0, kMaxRows);
}

} // namespace

// `m_Results` copies `m_Calendar` as it is built, so the class must declare the calendar first:
// members are built in the order of their declaration, whatever the order of this list.
LeaderboardService::LeaderboardService(Router& router, Database& database, HubTokens& tokens,
                                       const LeaderboardSettings& settings)
    : m_Router(router),
      m_Database(database),
      m_Tokens(tokens),
      m_Settings(settings),
      m_Calendar{settings.SeasonStart, settings.SeasonDays},
      m_Accounts(database),
      m_Lobbies(database),
      m_Store(database),
      m_Results(m_Store, m_Lobbies, m_Accounts, m_Calendar) {
    AddReads();
    AddSubmissions();
    // Takes the paths under the root that no endpoint was added for. It runs outside the wrapper
    // of `Add`, so it reads no body and asks for no token.
    router.AddFallback(kRoot, [](const Request&) {
        return Ok(LeaderboardFailure(404, LeaderboardErrorCode::Unknown, "Not offered by this server")
                      .ToResponse());
    });
}

// The answer to a failing database. It leaves out the cause, which `Add` logs before it calls
// this.
Response LeaderboardService::Unstored() {
    return Ok(LeaderboardFailure(503, LeaderboardErrorCode::DatabaseAccessError,
                                 "The server cannot store anything just now")
                  .ToResponse());
}

// A handler added here can rely on a body that is an object, and on a caller whose account exists
// and is locked. The token is asked for even where the handler ignores the caller, so the
// public-looking reads need one too.
void LeaderboardService::Add(const std::string& endpoint, Function function) {
    // A result's game is locked before its caller's account, and its other accounts after: in that order
    // two players' results of one game never wait for each other's lock, on whichever servers.
    const bool locksGame = endpoint.starts_with("Submit") || endpoint == "ResignGameQvt";
    // The handler keeps `this`, so the service must stay where it is, and live for as long as the
    // router may call it.
    m_Router.Add("POST", kRoot + endpoint,
                 [this, function = std::move(function), locksGame](const Request& request) {
                     // Parsed outside the `try`: a body that is no JSON, or no object, leaves this
                     // function as an exception and is not answered as a leaderboard error.
                     const Json::Value body = Json::Parse(request.Body);
                     if (!body.is_object())
                         throw Refusal(Status::BadRequest, "The body must be a JSON object");
                     try {
                         if (m_Settings.Mode == LeaderboardsMode::Off)
                             throw LeaderboardException::FeatureDisabled();
                         // The id is taken from the raw body because the lock must come before
                         // `CallerOf`, and so before the handler reads its arguments. A missing
                         // id, or one that is not a string, takes no lock here and is left for the
                         // handler to refuse.
                         if (const auto* game = body.get_object().if_contains("GameId");
                             locksGame && game && game->is_string())
                             m_Lobbies.Lock(std::string(game->get_string()));
                         const std::string caller = CallerOf(body.get_object());
                         // Comes before the handler, so that the first request of a new season
                         // reads and counts on a store that has already been told of it.
                         m_Store.CatchUp(CurrentSeason());
                         return function(body, caller);
                     } catch (const LeaderboardFailure& failure) {
                         // `FeatureDisabled`, `HoFDisabled` and whatever `FailWith` throws end
                         // here, since `LeaderboardFailure` is another name for
                         // `LeaderboardException`. The catch for `std::exception` has to stay
                         // last, or it would take the more particular ones first.
                         return Ok(failure.ToResponse());
                     } catch (const HubFailure& failure) {
                         return HubReplies::Failed(failure.Code, failure.what());
                     } catch (const Json::Exception&) {
                         return Ok(LeaderboardFailure(400, LeaderboardErrorCode::Unknown,
                                                      "The arguments cannot be read")
                                       .ToResponse());
                     } catch (const Refusal&) {
                         // Passed on with the status it was made with, instead of being answered
                         // as a leaderboard error.
                         throw;
                     } catch (const DatabaseException& error) {
                         QuietLog::Error(fmt::format("{0} failed: {1}", request.Path, error.what()));
                         return Unstored();
                     } catch (const std::exception& error) {
                         // Only the path is logged: bodies hold tokens.
                         QuietLog::Error(fmt::format("{0} failed: {1}", request.Path, error.what()));
                         return Ok(LeaderboardFailure(500, LeaderboardErrorCode::InternalServerError,
                                                      "The server could not do this")
                                       .ToResponse());
                     }
                 });
}

// A token that is absent, empty or not a string is reported as missing. One that belongs to no
// account, and one whose account is gone, both give the same invalid-token answer.
std::string LeaderboardService::CallerOf(const Json::Object& body) {
    const Json::Value* member = body.if_contains("Token");
    const auto* token = member ? member->if_string() : nullptr;
    if (!token || token->empty())
        throw HubFailure(HubErrorType::MissingToken, "Missing token");
    const auto account = m_Tokens.AccountOf(*token);
    // Locked before `Exists` is asked, so that the answer still holds for the rest of the request
    // against others that take the same lock.
    if (account)
        m_Accounts.Lock(*account);
    if (!account || !m_Accounts.Exists(*account))
        throw HubFailure(HubErrorType::InvalidToken, "Invalid token");
    return *account;
}

// Worked out from the clock at each call and never kept, so a running server passes into the next
// season without a restart.
int LeaderboardService::CurrentSeason() const {
    return m_Calendar.SeasonAt(Clock::UtcNow());
}

// The Hall of Fame wins over a season named beside it, which is then not even checked. Otherwise
// no season means the current one; in season 3, the seasons 1 to 3 are taken, and 0 and 4 are
// refused.
int LeaderboardService::SeasonOf(std::optional<int> season, std::optional<bool> hallOfFame) {
    if (hallOfFame.value_or(false))
        return kHallOfFame;
    const int current = CurrentSeason();
    if (season && (*season < 1 || *season > current))
        FailWith(LeaderboardErrorCode::LeaderboardOutOfRange, "There is no such season yet");
    return season.value_or(current);
}

// The board is checked first, so an unknown board is reported as not found even when the Hall of
// Fame is off. That mode closes only the Hall of Fame; the season boards still answer.
void LeaderboardService::CheckBoard(const std::string& board, std::optional<bool> hallOfFame) const {
    if (board != Boards::Singleplayer && board != Boards::Multiplayer)
        FailWith(LeaderboardErrorCode::LeaderboardNotFound, "There is no such board");
    if (hallOfFame.value_or(false) && m_Settings.Mode == LeaderboardsMode::HallOfFameOff)
        throw LeaderboardException::HoFDisabled();
}

LeaderboardResponseItem LeaderboardService::ItemOf(const BoardRow& row, int season,
                                                   const std::map<std::string, std::string>& names) {
    LeaderboardResponseItem item;
    item.Position = row.Position;
    item.VellowayId = row.Account;
    // An account without a display name keeps its row, with the name left at its default.
    if (const auto name = names.find(row.Account); name != names.end())
        item.DisplayName = name->second;
    item.Score = row.Stars;
    // A season's row shows the rank stored with it, which the game's rules move together with a
    // grace count. A Hall of Fame row's rank is worked out from its stars alone.
    item.Ranking = season == kHallOfFame ? RankFor(row.Stars).Name : row.Rank;
    item.GamesPlayed = row.AllGames;
    item.GamesWon = row.AllWins;
    item.GamesPlayedSinceReset = row.Games;
    item.TieBreakerValue = row.Wins;
    item.GamesWonSinceReset = row.Wins;
    return item;
}

LeaderboardResponse LeaderboardService::ResponseOf(const std::string& board, int season,
                                                   const std::vector<BoardRow>& rows) {
    LeaderboardResponse response;
    // `kHallOfFame` is a marker and no season's number, so a Hall of Fame reply names the current
    // season instead.
    response.LeaderboardInfo =
        LeaderboardInfo{board, season == kHallOfFame ? CurrentSeason() : season, Clock::UtcNow()};
    // All names are fetched in one call before the rows are turned into items, not one by one.
    const auto names = NamesOf(Transform(rows, &BoardRow::Account));
    for (const BoardRow& row : rows)
        response.Items.push_back(ItemOf(row, season, names));
    return response;
}

// Gives the names by account; an account without one is left out of the map. On a store of this
// server's own, only accounts not yet in `m_Names` are read from the database.
std::map<std::string, std::string> LeaderboardService::NamesOf(const std::vector<std::string>& accounts) {
    // Another server's change of a name is not heard of here.
    if (m_Database.Engine().IsShared())
        return m_Accounts.DisplayNames(accounts);
    std::map<std::string, std::string> names;
    std::vector<std::string> missing;
    for (const std::string& account : accounts)
        if (const auto kept = m_Names.find(account); kept == m_Names.end())
            missing.push_back(account);
        else if (kept->second)
            names.emplace(account, *kept->second);
    if (missing.empty())
        return names;
    // The names of those no longer shown go before there are too many.
    if (m_Names.size() + missing.size() > kNamesKept) {
        // Everything goes at once: with 4050 names kept and 60 missing, 4110 would pass 4096. The
        // names already found for this call were copied to `names`, so the answer loses none. The
        // version moves with each clearing, so that a written top is checked again.
        m_Names.clear();
        ++m_NamesVersion;
    }
    const auto read = m_Accounts.DisplayNames(missing);
    for (const std::string& account : missing) {
        const auto name = read.find(account);
        // That an account has no name is remembered too, as `nullopt`; otherwise it would count as
        // missing and be read again each time.
        m_Names.insert_or_assign(account, name == read.end() ? std::nullopt : std::optional(name->second));
    }
    // What was read may be a group's that is then undone.
    m_Database.AfterCommit([this](bool isDurable) {
        if (isDurable)
            return;
        // The cache cannot tell which names came from the undone group, so all are dropped. The
        // new version also stops `TopItems` from reusing, unchecked, a top written with them.
        m_Names.clear();
        ++m_NamesVersion;
    });
    names.insert(read.begin(), read.end());
    return names;
}

void LeaderboardService::AddReads() {
    Add("Leaderboard", [this](const Json::Value& body, const std::string&) {
        const auto args = ArgsOf<Args::PlayerRequestsLeaderboardOverviewArgs>(body);
        CheckBoard(args.LeaderboardId, args.HallOfFame);
        const int current = CurrentSeason();
        LeaderboardOverviewResponse overview;
        overview.LeaderboardId = args.LeaderboardId;
        // Both counts are the board's number of rows, for the current season or, if asked, the
        // Hall of Fame.
        overview.NumEntries = overview.NumPositions =
            m_Store.RowCount(args.LeaderboardId, SeasonOf(std::nullopt, args.HallOfFame));
        overview.WillReset = true;
        overview.SeasonEndDateTime = m_Calendar.EndOf(current);
        overview.NextResetDateTime = m_Calendar.ResetAfter(current);
        overview.Rankings = Ranks();
        // Made before the loop so that in season 1, which has none before it, the reply holds an
        // empty list instead of no list.
        overview.PreviousSeasons.emplace();
        for (int season = 1; season < current; ++season)
            overview.PreviousSeasons->push_back({season});
        overview.CurrentSeason = current;
        return Ok(overview);
    });

    Add("LeaderboardNearPlayer", [this](const Json::Value& body, const std::string& caller) {
        const auto args = ArgsOf<Args::PlayerRequestsLeaderboardNearArgs>(body);
        CheckBoard(args.LeaderboardId, args.HallOfFame);
        const int season = SeasonOf(args.Season, args.HallOfFame);
        std::vector<BoardRow> rows;
        // A caller without a row gets an empty list, not an error, unlike in
        // LeaderboardPlayerPosition.
        if (const auto mine = m_Store.Row(args.LeaderboardId, season, caller)) {
            const int limit = std::clamp(args.Limit, 1, kMaxRows);
            const int count = m_Store.RowCount(args.LeaderboardId, season);
            // The caller's row in the middle, moved down or up as far as the board's ends need.
            const int first = std::clamp(mine->Position - (limit - 1) / 2, 1, std::max(1, count - limit + 1));
            // `first` counts from 1 and `Rows` from 0. With a limit of 10 and 200 rows, position
            // 50 gives 46, so the rows 46 to 55; position 198 would give 194 but is held to 191,
            // so the last ten. On a board shorter than the limit, `std::max` keeps the upper bound
            // at 1, since `std::clamp` needs it no lower than the lower one.
            rows = m_Store.Rows(args.LeaderboardId, season, first - 1, limit);
        }
        return Ok(ResponseOf(args.LeaderboardId, season, rows));
    });

    Add("LeaderboardRange", [this](const Json::Value& body, const std::string&) {
        const auto args = ArgsOf<Args::PlayerRequestsLeaderboardRangeArgs>(body);
        CheckBoard(args.LeaderboardId, args.HallOfFame);
        // Out-of-range values are refused here, where LeaderboardNearPlayer moves them into range.
        if (args.Limit < 0 || args.Limit > kMaxRows)
            FailWith(LeaderboardErrorCode::TooManyResultsRequested, "A range holds 1 to 100 rows");
        if (args.Position < 0)
            FailWith(LeaderboardErrorCode::LeaderboardOutOfRange, "A range starts at 0 or later");
        const int season = SeasonOf(args.Season, args.HallOfFame);
        // `Position` is an offset from 0, so 0 starts with the row in position 1. A limit of 0 is
        // answered with the board's info and no rows, without asking the store for any.
        return Ok(ResponseOf(args.LeaderboardId, season,
                             args.Limit == 0
                                 ? std::vector<BoardRow>()
                                 : m_Store.Rows(args.LeaderboardId, season, args.Position, args.Limit)));
    });

    Add("LeaderboardPlayerPosition", [this](const Json::Value& body, const std::string&) {
        const auto args = ArgsOf<Args::PlayerGetsLeaderboardPositionArgs>(body);
        CheckBoard(args.LeaderboardId, args.HallOfFame);
        const int season = SeasonOf(args.Season, args.HallOfFame);
        const auto row = m_Store.Row(args.LeaderboardId, season, args.PlayerId);
        if (!row)
            FailWith(LeaderboardErrorCode::UserNotFound, "This player has no row on the board");
        // Reads the one name straight from the accounts, past the cache.
        return Ok(ItemOf(*row, season, m_Accounts.DisplayNames({row->Account})));
    });

    Add("GameInfo", [this](const Json::Value& body, const std::string& caller) {
        const auto args = ArgsOf<Args::PlayerGetsGameResultArgs>(body);
        if (args.GameIds.size() > size_t(kMaxRows))
            FailWith(LeaderboardErrorCode::TooManyResultsRequested, "Ask for 100 games at the most");
        LeaderboardGameInfoResponse response;
        // Each id gets an entry, in the order asked. A game that has not counted for the caller,
        // whether or not others have counted in it, is reported as false with a default time.
        for (const std::string& gameId : args.GameIds) {
            const auto counted = m_Store.Counted(gameId, caller);
            response.GameInfo.push_back(
                {gameId, counted.has_value(), counted ? counted->RecordedAt : DateTime()});
        }
        return Ok(response);
    });

    Add("LeaderboardStatisticsForUser", [this](const Json::Value& body, const std::string& caller) {
        const auto args = ArgsOf<Args::PlayerRequestsLeaderboardStatisticsArgs>(body);
        if (args.VellowayId != caller)
            FailWith(LeaderboardErrorCode::UserNotFound, "Only the player's own statistics can be read");
        LeaderboardStatisticsResponse response;
        response.Statistics.emplace();
        // Both boards are always listed. The totals are kept by board over all seasons, while the
        // wins since the reset come from the current season's row and are 0 without one.
        for (const char* board : {Boards::Singleplayer, Boards::Multiplayer}) {
            const BoardTotals totals = m_Store.Totals(board, caller);
            const auto row = m_Store.Row(board, CurrentSeason(), caller);
            response.Statistics->Add(board, {.LeaderboardId = board,
                                             .HighestRankAchieved = Ranks().at(totals.HighestRank).Name,
                                             .MostStarsAchieved = totals.MostStars,
                                             .LongestWinStreak = totals.LongestStreak,
                                             .GamesWonSinceReset = row ? row->Wins : 0,
                                             .GamesWon = totals.Wins,
                                             .GamesPlayed = totals.Games});
        }
        return Ok(response);
    });

    Add("LeaderboardStatus", [this](const Json::Value& body, const std::string&) {
        const auto args = ArgsOf<Args::PlayerRequestsLeaderboardStatus>(body);
        CheckBoard(args.LeaderboardId, args.HallOfFame);
        // Past the check of the board, the status is a default reply that reads nothing from the
        // store.
        return Ok(LeaderboardStatusResponse{});
    });

    Add("LeaderboardStatusOverview",
        [](const Json::Value&, const std::string&) { return Ok(LeaderboardStatusResponse{}); });
}

// `args` is filled for the endpoint, which needs the mode and the limit again to write its reply.
// During the break between seasons nothing reaches `GameResults`, not even a retry of a result
// already counted.
std::vector<CountedChange> LeaderboardService::CheckedSubmit(const std::string& caller,
                                                             const Json::Value& body,
                                                             PlayerSubmitsScoreToQvtArgs& args) {
    args = ArgsOf<PlayerSubmitsScoreToQvtArgs>(body);
    if (m_Calendar.IsInBreak(Clock::UtcNow()))
        FailWith(LeaderboardErrorCode::SeasonEnded, "The season has ended; the next begins soon");
    return m_Results.Submit(caller, args);
}

// Gives the top rows as a JSON array, ready to be put into a reply. The reference is to the
// board's kept entry, so it holds only until that entry is next written.
const std::string& LeaderboardService::TopItems(const std::string& board, int season,
                                                const PlayerSubmitsScoreToQvtArgs& args) {
    const int limit = ResultLimitOf(args.LeaderboardResultLimit);
    WrittenTop& written = m_WrittenTops[board];
    // Another server's change reaches a shared store's rows and names without moving either version.
    const bool isKept = !m_Database.Engine().IsShared() && !written.Items.empty() &&
                        written.Season == season && written.Limit == limit;
    // The store's version covers the rows and `m_NamesVersion` the names; a match on both lets the
    // text go out without any read.
    if (isKept && written.StoreVersion == m_Store.Version() && written.NamesVersion == m_NamesVersion)
        return written.Items;
    std::vector<BoardRow> rows = m_Store.Rows(board, season, 0, limit);
    std::map<std::string, std::string> names = NamesOf(Transform(rows, &BoardRow::Account));
    // A moved version need not mean a changed top: a game may have touched only rows below the
    // limit. The text is then kept. The limit is not compared, since on a board of 7 rows the
    // limits 10 and 20 give the same rows. Empty `Items` means never written, as an empty top is
    // written as two brackets.
    if (written.Items.empty() || written.Season != season || written.Rows != rows || written.Names != names) {
        const auto items = Transform(rows, [&](const BoardRow& row) { return ItemOf(row, season, names); });
        written.Season = season;
        written.Rows = std::move(rows);
        written.Names = std::move(names);
        written.Items = Json::Write(items, kWire);
    }
    written.Limit = limit;
    // Noted even when the text was kept, so that the next request can skip the reads. The names'
    // version must be taken after `NamesOf`, which may itself have moved it.
    written.StoreVersion = m_Store.Version();
    written.NamesVersion = m_NamesVersion;
    return written.Items;
}

// Works only for a reply whose last member is `UpdatedLeaderboard`, itself ending with `Items`. A
// member written after either would make the check of the ending throw.
template <typename Reply>
Response LeaderboardService::WithTop(Reply reply, const PlayerSubmitsScoreToQvtArgs& args) {
    const std::string board = GameResults::BoardOf(args.GameMode);
    const int season = CurrentSeason();
    const std::string& items = TopItems(board, season, args);
    // The items are the reply's last member, written in where the reply holds none.
    reply.UpdatedLeaderboard.emplace().LeaderboardInfo = LeaderboardInfo{board, season, Clock::UtcNow()};
    std::string body = Json::Write(reply, kWire);
    constexpr std::string_view kNoItems = R"("Items":[]}})";
    if (!body.ends_with(kNoItems))
        throw std::logic_error("A reply's top ends otherwise than with its items");
    // The ending is 12 characters long with its bracket at index 8, so the two characters replaced
    // start 4 from the end, and the two closing braces stay.
    body.replace(body.size() - kNoItems.size() + kNoItems.find('['), 2, items);
    return {.Body = std::move(body)};
}

namespace {

/// The parts of a reply with a list of changes around the list, its time and its top's items, which are all
/// that differ between two replies on one board in one season.
std::vector<std::string> ShellOf(const std::string& board, int season) {
    ScoreSubmissionResponseMultiple shell;
    shell.LeaderboardChanges.emplace();
    shell.UpdatedLeaderboard.emplace().LeaderboardInfo = LeaderboardInfo{board, season, DateTime()};
    // A reply with no changes, no items and a default time is written once, and cut where those
    // three stand. This needs the list before the time and the time before the items; the check
    // below throws if the order differs.
    const std::string body = Json::Write(shell, kWire), time = Json::Write(DateTime(), kWire);
    constexpr std::string_view kNoChanges = R"("LeaderboardChanges":[)", kNoItems = R"("Items":)";
    const size_t list = body.find(kNoChanges), at = body.find(time), items = body.rfind(kNoItems);
    if (list == std::string::npos || at == std::string::npos || items == std::string::npos || at < list ||
        items < at || body.compare(items + kNoItems.size(), 2, "[]") != 0)
        throw std::logic_error("A reply's parts are not where they are taken to be");
    const size_t listEnd = list + kNoChanges.size(), timeEnd = at + time.size(),
                 itemsEnd = items + kNoItems.size();
    // Four parts, which `WithChangesAndTop` takes by index: up to the list's opening bracket, from
    // its closing bracket to the time, from there to the items' colon, and what follows the empty
    // items. The time is cut out with its quotes, so the one put in must bring its own.
    return {body.substr(0, listEnd), body.substr(listEnd, at - listEnd),
            body.substr(timeEnd, itemsEnd - timeEnd), body.substr(itemsEnd + 2)};
}

} // namespace

Response LeaderboardService::WithChangesAndTop(const std::vector<CountedChange>& changes,
                                               const PlayerSubmitsScoreToQvtArgs& args) {
    const std::string board = GameResults::BoardOf(args.GameMode);
    const int season = CurrentSeason();
    const std::string& items = TopItems(board, season, args);
    // The entry that `TopItems` has just brought up to date. Only its shell is changed below, so
    // `items` stays valid.
    WrittenTop& written = m_WrittenTops[board];
    if (written.Shell.empty() || written.ShellSeason != season) {
        written.Shell = ShellOf(board, season);
        written.ShellSeason = season;
    }
    // A game's changes are written once, when it counts, and every reply of it holds the same.
    size_t size = items.size() + kTimeLength + changes.size();
    // The sum only sets the room reserved, with one character a change for the commas; if it falls
    // short the string grows by itself.
    for (const std::string& part : written.Shell)
        size += part.size();
    for (const CountedChange& change : changes)
        size += change.Written.size();
    std::string body;
    body.reserve(size);
    body.append(written.Shell[0]);
    // A comma goes before each change but the first, told by its address. A change that carries no
    // written form is written here.
    for (const CountedChange& change : changes)
        body.append(&change == changes.data() ? "" : ",")
            .append(change.Written.empty() ? Json::Write(change.Change, kWire) : change.Written);
    body.append(written.Shell[1])
        .append(Json::Write(Clock::UtcNow(), kWire))
        .append(written.Shell[2])
        .append(items)
        .append(written.Shell[3]);
    return {.Body = std::move(body)};
}

// The endpoints' names matter: `Add` locks the game ahead of the caller's account only for names
// that start with "Submit" and for "ResignGameQvt".
void LeaderboardService::AddSubmissions() {
    Add("SubmitScoreQVTV2", [this](const Json::Value& body, const std::string& caller) {
        PlayerSubmitsScoreToQvtArgs args;
        const auto changes = CheckedSubmit(caller, body, args);
        return WithChangesAndTop(changes, args);
    });

    Add("SubmitScoreQVT", [this](const Json::Value& body, const std::string& caller) {
        PlayerSubmitsScoreToQvtArgs args;
        const auto changes = CheckedSubmit(caller, body, args);
        ScoreSubmissionResponse response;
        // This reply has room for one change, the caller's own, where SubmitScoreQVTV2 sends those
        // of all the account seats. It stays unset if the list has none for the caller.
        if (const auto* mine =
                FindIf(changes, [&](const auto& change) { return change.Change.VellowayId == caller; }))
            response.LeaderboardChange = mine->Change;
        return WithTop(std::move(response), args);
    });

    Add("ResignGameQvt", [this](const Json::Value& body, const std::string& caller) {
        const auto args = ArgsOf<PlayerSubmitsScoreToQvtArgs>(body);
        if (m_Calendar.IsInBreak(Clock::UtcNow()))
            FailWith(LeaderboardErrorCode::SeasonEnded, "The season has ended; the next begins soon");
        ScoreSubmissionResponse response;
        // May be none, as for a game still waiting to begin or one that has finished without an
        // earlier change for the caller; the reply then still carries the top of the board.
        response.LeaderboardChange = m_Results.Resign(caller, args);
        return WithTop(std::move(response), args);
    });
}

} // namespace Corvanta::Server
