#pragma once

#include "rules/state/GameState.h"
#include "support/rules/TestGame.h"
#include "support/server/Wire.h"

#include <set>

namespace Corvanta {

/// A real game at a table of wire players, who sit in the order given, and then its computer players;
/// the first player owns the lobby and starts it. Its moves are those of a game that the rules play with
/// random legal moves, worked out here as they are asked for, each sent by the player of the seat that it
/// names, and the computer players' by the owner.
struct WireTable {
    int Computers = 0;
    GameSpeed Speed = GameSpeed::Unlimited; ///< A long-distance game unless told.
    int Seed = 1;
    std::string Map = "Kettrim";
    GameModeType Mode = GameModeType::Multiplayer;
    bool IsPublic = false; ///< Open to the public rather than among friends.
};

/// Opens a lobby of the players, each in the next seat, and then the table's computer players, and starts
/// it: the table as the game's creation must name it, which the first player owns.
LobbyData StartTable(const std::vector<WirePlayer*>& players, const WireTable& table);

class WireGame {
public:
    explicit WireGame(std::vector<WirePlayer*> players, WireTable table = {});

    const std::string& Id() const { return m_Id; }

    struct Move {
        std::string Data;
        WirePlayer* Sender = nullptr;
        DateTime Time;
        std::optional<PlayerIdType> Seat;
    };
    /// Move `eventId`, with all before it played here.
    const Move& At(int eventId);

    /// Works out moves, sending none, until `isDone` holds of the state here, and gives how many there are.
    int Prepare(const std::function<bool(const GameState&)>& isDone);

    /// Sends move `eventId` as its sender's own.
    WireReply Send(int eventId);
    /// Sends `data` as move `eventId` from `sender`, as its own or, with `isForAnother`, in another's place.
    WireReply Send(WirePlayer& sender, int eventId, const std::string& data, bool isForAnother = false);

    /// Works out moves until `isDone` holds of the state here, sends those from `first` on, each of which
    /// must be taken, and gives the next move's number.
    int PlayUntil(int first, const std::function<bool(const GameState&)>& isDone);

    /// The game as it is here after the moves worked out so far.
    GameState& State() { return m_Game.State; }
    /// Who sends the moves of the seat.
    WirePlayer& PlayerAt(PlayerIdType seat) {
        return *m_Players.at(size_t(seat) <= m_Players.size() ? size_t(seat) - 1 : 0);
    }

    /// Sends moves from the first that the server lacks until `isDone` holds, as `PlayUntil` does.
    int PlayOn(const std::function<bool(const GameState&)>& isDone) {
        return PlayUntil(StoredCount(*m_Runner), isDone);
    }

    /// The seat's moves are the owner's from now on, as a computer player's (the next person's, once the
    /// owner's own seat is handed over); the server's own moves that the hand-over made are followed here,
    /// and the game plays on here with the lobby as it is now, as every device plays on with the lobby it
    /// last heard of.
    void HandOver(PlayerIdType seat);

    /// Plays here the moves that the server holds beyond those worked out here, as a device plays what it
    /// hears: the readiness that the server stores itself for a seat handed to the computer. Gives how many
    /// moves there are.
    int Follow();

    /// The moves that the server holds.
    int StoredCount(WirePlayer& asker);

private:
    std::vector<WirePlayer*> m_Players;
    std::string m_Id;
    TestGame m_Game;
    std::vector<Move> m_Moves;
    std::set<PlayerIdType> m_HandedOver;
    WirePlayer* m_Runner; ///< Whose device sends the computer players' moves: the owner's.
};

/// A move as a device sends it.
Json::Object WireEvent(const std::string& gameId, DateTime time, const std::string& userId,
                       const std::string& data, int eventId);

/// A single-player game that the rules play to its end with random legal moves for every seat, as its
/// device plays the computer players' seats itself: its player at seat 1, under the id that a device gives
/// it, then the computer players "AI_1" and on, of medium strength.
class SoloGame {
public:
    SoloGame(std::string gameId, int computers, int seed = 1, const std::string& map = "Kettrim");

    const std::string& Id() const { return m_Id; }
    /// Its moves as a device sends them with its result, from the creation.
    Json::Array Events() const;
    /// Each seat's final points, from the first.
    std::vector<int> Scores() const;
    /// The result that the rules give, as the player's device sends it with the moves.
    Json::Object Result(const std::string& playerId) const;
    /// The computer player's id at the seat after the player's; `Scores` is in the same order.
    static std::string ComputerId(int index) { return fmt::format("AI_{0}", index + 1); }
    GameState& State() { return m_Game.State; }

private:
    std::string m_Id;
    TestGame m_Game;
};

} // namespace Corvanta
