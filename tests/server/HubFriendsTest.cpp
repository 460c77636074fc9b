/*
 * Drives the hub's friend functions over HTTP and checks the replies, the error numbers and the
 * records that the accounts then read back. For each fixture test a fresh server starts and three
 * accounts sign in by mail; small helpers post to the hub's functions through one JSON call. State
 * builds up within a test: a request must be sent before its receiver can look up its id and
 * answer it. Two tests add lobby clients for the same accounts, and one opens the store itself and
 * runs the server program's report listing. The last test leaves the fixture for a hub whose file
 * size limit it lowers to make writes fail.
 */
#include "core/data/Strings.h"
#include "server/HubOnFullDisk.h"
#include "server/hub/HubReports.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Corvanta {
namespace {

using Json::Array;
using Json::Object;

/// Friends over the hub's wire, between accounts that signed in by mail.
struct HubFriends : testing::Test {
    // The id and friend code are what others use to name this account; the token goes into the
    // calls that it makes itself.
    struct Player {
        std::string Id, Token, Code;
    };

    // Declared first because members are initialised in this order: the client needs the server's
    // URL, and signing the players in uses both.
    TestServer Server;
    WireClient Client{Server.Url()};
    Player Ada = SignIn("ada@example.org", "Ada"), Ben = SignIn("ben@example.org", "Ben"),
           Cy = SignIn("cy@example.org", "Cy");

    // The friend code comes from the profile that a login by token returns, so signing in takes a
    // second call once the token is there.
    Player SignIn(const std::string& address, const std::string& name) {
        const auto account = SignInByMail(Server, address, name);
        const Object login = Call("LoginWithToken", {}, account.Token);
        return {account.Id, account.Token,
                std::string(login.at("PlayerProfile").at("FriendCode").as_string())};
    }

    // The token travels in the body, over any "Token" already in it. The hub's refusals also
    // arrive with status 200 and carry their number in the body, so a different status is a
    // failure for each call made here; read refusals with ErrorOf. The check is an EXPECT because
    // an ASSERT needs a function that returns void.
    Object Call(const std::string& function, Object body, const std::string& token) {
        body["Token"] = token;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }
    Object Call(const std::string& function, Object body, const Player& caller) {
        return Call(function, std::move(body), caller.Token);
    }

    /// The hub error's number, or -1 for "OK".
    static int ErrorOf(const Object& reply) {
        // The number is read only when the status is not "OK". A reply with HubErrorCode 31 gives
        // 31, and an "OK" gives -1, which is none of the numbers that these tests expect from a
        // refusal.
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    Object ByCode(const Player& from, const std::string& code, const std::string& message = "Hello") {
        return Call("EnterFriendCode", {{"FriendCode", code}, {"Message", message}}, from);
    }
    // Unlike ByCode this sends an empty message, which the hub accepts.
    Object ById(const Player& from, const std::string& id) {
        return Call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", id}, {"Message", ""}},
                    from);
    }
    // Holds the requests that the player sent as well as those received, so a size taken from it
    // counts both kinds.
    Array Requests(const Player& of) {
        return Call("PlayerRequestsFriendRequests", {}, of).at("FriendRequests").as_array();
    }
    Array Friends(const Player& of) { return Call("GetFriends", {}, of).at("FriendList").as_array(); }
    // An answer needs the id of the receiver's own record, which differs from the id that the
    // sender got in reply. The state is not looked at, so a request already put aside is found
    // too. With no match the result is empty, and the caller notices only by checking the answer's
    // error.
    std::string ReceivedFrom(const Player& of, const Player& sender) {
        for (const auto& request : Requests(of))
            if (request.at("RecordType") == "FriendRequestReceived" &&
                request.at("FriendId").as_string() == sender.Id)
                return std::string(request.at("id").as_string());
        return "";
    }
    Object Answer(const Player& caller, const std::string& requestId, bool isAccepted) {
        return Call("HandleFriendRequest", {{"RequestId", requestId}, {"FriendRequestAccepted", isAccepted}},
                    caller);
    }
    // A code that finds nobody gives an empty list, not an error.
    Array Search(const Player& caller, const std::string& code) {
        return Call("PlayerSearchesByFriendCode",
                    {{"PlayerSearchesByFriendCodeArgs", Object{{"FriendCode", code}}}}, caller)
            .at("FriendSummaries")
            .at("FriendList")
            .as_array();
    }
    // The reply carries the blocker's own profile with the whole list of blocked ids, old ones
    // included.
    Object Block(const Player& caller, const std::string& id) {
        return Call("BlockFriend", {{"PlayerBlocksAndDeletesFriendArgs", Object{{"FriendId", id}}}}, caller);
    }
    // The request goes first, since its record is where the answer's id comes from. A failed
    // ASSERT leaves only this helper; the test that called it runs on.
    void BeFriends(const Player& sender, const Player& receiver) {
        ASSERT_EQ(ErrorOf(ByCode(sender, receiver.Code)), -1);
        ASSERT_EQ(ErrorOf(Answer(receiver, ReceivedFrom(receiver, sender), true)), -1);
    }
};

TEST_F(HubFriends, ARequestIsTwoRecordsAndARepeatOrAnUnknownPartyIsRefused) {
    // The code goes out in lower case and must still find Ben; ids are stricter, as the block test
    // shows.
    const Object sent = ByCode(Ada, Strings::ToLower(Ben.Code), "Good game!");
    ASSERT_EQ(ErrorOf(sent), -1) << Json::Serialize(sent);
    EXPECT_EQ(sent.at("NewFriendId").as_string(), Ben.Id);
    EXPECT_EQ(sent.at("FriendRequestState"), "Pending");
    EXPECT_FALSE(sent.contains("Friend"));

    const Array mine = Requests(Ada), theirs = Requests(Ben);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    // The reply's RequestId is the sender's record. The receiver's record has an id of its own, so
    // the two can't be swapped in an answer.
    EXPECT_EQ(mine[0].at("id"), sent.at("RequestId"));
    EXPECT_NE(theirs[0].at("id"), mine[0].at("id"));
    // The two records mirror each other: Ada's has her as owner and Ben as friend, Ben's the other
    // way round, with the same state and message in both.
    for (const auto& [record, kind, owner, other] :
         {std::tuple{mine[0], "FriendRequestSent", Ada.Id, Ben.Id},
          std::tuple{theirs[0], "FriendRequestReceived", Ben.Id, Ada.Id}}) {
        EXPECT_EQ(record.at("RecordType"), kind);
        EXPECT_EQ(record.at("VellowayId").as_string(), owner);
        EXPECT_EQ(record.at("FriendId").as_string(), other);
        EXPECT_EQ(record.at("FriendRequestState"), "Pending");
        EXPECT_EQ(record.at("RequestMessage"), "Good game!");
    }

    // A repeat is 31 whichever way it is sent. An unknown party depends on the way: 17 for a code,
    // 4 for an id. Asking oneself is 1 for both.
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), 31);
    EXPECT_EQ(ErrorOf(ById(Ada, Ben.Id)), 31);
    EXPECT_EQ(ErrorOf(ByCode(Ada, "ZZZZZZZZ")), 17);
    EXPECT_EQ(ErrorOf(ById(Ada, "0123456789abcdef0123456789abcdef")), 4);
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ada.Code)), 1);
    EXPECT_EQ(ErrorOf(ById(Cy, Cy.Id)), 1);

    // Answering is for the receiver of a pending request alone.
    EXPECT_EQ(ErrorOf(Answer(Cy, std::string(theirs[0].at("id").as_string()), true)), 18);
    // Ada names her own record of a request that is really pending, so what is refused is the
    // sender answering, not a wrong id.
    EXPECT_EQ(ErrorOf(Answer(Ada, std::string(mine[0].at("id").as_string()), true)), 18);
    EXPECT_EQ(ErrorOf(Answer(Ben, "no such request", false)), 18);
    EXPECT_EQ(Requests(Cy), Array());
}

