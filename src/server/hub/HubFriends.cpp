/*
 * Keeps friendships and friend requests as rows of hub_friends, one row for each side, and blocks
 * inside the blocker's own profile. Send writes the two halves of a request; Answer, or a Send the
 * other way, hands the receiver's half to Befriend, which swaps both halves for two friend rows
 * sharing a chat channel. Lists come from RecordsOf, which gives one owner's rows, and are then
 * filtered by kind in memory. Deletes cover both halves, since one left behind would show a side
 * something that the other no longer has.
 */
#include "server/hub/HubFriends.h"

#include "core/data/Strings.h"
#include "server/hub/HubReplies.h"
#include "server/storage/StoredJson.h"

namespace Corvanta::Server {
namespace {

using Values::RecordType;

constexpr std::string_view kFriendsPermission = "Lumora.Friends";

[[noreturn]] void Refuse(HubErrorType code, std::string message) {
    throw HubFailure(code, std::move(message));
}

bool IsRequest(const FriendData& record) {
    return record.RecordType == RecordType::FriendRequestSent ||
           record.RecordType == RecordType::FriendRequestReceived;
}

std::vector<FriendData> OfKind(std::vector<FriendData> records, RecordType kind) {
    std::erase_if(records, [kind](const FriendData& record) { return record.RecordType != kind; });
    return records;
}

bool HasBlocked(const PlayerProfile& blocker, const std::string& accountId) {
    return std::ranges::find(blocker.BlockedUserIds, accountId) != blocker.BlockedUserIds.end();
}

// Builds one side's view: the owner holds the record and FriendId names the other party. Two calls
// with the ids swapped give the two halves, each with a DocumentId of its own, so one half can be
// updated without touching the other.
FriendData NewRecord(const std::string& owner, RecordType kind, const std::string& other) {
    FriendData record;
    record.DocumentId = Guid::New();
    record.Version = FriendData::LatestVersion;
    record.VellowayId = owner;
    record.RecordType = kind;
    record.FriendId = other;
    record.RequestDate = Clock::UtcNow();
    return record;
}

} // namespace

HubFriends::HubFriends(Database& database, HubAccounts& accounts)
    : m_Database(database), m_Accounts(accounts) {
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_friends (number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT "
        "NOT NULL UNIQUE, owner TEXT NOT NULL, other TEXT NOT NULL, kind TEXT NOT NULL, record "
        "TEXT NOT NULL)");
    // With owner first, the index serves both RecordsOf, which looks up by owner alone, and the
    // deletes that name owner and other.
    database.Write("CREATE INDEX IF NOT EXISTS hub_friends_owner ON hub_friends (owner, other)");
}

std::optional<FriendEntry> HubFriends::Search(const PlayerProfile& searcher, const std::string& friendCode) {
    // Each reason for showing nobody gives the same empty result, so the searcher cannot tell an
    // unknown code from a block or a child's account.
    const auto found = m_Accounts.FindByFriendCode(friendCode);
    if (!found || found->VellowayId == searcher.VellowayId || IsBlockedEitherWay(searcher, *found) ||
        !MayHaveFriends(*found))
        return std::nullopt;
    const auto shown = found->PublicProfile.value_or(PublicProfileSummaryData{});
    return FriendEntry{found->VellowayId, shown.Avatar, shown.DisplayName};
}

FriendData HubFriends::Send(const PlayerProfile& sender, const PlayerProfile& receiver,
                            const std::string& message) {
    if (sender.VellowayId == receiver.VellowayId)
        Refuse(HubErrorType::InvalidArguments, "A request cannot go to oneself");
    if (Strings::Utf16Length(message) > kMaxMessageUnits)
        Refuse(HubErrorType::InvalidArguments, "The message is too long");
    if (!MayHaveFriends(sender))
        Refuse(HubErrorType::InvalidArguments, "A parent has not allowed friends");
    // Nothing of a stranger's, not even the request's message, waits for a child to see it later.
    if (!MayHaveFriends(receiver))
        Refuse(HubErrorType::UserNotFound, "There is nobody to send this request to");
    // An account costs nothing until its address is confirmed, so only then may it reach others.
    if (!sender.IsEmailVerified)
        Refuse(HubErrorType::InvalidArguments, "Confirm your address before sending friend requests");

    // The caller's account is held already; the pair's key holds off a request the other way, sent on another
    // server at the same moment, without waiting for the other account, which could wait for this one.
    const auto [first, second] = std::minmax(sender.VellowayId, receiver.VellowayId);
    // The ids are put in one fixed order, so A asking B and B asking A take the same key. The
    // records must be read after the lock: read earlier, they could miss a request just written
    // from the other side, and two crossed requests would both be stored.
    m_Database.LockKey("friends " + first + " " + second);
    const auto isWith = [&](const std::string& other) {
        return [&other](const FriendData& record) { return record.FriendId == other; };
    };
    const auto records = RecordsOf(sender.VellowayId);
    if (std::ranges::any_of(OfKind(records, RecordType::Friend), isWith(receiver.VellowayId)))
        Refuse(HubErrorType::FriendRequestAlreadyFriends, "You are friends already");
    // The other asked first, and this one now asks too: both want it, so this is the answer, whether the
    // request still waited or was put aside.
    const auto received = OfKind(records, RecordType::FriendRequestReceived);
    // The roles turn round here: the sender of this call is the receiver of the earlier request,
    // so their id goes first and the friend record returned is theirs.
    if (const auto asked = std::ranges::find_if(received, isWith(receiver.VellowayId));
        asked != received.end())
        return Befriend(sender.VellowayId, *asked);
    const auto sent = OfKind(records, RecordType::FriendRequestSent);
    if (std::ranges::any_of(sent, isWith(receiver.VellowayId))) {
        // One that the receiver put aside keeps nobody from asking again: the new request takes its place.
        const auto theirs = OfKind(RecordsOf(receiver.VellowayId), RecordType::FriendRequestReceived);
        // The sender's own half does not show that it was put aside, since Answer updates the
        // receiver's half alone, so the state is looked up there.
        const auto waiting = std::ranges::find_if(theirs, isWith(sender.VellowayId));
        if (waiting != theirs.end() && waiting->FriendRequestState != Values::FriendRequestState::Ignored)
            Refuse(HubErrorType::FriendRequestAlreadySent, "A request between you is waiting for an answer");
        // Replacing the old pair adds nothing to the sender's count, so the limit on sent requests
        // is checked only in the other branch. There, requests put aside by their receivers still
        // count, as the sender's half remains.
        RemoveRequestsBetween(sender.VellowayId, receiver.VellowayId);
    } else if (std::ssize(sent) >= kMaxPendingSent)
        Refuse(HubErrorType::DuplicateRequest, "Too many requests are waiting for an answer");
    // A record whose JSON has no state counts as waiting through coalesce, because comparing NULL
    // with 'Ignored' would leave it out. This sender is left out of the count: with 99 others
    // waiting the new request is the hundredth and goes in, with 100 it is refused.
    const auto waiting = m_Database.Read(
        "SELECT count(*) FROM hub_friends WHERE owner = ? AND other != ? AND "
        "kind = 'FriendRequestReceived' AND coalesce(json_extract(record, '$.FriendRequestState'), '') != "
        "'Ignored'",
        {receiver.VellowayId, sender.VellowayId});
    if (std::stoi(waiting.front()) >= kMaxPendingReceived)
        Refuse(HubErrorType::DuplicateRequest, "Too many requests are waiting for this player's answer");

    FriendData outgoing = NewRecord(sender.VellowayId, RecordType::FriendRequestSent, receiver.VellowayId);
    FriendData incoming =
        NewRecord(receiver.VellowayId, RecordType::FriendRequestReceived, sender.VellowayId);
    outgoing.RequestMessage = incoming.RequestMessage = message;
    Insert(outgoing);
    Insert(incoming);
    return outgoing;
}

FriendRequestAnswer HubFriends::Answer(const PlayerProfile& caller, const std::string& requestId,
                                       bool isAccepted) {
    if (!MayHaveFriends(caller))
        Refuse(HubErrorType::FriendRequestNotFound, "There is no such request waiting for an answer");
    const auto received = OfKind(RecordsOf(caller.VellowayId), RecordType::FriendRequestReceived);
    // Looking only among the caller's received records keeps anyone from answering a request
    // addressed to someone else, or one they sent themselves. A request already put aside is no
    // longer Pending, so it is not found either.
    const auto request = std::ranges::find_if(received, [&](const FriendData& record) {
        return record.DocumentId == requestId &&
               record.FriendRequestState == Values::FriendRequestState::Pending;
    });
    if (request == received.end())
        Refuse(HubErrorType::FriendRequestNotFound, "There is no such request waiting for an answer");

    FriendRequestAnswer answer{.RequestId = requestId, .NewFriendId = request->FriendId};
    if (!isAccepted) {
        // The sender is not told: their request stays as it was.
        FriendData refused = *request;
        refused.FriendRequestState = answer.FriendRequestState = Values::FriendRequestState::Ignored;
        Update(refused);
        return answer;
    }

    answer.Friend = Befriend(caller.VellowayId, *request);
    answer.FriendRequestState = Values::FriendRequestState::Accepted;
    return answer;
}

FriendData HubFriends::Befriend(const std::string& receiverId, const FriendData& request) {
    // Both halves go, so no request remains between friends. The request passed in is a copy in
    // memory, so its date and message can still be read after its row is deleted.
    RemoveRequestsBetween(receiverId, request.FriendId);
    // The channel id is made once, outside the lambda, so that both friends' records point to the
    // same chat.
    const std::string channel = Guid::New();
    const auto friendOf = [&](const std::string& owner, const std::string& other) {
        FriendData record = NewRecord(owner, RecordType::Friend, other);
        record.FriendRequestState = Values::FriendRequestState::Accepted;
        record.RequestDate = request.RequestDate;
        record.RequestMessage = request.RequestMessage;
        record.ChatChannelId = channel;
        Insert(record);
        return record;
    };
    friendOf(request.FriendId, receiverId);
    return friendOf(receiverId, request.FriendId);
}

std::vector<FriendData> HubFriends::RequestsOf(const std::string& accountId) {
    auto records = RecordsOf(accountId);
    std::erase_if(records, [](const FriendData& record) { return !IsRequest(record); });
    return records;
}

std::vector<FriendData> HubFriends::FriendsOf(const std::string& accountId) {
    return OfKind(RecordsOf(accountId), RecordType::Friend);
}

void HubFriends::MarkSeen(const std::string& accountId, const std::vector<std::string>& recordIds) {
    const std::set<std::string> ids(recordIds.begin(), recordIds.end());
    // Going through the account's own records means that an id from another account matches
    // nothing. Records already seen are skipped, which saves a write.
    for (FriendData& record : RecordsOf(accountId))
        if (!record.IsRequestSeen && ids.contains(record.DocumentId)) {
            record.IsRequestSeen = true;
            Update(record);
        }
}

void HubFriends::Unfriend(const std::string& accountId, const std::string& otherId) {
    m_Database.Write(
        "DELETE FROM hub_friends WHERE kind = 'Friend' AND ((owner = ? AND other = ?) OR (owner = ? "
        "AND other = ?))",
        {accountId, otherId, otherId, accountId});
}

PlayerProfile HubFriends::Block(PlayerProfile caller, const std::vector<std::string>& accountIds) {
    for (const std::string& id : accountIds) {
        // Each id joins the blocked list at once, so a repeat in the same call is caught by
        // HasBlocked: given B and B again, the second is skipped.
        if (id == caller.VellowayId || HasBlocked(caller, id) || !m_Accounts.Find(id))
            continue;
        caller.BlockedUserIds.push_back(id);
        Unfriend(caller.VellowayId, id);
        RemoveRequestsBetween(caller.VellowayId, id);
    }
    // One save after the loop stores the whole list. Shared groups are untouched here;
    // HubGroups::LeaveSharedWith deals with those.
    m_Accounts.Save(caller);
    return caller;
}

bool HubFriends::IsBlockedEitherWay(const PlayerProfile& one, const PlayerProfile& other) {
    return HasBlocked(one, other.VellowayId) || HasBlocked(other, one.VellowayId);
}

bool HubFriends::MayHaveFriends(const PlayerProfile& profile) {
    // A profile without ChildPermissions passes outright; one with them needs the friends
    // permission granted.
    return !profile.ChildPermissions || profile.ChildPermissions->HasPermission(kFriendsPermission);
}

void HubFriends::ForgetRequestsTo(const std::string& accountId) {
    // The first condition removes the account's received halves, the second their senders' halves,
    // which name the account as other. Requests that the account sent itself stay.
    m_Database.Write("DELETE FROM hub_friends WHERE (owner = ? AND kind = 'FriendRequestReceived') OR "
                     "(other = ? AND kind = 'FriendRequestSent')",
                     {accountId, accountId});
}

std::vector<FriendData> HubFriends::RecordsOf(const std::string& accountId) {
    std::vector<FriendData> records;
    for (const std::string& row :
         m_Database.Read("SELECT record FROM hub_friends WHERE owner = ? ORDER BY number", {accountId}))
        records.push_back(Json::Read<FriendData>(row));
    return records;
}

void HubFriends::Insert(const FriendData& record) {
    // The columns repeat fields of the record so that SQL can filter without reading the JSON. The
    // kind is stored as text and must match the literals in the queries, such as 'Friend'.
    m_Database.Write("INSERT INTO hub_friends (id, owner, other, kind, record) VALUES (?, ?, ?, ?, ?)",
                     {record.DocumentId, record.VellowayId, record.FriendId, ToString(record.RecordType),
                      StoredJson::Write(Json::ToValue(record, HubReplies::kWire))});
}

void HubFriends::Update(const FriendData& record) {
    // Only the JSON changes, so a caller must leave the id, owner, other party and kind as they
    // were; otherwise the columns would no longer agree with the record.
    m_Database.Write("UPDATE hub_friends SET record = ? WHERE id = ?",
                     {StoredJson::Write(Json::ToValue(record, HubReplies::kWire)), record.DocumentId});
}

void HubFriends::RemoveRequestsBetween(const std::string& one, const std::string& other) {
    m_Database.Write(
        "DELETE FROM hub_friends WHERE kind IN ('FriendRequestSent', 'FriendRequestReceived') AND "
        "((owner = ? AND other = ?) OR (owner = ? AND other = ?))",
        {one, other, other, one});
}

} // namespace Corvanta::Server
