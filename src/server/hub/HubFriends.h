#pragma once

#include "hub/core/values/DomainValues.h"
#include "server/hub/HubAccounts.h"

namespace Corvanta::Server {

namespace Values = Lumora::Cloud::Shared::Domain::Values;
using Values::FriendData;
using Values::FriendEntry;

/// What answering a request led to, as the client reads it: the request, its new state, the sender, and
/// the caller's new friend record once accepted.
struct FriendRequestAnswer : Lumora::Cloud::Shared::HubResult {
    std::string RequestId;
    Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
    std::string NewFriendId;
    std::optional<FriendData> Friend;
};
BOOST_DESCRIBE_STRUCT(FriendRequestAnswer, (Lumora::Cloud::Shared::HubResult),
                      (RequestId, FriendRequestState, NewFriendId, Friend))

/// Friendships, the requests that lead to them, and blocks. Each party keeps records of its own: a
/// request is the sender's sent record and the receiver's received one, a friendship a record for each.
/// Every change of one call is written in the same group, so that it lands whole or not at all.
class HubFriends {
public:
    HubFriends(Database& database, HubAccounts& accounts);

    /// The entry that `searcher` may see of the account with that code: none for their own code, an
    /// unknown one, a block between them, or a minor whose parent has not allowed friends.
    std::optional<FriendEntry> Search(const PlayerProfile& searcher, const std::string& friendCode);

    /// Refuses with a hub error unless `sender` may ask `receiver` now. Returns the sender's record: their
    /// request, or, when the receiver had asked the sender already, their new friend record, since each has
    /// then asked the other.
    FriendData Send(const PlayerProfile& sender, const PlayerProfile& receiver, const std::string& message);

    /// Accepts or refuses one of the caller's pending received requests; a minor whose parent has not
    /// allowed friends has none.
    FriendRequestAnswer Answer(const PlayerProfile& caller, const std::string& requestId, bool isAccepted);

    /// The account's sent and received requests, in any state, oldest first.
    std::vector<FriendData> RequestsOf(const std::string& accountId);
    /// The account's friends, oldest first.
    std::vector<FriendData> FriendsOf(const std::string& accountId);

    /// Marks those of the account's own records as seen; others' ids are ignored.
    void MarkSeen(const std::string& accountId, const std::vector<std::string>& recordIds);

    /// Ends a friendship on both sides; nothing happens if there is none.
    void Unfriend(const std::string& accountId, const std::string& otherId);

    /// Blocks each known account once and ends any friendship or request with it; returns the caller's
    /// profile as stored.
    PlayerProfile Block(PlayerProfile caller, const std::vector<std::string>& accountIds);

    /// Whether either has blocked the other.
    static bool IsBlockedEitherWay(const PlayerProfile& one, const PlayerProfile& other);
    /// Whether the account may have friends and requests at all: a minor only once a parent allows friends.
    static bool MayHaveFriends(const PlayerProfile& profile);
    /// Removes every request that waits for the account's answer, with its sender's half: a minor whose
    /// parent has not allowed friends holds none, nor finds one waiting once the parent does.
    void ForgetRequestsTo(const std::string& accountId);

    /// The longest message of a request, in UTF-16 units, and how many an account may have pending.
    /// Requests waiting for an answer, sent by an account and received by one.
    static constexpr int kMaxMessageUnits = 200, kMaxPendingSent = 100, kMaxPendingReceived = 100;

private:
    /// Every record of the account, oldest first.
    std::vector<FriendData> RecordsOf(const std::string& accountId);
    void Insert(const FriendData& record);
    void Update(const FriendData& record);
    /// Makes the two friends, as the receiver's yes to `request`, and returns the receiver's record.
    FriendData Befriend(const std::string& receiverId, const FriendData& request);
    /// Removes every request, in either direction, between the two.
    void RemoveRequestsBetween(const std::string& one, const std::string& other);

    Database& m_Database;
    HubAccounts& m_Accounts;
};

} // namespace Corvanta::Server