TEST_F(HubFriends, AMessageHoldsTwoHundredUnitsAndByIdTheReceiverIsNamed) {
    std::string longest;
    // Each emoji is four bytes in UTF-8 and a surrogate pair in UTF-16, so a hundred make 400
    // bytes, 100 code points and 200 units. A limit counted in bytes would refuse this text, and
    // one counted in code points would let the extra "!" through as the 101st.
    for (int emoji = 0; emoji < 100; ++emoji)
        longest += "\xF0\x9F\x9A\x82"; // two units each
    // The 201 units go first. The refusal must store nothing, or the request with exactly 200
    // would be refused as a repeat.
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code, longest + "!")), 1);
    EXPECT_EQ(Requests(Ada), Array());
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code, longest)), -1);

    const Object sent = ById(Ada, Cy.Id);
    EXPECT_EQ(ErrorOf(sent), -1);
    // By id, the reply names the other party under this key; by code, it does so as NewFriendId.
    EXPECT_EQ(sent.at("ReceiverVellowayId").as_string(), Cy.Id);
    EXPECT_EQ(sent.at("FriendRequestState"), "Pending");
    EXPECT_EQ(Requests(Ada).size(), 2u);
    EXPECT_EQ(Requests(Ada)[0].at("FriendId").as_string(), Ben.Id); // oldest first
}

