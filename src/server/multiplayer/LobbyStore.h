#pragma once

#include "multiplayer/records/service/NetworkGameEvent.h"
#include "server/multiplayer/Lobby.h"
#include "server/storage/Database.h"

#include <functional>
#include <set>

namespace Corvanta::Server {

/// Lobbies and their games' events in the database. A waiting lobby whose time has run out is gone.
class LobbyStore {
public:
    explicit LobbyStore(Database& database);

    /// Holds the lobby, its seats and its events against every other server until this request's writes
    /// are committed. Before the reads that a change depends on.
    void Lock(std::string_view gameId);

    std::optional<Lobby> Find(std::string_view gameId);
    /// The same lobby's stored record, parsed but not read into a `Lobby`: for a caller that needs only a
    /// few of its members. Absent where `Find` finds nothing, or the record is not a JSON object.
    std::optional<Json::Value> FindRecord(std::string_view gameId);
    /// The latest finished lobby that had the code, which a new lobby may have taken since.
    std::optional<Lobby> FindFinishedByRoomCode(std::string_view roomCode);

    // These leave out finished lobbies, and list the oldest first.
    std::optional<Lobby> FindByRoomCode(std::string_view roomCode);
    std::vector<Lobby> OfMember(std::string_view userId);
    /// The public lobbies that wait for players, read a page at a time until `take` has had enough.
    void VisitWaitingInPublic(const std::function<bool(const Lobby&)>& take);

    /// Also starts the lobby's time to live afresh.
    void Save(const Lobby& lobby);
    void Delete(std::string_view gameId);
    void DeleteExpired();

    /// Absent if there is no such lobby. Cheaper than `Find`, for the calls made at every move.
    std::optional<bool> IsMember(std::string_view gameId, std::string_view userId);

    int EventCount(std::string_view gameId);

    /// For a move, in one statement: absent if there is no such lobby; its `EventCount`, or `kNotMember` if
    /// the user is not in it; and for the referee the lobby's stored record and its revision, which each
    /// write of the record raises. The record is left empty while the revision is `knownRevision` still;
    /// a record itself is never empty.
    struct MoveRead {
        int EventCount = 0;
        int64_t LobbyRevision = 0;
        std::string Lobby;
    };
    static constexpr int kNotMember = -1;
    static constexpr int64_t kNoRevision = -1;
    std::optional<MoveRead> ReadForMove(std::string_view gameId, std::string_view userId,
                                        int64_t knownRevision = kNoRevision);
    /// `record` is the event as `StoredJson::Write` writes it. `isLast` says that the request writes nothing
    /// after it.
    void AddEvent(const NetworkGameEvent& event, const std::string& record, bool isLast = true);
    std::vector<NetworkGameEvent> Events(std::string_view gameId);
    /// Those numbered from `first` to `last`, both counted, in their order.
    std::vector<NetworkGameEvent> Events(std::string_view gameId, int first, int last);

private:
    template <typename Record>
    std::vector<Record> ReadAll(const std::vector<std::string>& rows);
    std::optional<Lobby> ReadFirst(const std::vector<std::string>& rows);

    Database& m_Database;
    std::set<size_t> m_Unreadable; ///< Hashes of the records that have been reported.
};

} // namespace Corvanta::Server
