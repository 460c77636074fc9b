#pragma once

#include "server/http/Router.h"
#include "server/hub/HubTokens.h"
#include "server/leaderboards/GameResults.h"

namespace Corvanta::Server {

enum class LeaderboardsMode { On, Off, HallOfFameOff };

struct LeaderboardSettings {
    LeaderboardsMode Mode = LeaderboardsMode::On;
    DateTime SeasonStart = DateTime::FromDate(2025, 1, 6);
    int SeasonDays = 28;
};

/// The boards of stars, each a POST to /leaderboards/ and its name, whose body holds the hub token. Every
/// answer is a 200 whose "Status" says how it went: a leaderboard error carries hub error 42 and its own
/// code, and only a body that is not JSON, or too large, gets a 4xx. The caller is the token's account.
class LeaderboardService {
public:
    LeaderboardService(Router& router, Database& database, HubTokens& tokens,
                       const LeaderboardSettings& settings);

    void OnAccountDeleted(const std::string& account) {
        m_Accounts.Forget(account);
        m_Store.EraseAccount(account);
        m_Names.erase(account);
        ++m_NamesVersion;
    }
    /// Whatever is kept of the account's name is read again.
    void OnProfileSaved(const std::string& account) {
        m_Names.erase(account);
        ++m_NamesVersion;
    }

    /// What a request is told while nothing can be stored.
    static Response Unstored();

private:
    using Function = std::function<Response(const Json::Value& body, const std::string& caller)>;

    void Add(const std::string& endpoint, Function function);
    void AddReads();
    void AddSubmissions();

    std::string CallerOf(const Json::Object& body);
    /// The season that a read asks for: the Hall of Fame's, the current one, or one before it.
    int SeasonOf(std::optional<int> season, std::optional<bool> hallOfFame);
    /// Refuses an unknown board, and the Hall of Fame while it is switched off.
    void CheckBoard(const std::string& board, std::optional<bool> hallOfFame) const;
    int CurrentSeason() const;

    /// `names` holds the display names of the accounts that have one.
    static LeaderboardResponseItem ItemOf(const BoardRow& row, int season,
                                          const std::map<std::string, std::string>& names);
    LeaderboardResponse ResponseOf(const std::string& board, int season, const std::vector<BoardRow>& rows);
    /// As `HubAccounts::DisplayNames`, from memory where it can.
    std::map<std::string, std::string> NamesOf(const std::vector<std::string>& accounts);
    /// The items of the board's top that a submission's reply holds, as JSON.
    const std::string& TopItems(const std::string& board, int season,
                                const PlayerSubmitsScoreToQvtArgs& args);
    /// A submission's reply, with the top rows of the board that the game counts on.
    template <typename Reply>
    Response WithTop(Reply reply, const PlayerSubmitsScoreToQvtArgs& args);
    /// The same for a reply of all the game's changes, put together from their `Written` forms.
    Response WithChangesAndTop(const std::vector<CountedChange>& changes,
                               const PlayerSubmitsScoreToQvtArgs& args);
    std::vector<CountedChange> CheckedSubmit(const std::string& caller, const Json::Value& body,
                                             PlayerSubmitsScoreToQvtArgs& args);

    Router& m_Router;
    Database& m_Database;
    HubTokens& m_Tokens;
    LeaderboardSettings m_Settings;
    SeasonCalendar m_Calendar;
    HubAccounts m_Accounts;
    LobbyStore m_Lobbies;
    LeaderboardStore m_Store;
    GameResults m_Results;
    /// On a store of one server, the names of the accounts that replies have shown, or none for an account
    /// without one: each save of a profile forgets its own, and an undone group of writes every one.
    std::unordered_map<std::string, std::optional<std::string>> m_Names;
    /// Grows whenever a kept name may have changed.
    uint64_t m_NamesVersion = 0;

    /// The items of a board's top as a reply last wrote them, and what they were written from: most
    /// replies to results show the same top as the one before. Beside them, the rest of a reply of changes
    /// in that season, written once. On a store of one server, the items are the same while neither the
    /// store's version nor the names' moves.
    struct WrittenTop {
        int Season = 0, Limit = 0;
        uint64_t StoreVersion = 0, NamesVersion = 0;
        std::vector<BoardRow> Rows;
        std::map<std::string, std::string> Names;
        std::string Items;
        int ShellSeason = 0;
        std::vector<std::string> Shell;
    };
    std::map<std::string, WrittenTop> m_WrittenTops;
};

} // namespace Corvanta::Server