// A request that its receiver put aside keeps neither from asking again: the sender's new one takes its
// place, and the receiver's own, like one sent while the other's still waits, is the yes that it asked for.
TEST_F(HubFriends, ARequestPutAsideKeepsNeitherFromANewOne) {
    // The cases run on the same three accounts, and each ends with its pair as friends. A new case
    // therefore needs a pair that no other case uses, or its first request is refused.
    const struct {
        const Player &sender, &receiver;
        bool isPutAside, isSenderAgain;
    } cases[] = {
        {Cy, Ben, false, false}, // the receiver asks while the request waits
        {Ada, Ben, true, false}, // the receiver asks after putting it aside
        {Ada, Cy, true, true},   // the sender asks again after it was put aside
    };
    for (const auto& [sender, receiver, isPutAside, isSenderAgain] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "put aside " << isPutAside << ", sender again " << isSenderAgain);
        ASSERT_EQ(ErrorOf(ByCode(sender, receiver.Code, "First")), -1);
        // Answering with false is what puts a request aside: it stays in the receiver's list as
        // "Ignored".
        if (isPutAside)
            ASSERT_EQ(ErrorOf(Answer(receiver, ReceivedFrom(receiver, sender), false)), -1);

        if (isSenderAgain) {
            const Object again = ByCode(sender, receiver.Code, "Second");
            ASSERT_EQ(ErrorOf(again), -1) << Json::Serialize(again);
            EXPECT_EQ(again.at("FriendRequestState"), "Pending");
            // One record on each side, not two: the new request takes over from the old in the
            // sender's list as well as the receiver's.
            const Array theirs = Requests(receiver);
            ASSERT_EQ(theirs.size(), 1u) << "the new request replaces the old";
            EXPECT_EQ(theirs[0].at("FriendRequestState"), "Pending");
            EXPECT_EQ(theirs[0].at("RequestMessage"), "Second");
            EXPECT_EQ(Requests(sender).size(), 1u);
            // The id is looked up again, because the record that the first answer named has been
            // replaced.
            ASSERT_EQ(ErrorOf(Answer(receiver, ReceivedFrom(receiver, sender), true)), -1);
        } else {
            // The roles turn round: the receiver now asks the sender, and the friendship is made
            // without a call to HandleFriendRequest.
            const Object mine = ById(receiver, sender.Id);
            ASSERT_EQ(ErrorOf(mine), -1) << Json::Serialize(mine);
            EXPECT_EQ(mine.at("FriendRequestState"), "Accepted");
        }
        // Looks for the one friend instead of counting, since the lists grow from case to case:
        // Ben has both Cy and Ada after the second.
        const auto isWith = [](const Array& friends, const Player& other) {
            return std::ranges::any_of(friends, [&](const Json::Value& record) {
                return record.at("FriendId").as_string() == other.Id;
            });
        };
        EXPECT_TRUE(isWith(Friends(receiver), sender));
        EXPECT_TRUE(isWith(Friends(sender), receiver));
        EXPECT_TRUE(std::ranges::none_of(Requests(receiver), [&](const Json::Value& record) {
            return record.at("FriendId").as_string() == sender.Id;
        })) << "no request is left between friends";
    }
}

// By code, a request from the other that still waits becomes friends at once, and the reply says so.
TEST_F(HubFriends, AskingSomebodyWhoAskedFirstMakesFriendsByCodeToo) {
    ASSERT_EQ(ErrorOf(ByCode(Ada, Ben.Code, "Hi")), -1);
    const Object reply = ByCode(Ben, Ada.Code);
    ASSERT_EQ(ErrorOf(reply), -1) << Json::Serialize(reply);
    EXPECT_EQ(reply.at("FriendRequestState"), "Accepted");
    EXPECT_EQ(reply.at("NewFriendId").as_string(), Ada.Id);
    // An accepted request brings the caller's new friend record along; a pending or ignored one
    // has no "Friend" at all.
    EXPECT_EQ(reply.at("Friend").at("RecordType"), "Friend");
    EXPECT_EQ(Friends(Ada).size(), 1u);
    // 36 is for friends, 31 for a request that still waits, so the two refusals can be told apart.
    EXPECT_EQ(ErrorOf(ByCode(Ben, Ada.Code)), 36) << "friends already";
}

TEST_F(HubFriends, ARefusedRequestStaysPendingForItsSenderAndTellsThemNothing) {
    ASSERT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), -1);
    const std::string id = ReceivedFrom(Ben, Ada);
    const Object refused = Answer(Ben, id, false);
    ASSERT_EQ(ErrorOf(refused), -1) << Json::Serialize(refused);
    EXPECT_EQ(refused.at("RequestId").as_string(), id);
    EXPECT_EQ(refused.at("FriendRequestState"), "Ignored");
    EXPECT_EQ(refused.at("NewFriendId").as_string(), Ada.Id);
    EXPECT_FALSE(refused.contains("Friend"));

    // The two records part here: the receiver's shows the refusal, while the sender's stays as it
    // was and gives nothing away.
    EXPECT_EQ(Requests(Ben).at(0).at("FriendRequestState"), "Ignored");
    EXPECT_EQ(Requests(Ada).at(0).at("FriendRequestState"), "Pending");
    // A refusal can't be turned into a yes through the same id; it takes a new request from either
    // side.
    EXPECT_EQ(ErrorOf(Answer(Ben, id, true)), 18);
    EXPECT_EQ(Friends(Ada), Array());
    EXPECT_EQ(Friends(Ben), Array());
}

