#pragma once

#include "multiplayer/records/service/LobbyInfo.h"

#include <optional>

namespace Corvanta::Server {

/// A lobby, with what only the service knows of it.
struct Lobby {
    /// Its `ConnectedPlayers` are those who said they are in the game, whether or not their socket is up.
    LobbyInfo Info;
    std::optional<TimeSpan> Ttl;
    std::optional<int> PlayerLimit;
    OrderedMap<std::string, std::vector<std::string>> BlockedByMember;
    /// Who asked for each seat that a computer player took over: its player, or another for one away.
    OrderedMap<std::string, std::string> HandedOverBy;
    /// The lobby as its owner started it, which the game's creation must name, and when the server took the
    /// start by its own clock, from which the other seats' turns to create the game count. A lobby that an
    /// older server started has neither.
    std::optional<LobbyInfo> StartedAs;
    std::optional<DateTime> StartedAt;

    bool IsWaiting() const { return Info.LobbyState == LobbyState::WaitingForPlayers; }
    bool IsFull() const;
    bool IsMember(std::string_view userId) const { return Info.UserData.contains(userId); }

    /// Before the start the owner may change or remove anybody.
    bool IsManagedBy(std::string_view userId) const { return IsWaiting() && userId == Info.LobbyOwnerId; }

    /// Whether a member has blocked this user, or this user a member.
    bool HasBlockWith(std::string_view userId, const std::vector<std::string>& blockedByUser) const;

    /// The computer player takes the member's place in the order.
    void Replace(const std::string& userId, const std::string& aiId, Json::Value aiData);

    /// If the member owned the lobby, the next person does; with none left it has no owner.
    void Remove(const std::string& userId);
};
BOOST_DESCRIBE_STRUCT(Lobby, (),
                      (Info, Ttl, PlayerLimit, BlockedByMember, HandedOverBy, StartedAs, StartedAt))

// The devices' round robin of the game's creation: the owner's device sends it at once, any other seat's
// once the owner's has not, 3 s and then a second for each seat number after the start.
inline constexpr TimeSpan kCreationDelay = TimeSpan::FromSeconds(3),
                          kCreationInterval = TimeSpan::FromSeconds(1);

inline bool IsComputerId(std::string_view userId) {
    return userId.starts_with("AI_");
}

} // namespace Corvanta::Server
