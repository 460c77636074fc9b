#pragma once

#include "server/multiplayer/Accounts.h"
#include "server/multiplayer/GameReplay.h"
#include "server/multiplayer/LobbyStore.h"
#include "server/multiplayer/RecordBounds.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace Corvanta::Server {

/// Plays the game's stored moves as the referee plays them, while the caller holds the game's lock: the
/// seats in the order of the game's lobby, or none while the moves have not ended the game.
std::optional<std::vector<FinalSeat>> FinalSeatsOf(LobbyStore& store, const std::string& gameId);

/// Plays each online game along with its players, by the rules that their devices run, and refuses a
/// move that the rules refuse or that its sender may not make. It keeps each game's state after the last
/// move it knows of, and catches up with what the store holds before each check, so that another lane or
/// another server may have taken the moves before.
class Referee {
public:
    Referee(Database& database, LobbyStore& store);
    ~Referee();

    /// Checks the move, which must be the next, against the game as `read` found it under the lobby's
    /// lock, and executes it on the state. Throws a `PlexorException` when it may not be stored, with the
    /// state as it was: a move that the rules refuse, or that leaves the game as it was, is undone on it, and
    /// one whose part of the game's bound is spent is not executed. Once the move is written, the state
    /// counts it until the request is undone. `command` is the event's data as read. `isForAnother` says that
    /// the caller sends it in another seat's place. Gives the move's data as it is to be stored when that is
    /// not the event's: the command as the rules read it in this game, without what they pass over here.
    std::optional<std::string> Check(const Caller& caller, const NetworkGameEvent& event,
                                     std::shared_ptr<const GameCommand> command,
                                     const LobbyStore::MoveRead& read, bool isForAnother);

    /// The first turn's readiness that the game owes each seat handed to the computer while the game still
    /// waits for it as a person's, executed on the state and to be stored after the moves that it knows of,
    /// sent by `senderId`: a device that heard of the hand-over waits for no computer player, and every
    /// replay of the stored moves must wait for nobody either. With `read`, as `Check` takes it, the game is
    /// first brought up to date with the store; without it, it is the one that `Check` has just taken a move
    /// for.
    std::vector<NetworkGameEvent> Settle(const std::string& gameId, const std::string& senderId,
                                         const LobbyStore::MoveRead* read = nullptr);

    /// Whether the moves stored have ended the game, by the rules.
    bool IsOver(const std::string& gameId);

    /// The writing failed after `Check` took the move.
    void Forget(const std::string& gameId);

    /// The revision of the lobby's record that the game's state last took, for `LobbyStore::ReadForMove`;
    /// `LobbyStore::kNoRevision` if it has none.
    int64_t LobbyRevisionOf(const std::string& gameId);

    /// A game is kept while it is played; past this many, the one used longest ago is forgotten.
    static constexpr size_t kMaxGames = 4096;

    /// What a game's stored moves may hold: the sum of its parts, so that a fetch of them is bounded too.
    static constexpr size_t kMaxMoves = 6500;
    static constexpr size_t kMaxGameText = 3328 * 1024;
    /// The longest name of a member that a move may carry, in UTF-16 units.
    static constexpr int kMaxNameUnits = Server::kMaxNameUnits;

    /// The game's bound is shared out, so that nobody spends another's part of it: each seat's own player's
    /// moves spend the seat's own part, the moves made for the seat by others (a computer player's, the
    /// shared screen's, the timer's move for an overdue seat, the server's readiness) a part of the seat's
    /// apart from it, and the moves of no seat (the owner's records of the members, the shared screen's own
    /// moves, the victory screen) the table's. The longest games that the rules allow, but for tunnels given
    /// up again and again and passes when nothing else is legal, take at most 295 moves and 42 kB for a seat,
    /// and no move of a seat's is longer than 306 characters, so no part is reached but by those. What is
    /// left is the reserve: the creation, the victory screen of a phones' table, and the moves made for a
    /// seat once that part of it is spent.
    static constexpr size_t kParts =
        11; ///< The table's, then seats 1 to 5's own, then what is made for them.
    static constexpr size_t kPartMoves = 500;
    static constexpr size_t kPartText = 256 * 1024;
    static constexpr size_t kReserveMoves = kMaxMoves - kParts * kPartMoves;
    static constexpr size_t kReserveText = kMaxGameText - kParts * kPartText;

private:
    struct Game;

    /// The game kept for that id, if any: a move asks for its revision, then for the game.
    Game* Find(const std::string& gameId);
    void Erase(std::unordered_map<std::string, std::unique_ptr<Game>>::const_iterator game);
    Game& Sync(const std::string& gameId, int eventCount);
    /// Forgets the games whose moves were undone after their requests had been answered.
    void ForgetUndone();
    void Rebuild(Game& game, const std::string& gameId, int eventCount);
    void CatchUp(Game& game, const std::string& gameId, int eventCount);
    void Seat(Game& game, const LobbyStore::MoveRead& read);
    /// Takes the lobby's record from `read`, or reads it again when the one that it names as known is no
    /// longer the game's.
    void Reseat(Game& game, const std::string& gameId, const std::string& userId,
                const LobbyStore::MoveRead& read);
    /// Keeps when, by the server's clock, it learned of the move just executed.
    static void Note(Game& game, const GameCommand* command, int eventId);
    /// The part of the game's bound that the move spends, or a refusal when it has no room.
    static size_t Account(const Game& game, const NetworkGameEvent& event, const GameCommand& command,
                          size_t size);
    /// Counts the move just taken, in `account`'s part, to be forgotten if its request is undone.
    void Count(Game& game, const std::string& gameId, size_t account, size_t textSize);

    Database& m_Database;
    LobbyStore& m_Store;
    DataProvider m_Tables;
    std::unordered_map<std::string, std::unique_ptr<Game>> m_Games;
    /// The entry that the last `Find` found, until a game is forgotten.
    std::pair<const std::string, std::unique_ptr<Game>>* m_Found = nullptr;
    uint64_t m_Uses = 0;
    /// Told by whichever thread learns that a group was undone: the answers and pushes of the moves' groups
    /// run on the syncing thread, as before the moves were checked, rather than wait for the lane.
    std::mutex m_UndoneMutex;
    std::vector<std::string> m_Undone;
    std::atomic<bool> m_IsAnyUndone = false;
};

} // namespace Corvanta::Server