TEST_F(HubFriends, AcceptingMakesARecordForEachWithOneNewChannelAndClearsTheirRequests) {
    // Three requests, of which only the first is between Ada and Ben. The other two each share one
    // party with it, so clearing too much would show in the counts below.
    ASSERT_EQ(ErrorOf(ByCode(Ada, Ben.Code, "Rematch?")), -1);
    ASSERT_EQ(ErrorOf(ByCode(Cy, Ben.Code)), -1);
    ASSERT_EQ(ErrorOf(ByCode(Ada, Cy.Code)), -1);
    const std::string id = ReceivedFrom(Ben, Ada);

    const Object accepted = Answer(Ben, id, true);
    ASSERT_EQ(ErrorOf(accepted), -1) << Json::Serialize(accepted);
    EXPECT_EQ(accepted.at("RequestId").as_string(), id);
    EXPECT_EQ(accepted.at("FriendRequestState"), "Accepted");
    EXPECT_EQ(accepted.at("NewFriendId").as_string(), Ada.Id);
    // A reference into the reply, so accepted has to outlive it. The record is the caller's: Ben
    // owns it and Ada is the friend.
    const Object& record = accepted.at("Friend").as_object();
    EXPECT_EQ(record.at("RecordType"), "Friend");
    EXPECT_EQ(record.at("VellowayId").as_string(), Ben.Id);
    EXPECT_EQ(record.at("FriendId").as_string(), Ada.Id);
    // The request's message passes to the friend record, since the request itself is about to be
    // gone.
    EXPECT_EQ(record.at("RequestMessage"), "Rematch?");
    const std::string channel(record.at("ChatChannelId").as_string());
    EXPECT_TRUE(Guid::IsValid(channel)) << channel;

    // What the reply showed is exactly what the list returns afterwards, field for field.
    EXPECT_EQ(Friends(Ben), Array{record});
    const Array adas = Friends(Ada);
    ASSERT_EQ(adas.size(), 1u);
    EXPECT_EQ(adas[0].at("FriendId").as_string(), Ben.Id);
    // Each side has a record with its own id, but the channel is shared; with two different ones
    // the friends would not meet in the same chat.
    EXPECT_EQ(adas[0].at("ChatChannelId").as_string(), channel);
    EXPECT_NE(adas[0].at("id"), record.at("id"));

    // Only requests between the two went; Cy's to Ben and Ada's to Cy stay.
    EXPECT_EQ(Requests(Ben).size(), 1u);
    EXPECT_EQ(Requests(Ben).at(0).at("FriendId").as_string(), Cy.Id);
    EXPECT_EQ(Requests(Ada).size(), 1u);
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), 36);
    EXPECT_EQ(ErrorOf(ById(Ben, Ada.Id)), 36);
    // The accepted request no longer exists, so a second yes gets the same 18 as an id that never
    // did.
    EXPECT_EQ(ErrorOf(Answer(Ben, id, true)), 18);

    // A second friendship gets a channel of its own, and the list keeps its order.
    ASSERT_EQ(ErrorOf(Answer(Ben, ReceivedFrom(Ben, Cy), true)), -1);
    const Array bens = Friends(Ben);
    ASSERT_EQ(bens.size(), 2u);
    EXPECT_EQ(bens[1].at("FriendId").as_string(), Cy.Id);
    EXPECT_NE(bens[1].at("ChatChannelId").as_string(), channel);
}

TEST_F(HubFriends, SeeingMarksOnlyTheCallersRecordsAndDeletingEndsBothSides) {
    ASSERT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), -1);
    const std::string received = ReceivedFrom(Ben, Ada), sent(Requests(Ada).at(0).at("id").as_string());
    // Ada passes her own record's id and Ben's. The call succeeds, but Ben's is passed over
    // without an error, and his record stays unseen until he marks it himself.
    EXPECT_EQ(ErrorOf(Call("MarkFriendDataAsSeen", {{"RequestIds", Array{sent, received}}}, Ada)), -1);
    EXPECT_EQ(Requests(Ben).at(0).at("IsRequestSeen"), false);
    EXPECT_EQ(Requests(Ada).at(0).at("IsRequestSeen"), true);
    EXPECT_EQ(ErrorOf(Call("MarkFriendDataAsSeen", {{"RequestIds", Array{received}}}, Ben)), -1);
    EXPECT_EQ(Requests(Ben).at(0).at("IsRequestSeen"), true);
    // The ids have to be an array; a bare string is refused, not read as one id or as a wish for
    // all.
    EXPECT_EQ(ErrorOf(Call("MarkFriendDataAsSeen", {{"RequestIds", "all"}}, Ben)), 1);

    ASSERT_EQ(ErrorOf(Answer(Ben, received, true)), -1);
    // Gives Ben a second friend, so that the deletion below has something it must leave alone: one
    // of his two remains.
    BeFriends(Cy, Ben);
    EXPECT_EQ(ErrorOf(Call("DeleteFriend", {{"FriendId", Ada.Id}}, Ben)), -1);
    EXPECT_EQ(Friends(Ada), Array());
    EXPECT_EQ(Friends(Ben).size(), 1u);
    EXPECT_EQ(ErrorOf(Call("DeleteFriend", {{"FriendId", Ada.Id}}, Ben)), -1); // not a friend: still OK
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), -1);                             // and free to ask again
}

TEST_F(HubFriends, ABlockHidesEachFromTheOtherAndEndsWhatWasBetweenThem) {
    BeFriends(Ada, Ben);
    // This pending request serves twice: it must outlast Ada's block of Ben and the refused calls
    // further down, and go only when Ada blocks Cy.
    ASSERT_EQ(ErrorOf(ByCode(Cy, Ada.Code)), -1);
    // Ben can find Ada before the block, which is what gives the empty searches after it their
    // meaning.
    ASSERT_EQ(Search(Ben, Ada.Code).size(), 1u);
    EXPECT_EQ(Search(Ben, Ada.Code).at(0).at("DisplayName"), "Ada");

    const Object blocked = Block(Ada, Ben.Id);
    ASSERT_EQ(ErrorOf(blocked), -1) << Json::Serialize(blocked);
    EXPECT_EQ(blocked.at("PlayerProfile").at("VellowayId").as_string(), Ada.Id);
    EXPECT_EQ(blocked.at("PlayerProfile").at("BlockedUserIds"), Array{Ben.Id});
    EXPECT_EQ(Friends(Ada), Array());
    EXPECT_EQ(Friends(Ben), Array());
    EXPECT_EQ(Block(Ada, Ben.Id).at("PlayerProfile").at("BlockedUserIds"), Array{Ben.Id}); // once

    // Both directions are tried, since the blocker loses sight of the blocked as well.
    for (const auto& [searcher, code] : {std::pair{Ben, Ada.Code}, std::pair{Ada, Ben.Code}})
        EXPECT_EQ(Search(searcher, code), Array()) << searcher.Id;
    // 17 and 4 are what an unknown code and an unknown id get, so the answer doesn't tell a block
    // from an account that isn't there. Ada, who made the block, gets the same.
    EXPECT_EQ(ErrorOf(ByCode(Ben, Ada.Code)), 17);
    EXPECT_EQ(ErrorOf(ById(Ben, Ada.Id)), 4);
    EXPECT_EQ(ErrorOf(ByCode(Ada, Ben.Code)), 17);
    // A third player still finds Ada. One's own code finds nobody.
    EXPECT_EQ(Search(Cy, Ada.Code).size(), 1u);
    EXPECT_EQ(Search(Ada, Ada.Code), Array());
    EXPECT_EQ(Search(Ada, "ZZZZZZZZ"), Array());

    // Many at once: an id that names nobody else is refused, and nobody is blocked by that call.
    const auto blockMany = [&](Array ids) {
        return Call("PlayerBlocksAndDeletesFriends",
                    {{"PlayerBlocksAndDeletesFriendsArgs", Object{{"UserIdsToBlock", ids}}}}, Ada);
    };
    // An id must match exactly: Cy's in upper case, with a blank in front, or replaced by the
    // friend code names nobody and gives 4. One's own id is a known one and gives 1 instead.
    const struct {
        std::string id;
        int error;
    } nobodies[] = {
        {"0123456789abcdef0123456789abcdef", 4},
        {Strings::ToUpper(Cy.Id), 4},
        {" " + Cy.Id, 4},
        {Cy.Code, 4},
        {Ada.Id, 1},
    };
    for (const auto& [id, error] : nobodies) {
        // Cy's valid id comes first in the list, so a hub that blocked as it read along would have
        // blocked Cy before it met the bad one. Cy's request to Ada, counted after the loop, would
        // then be gone.
        EXPECT_EQ(ErrorOf(blockMany({Cy.Id, id})), error) << id;
        EXPECT_EQ(ErrorOf(Call("BlockFriend",
                               {{"PlayerBlocksAndDeletesFriendArgs", Object{{"FriendId", id}}}}, Ada)),
                  error)
            << id;
    }
    EXPECT_EQ(Requests(Cy).size(), 1u) << "nobody was blocked";
    // Repeated ids count once, and pending requests both ways go.
    const Object many = blockMany({Cy.Id, Cy.Id});
    ASSERT_EQ(ErrorOf(many), -1) << Json::Serialize(many);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(many.at("PlayerProfile").at("BlockedUserIds"), (Array{Ben.Id, Cy.Id}));
    EXPECT_EQ(Requests(Ada), Array());
    EXPECT_EQ(Requests(Cy), Array());
    // An empty list is a valid call that changes nothing and returns the blocks as they stand.
    EXPECT_EQ(blockMany({}).at("PlayerProfile").at("BlockedUserIds"), (Array{Ben.Id, Cy.Id}));
    // A list under a wrong key must be refused. Read as a missing and so empty list, it would
    // answer "OK" and leave the caller believing that somebody was blocked.
    for (const char* misnamed : {"UserIdToBlock", "userIdsToBlock", "BlockedUserIds"})
        EXPECT_EQ(
            ErrorOf(Call("PlayerBlocksAndDeletesFriends",
                         {{"PlayerBlocksAndDeletesFriendsArgs", Object{{misnamed, Array{Ben.Id}}}}}, Ada)),
            1)
            << misnamed;
    // A new login returns the list too, so it is kept with the account and not just echoed by the
    // blocking calls.
    EXPECT_EQ(Call("LoginWithToken", {}, Ada).at("PlayerProfile").at("BlockedUserIds"),
              (Array{Ben.Id, Cy.Id}));
}

// A device may not have heard of a block yet, so the lobbies take the one that the hub keeps.
TEST_F(HubFriends, ABlockKeepsLobbiesApartBothWaysWhateverTheDevicesSend) {
    // Lobby clients carry the same id and token as the hub accounts, which is how a block made on
    // the hub can apply to them.
    const auto player = [&](const Player& account) {
        return WirePlayer(Server.Url(), WirePlayer::HubAccount{account.Id, account.Token});
    };
    WirePlayer ada = player(Ada), ben = player(Ben), cy = player(Cy);
    const auto listed = [](WirePlayer& lister) {
        Array ids;
        // The reply is held in the loop's init statement. Written straight into the range, the
        // parsed value would be a temporary that, before C++23, is destroyed before the first pass
        // and leaves the loop on a dangling array.
        for (const auto reply = lister.Call("RequestsPublicLobbies").Parsed();
             const auto& lobby : reply.at("Lobbies").as_array())
            ids.push_back(lobby.at("GameId"));
        return ids;
    };
    ASSERT_EQ(ErrorOf(Block(Ada, Ben.Id)), -1);
    const std::string adas = ada.Create({{"LobbyVisibility", 0}}),
                      bens = ben.Create({{"LobbyVisibility", 0}});
    // Each of the two still sees their own lobby but not the other's. Cy, outside the block, sees
    // both in the order they were made.
    EXPECT_EQ(listed(ben), Array{bens});
    EXPECT_EQ(listed(ada), Array{adas});
    EXPECT_EQ(listed(cy), (Array{adas, bens}));
    EXPECT_EQ(ben.Join(adas).Outcome(), "Plexor");
    EXPECT_EQ(cy.Join(adas).Status, 200);
}

// Blocks are read when each list is made and each join decided: one made after the blocker sat down keeps
// the blocked out of the blocker's table and of a third player's where the blocker sits, by the list, by id
// and by room code, and after the owner has removed them.
TEST_F(HubFriends, ABlockMadeAfterTheBlockerSatDownKeepsTheBlockedOut) {
    WirePlayer ada(Server.Url(), {Ada.Id, Ada.Token}), ben(Server.Url(), {Ben.Id, Ben.Token}),
        cy(Server.Url(), {Cy.Id, Cy.Token});
    // Two public lobbies and one made with the defaults, which Ben can try only by its room code.
    const std::string adas = ada.Create({{"LobbyVisibility", 0}}), cys = cy.Create({{"LobbyVisibility", 0}}),
                      invited = ada.Create();
    // Both joins come before the block: Ada sits at Cy's table and Ben at Ada's when it is made.
    ASSERT_EQ(ada.Join(cys).Status, 200);
    ASSERT_EQ(ben.Join(adas).Status, 200);
    const std::string roomCode(
        ada.Lobby("RequestsLobby", {{"GameId", invited}}).at("LobbyRoomCode").as_string());
    ASSERT_EQ(ErrorOf(Block(Ada, Ben.Id)), -1);

    const auto listed = [](WirePlayer& lister) {
        return lister.Call("RequestsPublicLobbies").Parsed().at("Lobbies").as_array().size();
    };
    // Ben sees neither public lobby: Ada owns one and sits in the other. Cy sees two, not three,
    // because the one made with the defaults isn't listed.
    EXPECT_EQ(listed(ben), 0u);
    EXPECT_EQ(listed(cy), 2u);
    EXPECT_EQ(ben.Join(cys).Outcome(), "Plexor");
    EXPECT_EQ(ben.Call("JoinsLobbyByRoomCode",
                       {{"LobbyRoomCode", roomCode}, {"UserData", Object{{"PlayerIdType", 1}}}})
                  .Outcome(),
              "Plexor");
    EXPECT_EQ(ben.Join(adas).Status, 200) << "a block takes nobody out of a lobby they sit in";
    // Ada, as the owner, removes Ben by his id. Until then his join finds him already seated and
    // succeeds; from here on it is a new one, and the block decides it.
    ASSERT_EQ(ada.Call("LeavesLobby", {{"GameId", adas}, {"UserId", Ben.Id}}).Status, 200);
    EXPECT_EQ(ben.Join(adas).Outcome(), "Plexor");
}

TEST_F(HubFriends, AnAccountHasAHundredPendingRequestsAndAMinorNoneWithoutAParent) {
    // 99 strangers and then Ben fill the hundred exactly, so Cy is the 101st and gets 16.
    for (int other = 0; other < 99; ++other) {
        const Player stranger = SignIn(fmt::format("player{0}@example.org", other), "Traveller");
        ASSERT_EQ(ErrorOf(ById(Ada, stranger.Id)), -1) << other;
    }
    ASSERT_EQ(ErrorOf(ById(Ada, Ben.Id)), -1); // the hundredth
    EXPECT_EQ(ErrorOf(ById(Ada, Cy.Id)), 16);
    ASSERT_EQ(ErrorOf(Answer(Ben, ReceivedFrom(Ben, Ada), false)), -1);
    EXPECT_EQ(ErrorOf(ById(Ada, Cy.Id)), 16); // refused, but still pending for Ada
    // Ada's hundred are requests that she sent; they don't keep her from receiving one.
    EXPECT_EQ(ErrorOf(ById(Cy, Ada.Id)), -1);

    // The child's own call claims that friends are allowed. The requests below are refused all the
    // same, so the claim doesn't stand in for a parent's yes.
    const Object gate{
        {"ChildCompletesAgeGateArgs",
         Object{{"ChildPermissions", Object{{"Permissions", Object{{"Lumora.Friends", true}}}}}}}};
    ASSERT_EQ(ErrorOf(Call("ChildCompletesAgeGate", gate, Cy)), -1);
    EXPECT_EQ(ErrorOf(ByCode(Cy, Ben.Code)), 1);
    EXPECT_EQ(ErrorOf(ById(Cy, Ben.Id)), 1);
}

// A minor whose parent has not allowed friends holds no request by any way that one is sent, and looks to
// the sender as nobody at all: nothing of it, the message least of all, waits to appear once friends are
// allowed. A request that reached the account before the age gate made it a minor goes on both sides.
TEST_F(HubFriends, AMinorWithoutAParentsYesToFriendsHoldsNoRequestNowOrLater) {
    ASSERT_EQ(ErrorOf(ById(Ada, Cy.Id)), -1);
    const std::string before = ReceivedFrom(Cy, Ada);
    const Object gate{{"ChildCompletesAgeGateArgs",
                       Object{{"ChildPermissions", Object{{"ChildId", -1}, {"Permissions", Object()}}}}}};
    ASSERT_EQ(ErrorOf(Call("ChildCompletesAgeGate", gate, Cy)), -1);
    EXPECT_TRUE(Requests(Cy).empty());
    EXPECT_TRUE(Requests(Ada).empty());
    // The id was valid before the age gate. It must not work afterwards, or a kept id would still
    // make the friendship.
    EXPECT_EQ(ErrorOf(Answer(Cy, before, true)), 18);
    EXPECT_TRUE(Friends(Cy).empty());

    const Object parent{{"EmailAddress", "parent@example.org"},
                        {"DateOfBirth", "2016-03-05T00:00:00Z"},
                        {"Country", "GB"},
                        {"Language", "en"},
                        {"DefaultDisplayName", "Traveller 1234"}};
    // This has to come before parentAllows, which takes its link from the mail sent to this
    // address.
    ASSERT_EQ(ErrorOf(Call("PlayerRequestsParentalVerification",
                           {{"PlayerRequestsParentalVerificationArgs", parent}}, Cy)),
              -1);
    // Posts the consent form as a browser would, with the form's key first and the ticked boxes
    // after it, which is why each box starts with "&". The 303 is the redirect after a form that
    // was taken. An ASSERT in here leaves only the lambda, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const auto parentAllows = [&](const std::string& ticked) {
        WireClient browser(Server.Url());
        browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        const std::string link = MailedLink(Server, "parent@example.org");
        ASSERT_EQ(browser.Send("POST", "/account/consent", FormKeyOf(Server, link) + ticked).Status, 303);
    };
    // The first round runs before the parent has answered, the second after a yes to the account
    // but not to friends. Nothing may change for Ben between them.
    for (const char* allowed : {"", "&Lumora.AccountCreation=on"}) {
        SCOPED_TRACE(allowed);
        if (*allowed)
            ASSERT_NO_FATAL_FAILURE(parentAllows(allowed));
        EXPECT_EQ(
            ErrorOf(Call("PlayerSendsFriendRequestByVellowayId",
                         {{"FriendVellowayId", Cy.Id}, {"Message", "hi kid, want to be friends?"}}, Ben)),
            4);
        EXPECT_EQ(ErrorOf(ByCode(Ben, Cy.Code, "hi kid, want to be friends?")), 17);
        EXPECT_TRUE(Search(Ben, Cy.Code).empty());
        EXPECT_TRUE(Requests(Cy).empty());
        EXPECT_TRUE(Requests(Ben).empty());
    }

    // The form can be sent a second time, now with friends ticked, and the later answer widens the
    // earlier one.
    ASSERT_NO_FATAL_FAILURE(parentAllows("&Lumora.AccountCreation=on&Lumora.Friends=on"));
    EXPECT_TRUE(Requests(Cy).empty()) << "nothing waited for the parent's yes";
    EXPECT_EQ(Search(Ben, Cy.Code).size(), 1u);
    ASSERT_EQ(ErrorOf(ById(Ben, Cy.Id)), -1);
    EXPECT_FALSE(ReceivedFrom(Cy, Ben).empty());
}

TEST_F(HubFriends, APlayerReceivesAHundredRequestsAtMostAndAnUnconfirmedAccountSendsNone) {
    // A hundred different senders with one request each, so it is Ada's limit as receiver that is
    // reached and no sender's.
    for (int other = 0; other < 100; ++other) {
        const Player stranger = SignIn(fmt::format("player{0}@example.org", other), "Traveller");
        ASSERT_EQ(ErrorOf(ById(stranger, Ada.Id)), -1) << other;
    }
    EXPECT_EQ(ErrorOf(ById(Ben, Ada.Id)), 16);
    // Refusing the oldest frees a place for the receiver. The sender's side is different: there a
    // refused request goes on counting, as the test before last but one shows for Ada.
    ASSERT_EQ(ErrorOf(Answer(Ada, std::string(Requests(Ada).at(0).at("id").as_string()), false)), -1);
    EXPECT_EQ(ErrorOf(ById(Ben, Ada.Id)), -1); // A refusal makes room.

    // Eve has a token of her own, but her address is not confirmed; both ways of asking are
    // refused with 1, and nothing reaches Cy.
    const std::string eve = UnconfirmedAccount(Server, "eve@example.org", "secret 42", "Eve").Token;
    EXPECT_EQ(ErrorOf(Call("EnterFriendCode", {{"FriendCode", Cy.Code}, {"Message", ""}}, eve)), 1);
    EXPECT_EQ(ErrorOf(Call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", Cy.Id}}, eve)), 1);
    EXPECT_TRUE(Requests(Cy).empty());
}

TEST_F(HubFriends, AReportIsTheTokenOwnersAndNamesItsReasons) {
    // The body names Cy as the reporter while the token is Ada's. The token has to win, or anybody
    // could file reports in another's name.
    const auto report = [&](const Json::Value& reasons, const std::string& offender) {
        return Call("ReportFriend",
                    {{"PlayerReportsFriendArgs", Object{{"ReporterVellowayId", Cy.Id},
                                                        {"OffenderVellowayId", offender},
                                                        {"ReportedReasons", reasons}}}},
                    Ada);
    };
    EXPECT_EQ(ErrorOf(report(Array{"VerbalAbuse", "OffensiveUsername"}, Ben.Id)), -1);
    // Reasons are a list of known names: a number, an unknown name and a bare string are each
    // refused, while null counts as no reason.
    EXPECT_EQ(ErrorOf(report(Array{1}, Ben.Id)), 1);
    EXPECT_EQ(ErrorOf(report(Array{"Rudeness"}, Ben.Id)), 1);
    EXPECT_EQ(ErrorOf(report("Cheating", Ben.Id)), 1);
    // Cy is both the claimed reporter and the offender here, and the report is still taken; the
    // ban on reporting oneself goes by the token, as the next call shows.
    EXPECT_EQ(ErrorOf(report(nullptr, Cy.Id)), -1); // no reason given
    EXPECT_EQ(ErrorOf(report(Array{"Cheating"}, Ada.Id)), 1);
    EXPECT_EQ(ErrorOf(report(Array{"Cheating"}, "0123456789abcdef0123456789abcdef")), 4);

    // Opens the server's store a second time, to see what was written and not only what was
    // answered. Of the seven calls above two succeeded, and the five refused must have left no
    // report.
    Server::Database database(Server.Store(), {});
    const auto reports = Server::HubReports(database, true).List();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].ReporterVellowayId, Ada.Id);
    EXPECT_EQ(reports[0].OffenderVellowayId, Ben.Id);
    using Lumora::Cloud::Shared::Domain::Values::ReportReasons;
    EXPECT_EQ(reports[0].ReportedReasons,
              (std::vector{ReportReasons::VerbalAbuse, ReportReasons::OffensiveUsername}));

    // Whoever runs the server reads them, oldest first, with the names the accounts show.
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    // The quotes keep the shell from splitting a path at a blank or acting on characters in the
    // database URL.
    const std::string command = fmt::format("'{0}' reports --data '{1}' --database '{2}'", program.string(),
                                            Server.Folder.Path.string(), Server.Store().Url);
    // pclose is the deleter, so the pipe is closed and the program waited for even when a check
    // below leaves the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(output);
    std::string printed;
    // A line longer than the buffer arrives in pieces, and appending them puts it together again.
    for (char buffer[256]; fgets(buffer, sizeof buffer, output.get());)
        printed += buffer;
    // The doubled braces come out of fmt as single ones, so "{{10}}" becomes a count of ten
    // characters for the date. The pattern must match the whole output, so a third report or any
    // extra line fails it.
    EXPECT_THAT(printed, testing::MatchesRegex(fmt::format(
                             "[-0-9]{{10}} [:0-9]{{8}}  Ada \\({0}\\) reported Ben \\({1}\\): VerbalAbuse, "
                             "OffensiveUsername\n[-0-9]{{10}} [:0-9]{{8}}  Ada \\({0}\\) reported Cy "
                             "\\({2}\\): no reason given\n",
                             Ada.Id, Ben.Id, Cy.Id)));
}

TEST_F(HubFriends, PushesAreTakenAndDroppedAndTheHubListsNoOtherGames) {
    // Only the reply is checked: the hub says "OK" to a push, but a call without a token still
    // gets 9.
    EXPECT_EQ(ErrorOf(Call("SendPushNotification",
                           {{"ReceiverIds", Array{Ben.Id}}, {"Title", "Hi"}, {"Body", "There"}}, Ada)),
              -1);
    EXPECT_EQ(ErrorOf(Call("SendPushNotification", {}, "")), 9);
    const WireReply games = Client.Send("GET", "/assets/AllGames/AllGames.json");
    EXPECT_EQ(games.Status, 200);
    EXPECT_EQ(games.Parsed(), (Object{{"hubGames", Array()}}));
}

// A request and an acceptance each change records of two accounts. When the write fails, both
// sides must be left as they were, not one with the change and the other without.
TEST(HubFriendsDurability, AFullDiskRefusesARequestOrAnAnswerAndLosesNeitherHalf) {
    HubOnFullDisk disk;
    const auto ada = disk.SignIn("ada@example.org", "Ada"), ben = disk.SignIn("ben@example.org", "Ben");
    const auto call = [&](const std::string& function, Object body, const std::string& token) {
        return disk.Call(function, std::move(body), token);
    };
    const auto limitFiles = [&](rlim_t size) { disk.LimitFiles(size); };
    const auto requests = [&](const std::string& token) {
        return call("PlayerRequestsFriendRequests", {}, token).at("FriendRequests").as_array();
    };
    const auto send = [&] {
        return call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", ben.Id}}, ada.Token);
    };

    // Set only after the sign-ins, which need to write. It is lifted again before each look at the
    // result, so that the reads and later calls run on a working hub.
    limitFiles(1);
    const Object full = send();
    EXPECT_EQ(full.at("Status"), "Error");
    EXPECT_EQ(full.at("HubErrorCode"), 15);
    limitFiles(RLIM_INFINITY);
    EXPECT_EQ(requests(ada.Token), Array());
    EXPECT_EQ(requests(ben.Token), Array());

    // The same request now goes through instead of being refused as a repeat, so the failed one
    // left no trace that counts.
    ASSERT_EQ(send().at("Status"), "OK");
    const std::string id(requests(ben.Token).at(0).at("id").as_string());
    limitFiles(1);
    const Object answer =
        call("HandleFriendRequest", {{"RequestId", id}, {"FriendRequestAccepted", true}}, ben.Token);
    EXPECT_EQ(answer.at("HubErrorCode"), 15);
    limitFiles(RLIM_INFINITY);
    // The failed yes made no friend record and used up neither half of the request, which is why
    // the same id can be answered again below.
    EXPECT_EQ(call("GetFriends", {}, ada.Token).at("FriendList"), Array());
    EXPECT_EQ(requests(ada.Token).size(), 1u);
    EXPECT_EQ(requests(ben.Token).size(), 1u);
    EXPECT_EQ(call("HandleFriendRequest", {{"RequestId", id}, {"FriendRequestAccepted", true}}, ben.Token)
                  .at("Status"),
              "OK");
}

} // namespace
} // namespace Corvanta
