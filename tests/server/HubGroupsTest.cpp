#include "server/HubOnFullDisk.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Corvanta {
namespace {

using Json::Array;
using Json::Object;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Player = WirePlayer::HubAccount;

/// Groups over the hub's wire, between accounts that signed in by mail and made friends there.
struct HubGroups : testing::Test {
    TestServer Server;
    WireClient Client{Server.Url()};
    Player Ada = SignInByMail(Server, "ada@example.org", "Ada"),
           Ben = SignInByMail(Server, "ben@example.org", "Ben"),
           Cy = SignInByMail(Server, "cy@example.org", "Cy"),
           Dan = SignInByMail(Server, "dan@example.org", "Dan");

    HubGroups() {
        MakeFriends(Ada, Ben);
        MakeFriends(Ada, Cy);
    }

    Object Call(const std::string& function, Object body, const Player& caller) {
        body["Token"] = caller.Token;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }

    /// The hub error's number, or -1 for "OK".
    static int ErrorOf(const Object& reply) {
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    void MakeFriends(const Player& one, const Player& other) {
        ASSERT_EQ(
            ErrorOf(Call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", other.Id}}, one)), -1);
        const Object requests = Call("PlayerRequestsFriendRequests", {}, other);
        for (const auto& request : requests.at("FriendRequests").as_array())
            if (request.at("FriendId").as_string() == one.Id)
                ASSERT_EQ(
                    ErrorOf(Call("HandleFriendRequest",
                                 {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}}, other)),
                    -1);
    }

    static Array Ids(const std::vector<Player>& players) {
        Array ids;
        for (const Player& player : players)
            ids.emplace_back(player.Id);
        return ids;
    }

    Object Create(const Player& caller, const Json::Value& members, const Json::Value& name = "Night train",
                  const std::string& description = "") {
        return Call("CreateNewGroup",
                    {{"GroupName", name}, {"GroupDescription", description}, {"MemberList", members}},
                    caller);
    }
    /// A new group's id, or "" if it was refused.
    std::string Made(const Player& caller, const std::vector<Player>& members) {
        const Object reply = Create(caller, Ids(members));
        EXPECT_EQ(ErrorOf(reply), -1) << reply;
        return ErrorOf(reply) == -1 ? std::string(reply.at("NewGroupId").as_string()) : "";
    }

    Array Groups(const Player& of) { return Call("GetGroups", {}, of).at("Groups").as_array(); }

    /// The members' ids in the order the server gives them; empty if the caller is refused.
    std::vector<std::string> Members(const Player& caller, const std::string& groupId) {
        const Object reply = Call("GetGroupMembers", {{"GroupId", groupId}}, caller);
        std::vector<std::string> ids;
        if (ErrorOf(reply) == -1)
            for (const auto& member : reply.at("MemberList").as_array())
                ids.emplace_back(member.at("VellowayId").as_string());
        return ids;
    }

    Object AddTo(const Player& caller, const std::string& groupId, const std::vector<Player>& members) {
        return Call("AddGroupMember", {{"GroupId", groupId}, {"MemberList", Ids(members)}}, caller);
    }
    Object Remove(const Player& caller, const std::string& groupId, const Player& member) {
        return Call("DeleteGroupMember", {{"GroupId", groupId}, {"MemberId", member.Id}}, caller);
    }
};

TEST_F(HubGroups, AGroupOfTheCallerAndTwoFriendsIsListedForEachInJoinOrder) {
    const Object made =
        Create(Ada, Array{Ben.Id, Ada.Id, Cy.Id, Ben.Id}, "Night train", "Sleepers to the coast");
    ASSERT_EQ(ErrorOf(made), -1) << made;
    const std::string id(made.at("NewGroupId").as_string());
    const std::string later = Made(Ada, {Ada, Cy});

    for (const Player& member : {Ada, Ben, Cy}) {
        EXPECT_THAT(Members(member, id), ElementsAre(Ben.Id, Ada.Id, Cy.Id));
        const Array groups = Groups(member);
        ASSERT_FALSE(groups.empty());
        const Object& group = groups.at(0).as_object();
        EXPECT_EQ(group.at("GroupId").as_string(), id);
        EXPECT_EQ(group.at("GroupName"), "Night train");
        EXPECT_EQ(group.at("GroupDescription"), "Sleepers to the coast");
        EXPECT_EQ(group.at("LastUnreadMsgId"), 0);
        EXPECT_EQ(group.at("ChatChannelId").as_string(), id); // A group's channel has its id.
    }
    const Array adas = Groups(Ada);
    ASSERT_EQ(adas.size(), 2u);
    EXPECT_EQ(adas.at(1).at("GroupId").as_string(), later); // oldest first
    EXPECT_NE(adas.at(1).at("ChatChannelId"), adas.at(0).at("ChatChannelId"));
    EXPECT_EQ(Groups(Ben).size(), 1u);
    EXPECT_EQ(Groups(Dan), Array());

    const Object ben = Call("GetGroupMembers", {{"GroupId", id}}, Ben).at("MemberList").at(0).as_object();
    EXPECT_EQ(ben.at("DisplayName"), "Ben");
}

TEST_F(HubGroups, ACreateNeedsTheCallerFriendsOnlyAndAFitName) {
    const std::string units32(32, 'n'), pairs16 = [] {
        std::string text;
        for (int i = 0; i < 16; ++i)
            text += "\xF0\x9F\x9A\x82"; // a locomotive: two UTF-16 units
        return text;
    }();
    struct Case {
        const char* What;
        Json::Value Members;
        std::string Name, Description;
        int Error;
    };
    const auto ids = [&](std::vector<Player> players) { return Json::Value(Ids(players)); };
    const std::vector<Case> cases{
        {"a stranger", ids({Ada, Ben, Dan}), "Night train", "", 38},
        {"without the caller", ids({Ben, Cy}), "Night train", "", 38},
        {"an unknown id", Json::Value(Array{Ada.Id, "0123456789abcdef0123456789abcdef"}), "Night train", "",
         38},
        {"an empty name", ids({Ada, Ben}), "", "", 1},
        {"a blank name", ids({Ada, Ben}), " \t ", "", 1},
        {"Hangul fillers", ids({Ada, Ben}), "\u3164\uFFA0", "", 1},
        {"ideographic spaces", ids({Ada, Ben}), "\u3000\u3000", "", 1},
        {"the braille blank", ids({Ada, Ben}), "\u2800", "", 1},
        {"a joiner between letters", ids({Ada, Ben}), "Night\u200Dtrain", "", 1},
        {"33 units", ids({Ada, Ben}), units32 + "n", "", 1},
        {"17 pairs", ids({Ada, Ben}), pairs16 + "\xF0\x9F\x9A\x82", "", 1},
        {"201 units of description", ids({Ada, Ben}), "Night train", std::string(201, 'd'), 1},
        {"no list", Json::Value(nullptr), "Night train", "", 1},
        {"a list of numbers", Json::Value(Array{1, 2}), "Night train", "", 1},
        {"32 units", ids({Ada, Ben}), units32, std::string(200, 'd'), -1},
        {"16 pairs", ids({Ada}), pairs16, "", -1},
    };
    int made = 0;
    for (const Case& test : cases) {
        const Object reply = Create(Ada, test.Members, Json::ToValue(test.Name), test.Description);
        EXPECT_EQ(ErrorOf(reply), test.Error) << test.What << ": " << reply;
        made += test.Error == -1;
    }
    EXPECT_EQ(ErrorOf(Create(Ada, Ids({Ada, Ben}), 7)), 1) << "a name that is no text";
    EXPECT_EQ(Groups(Ada).size(), size_t(made));
    EXPECT_EQ(Groups(Dan), Array());
    EXPECT_EQ(Groups(Cy), Array());
}

TEST_F(HubGroups, AnUnknownGroupOrOneTheCallerIsNotInIsNotFoundForEveryCall) {
    MakeFriends(Dan, Ada);
    const std::string id = Made(Ada, {Ada, Ben});
    for (const std::string& group : {id, std::string("0123456789abcdef0123456789abcdef"), std::string()}) {
        EXPECT_EQ(ErrorOf(Call("GetGroupMembers", {{"GroupId", group}}, Dan)), 14) << group;
        EXPECT_EQ(ErrorOf(AddTo(Dan, group, {Dan})), 14);
        EXPECT_EQ(ErrorOf(AddTo(Dan, group, {Ada})), 14);
        EXPECT_EQ(ErrorOf(Remove(Dan, group, Ben)), 14);
        EXPECT_EQ(ErrorOf(Remove(Dan, group, Dan)), 14);
    }
    EXPECT_THAT(Members(Ada, id), ElementsAre(Ada.Id, Ben.Id));
}

TEST_F(HubGroups, AMemberAddsOwnFriendsAndRemovesAnyoneAndTheLastToLeaveEndsTheGroup) {
    MakeFriends(Ada, Dan);
    const std::string id = Made(Ada, {Ada, Ben});
    EXPECT_EQ(ErrorOf(AddTo(Ben, id, {Cy})), 38) << "Cy is Ada's friend, not Ben's";
    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {Cy, Dan, Cy})), -1);
    EXPECT_THAT(Members(Ben, id), ElementsAre(Ada.Id, Ben.Id, Cy.Id, Dan.Id));

    EXPECT_EQ(ErrorOf(Remove(Ben, id, Cy)), -1) << "any member removes anyone";
    EXPECT_EQ(ErrorOf(Remove(Ben, id, Cy)), 38) << "no longer a member";
    EXPECT_EQ(Groups(Cy), Array());
    EXPECT_EQ(ErrorOf(Call("GetGroupMembers", {{"GroupId", id}}, Cy)), 14);
    EXPECT_EQ(ErrorOf(Remove(Ada, id, Ada)), -1);
    EXPECT_EQ(ErrorOf(Remove(Dan, id, Dan)), -1);
    EXPECT_THAT(Members(Ben, id), ElementsAre(Ben.Id));
    EXPECT_EQ(Groups(Ben).size(), 1u);

    EXPECT_EQ(ErrorOf(Remove(Ben, id, Ben)), -1);
    EXPECT_EQ(Groups(Ben), Array());
    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {Ada})), 14) << "the group is gone, and nobody rejoins it";
}

TEST_F(HubGroups, AddingAPresentMemberChangesNothingAndAGroupNeverPassesFifty) {
    std::vector<Player> friends{Ada, Ben, Cy};
    for (int i = friends.size(); i <= 50; ++i) {
        friends.push_back(SignInByMail(Server, fmt::format("p{0}@example.org", i), fmt::format("P{0}", i)));
        MakeFriends(Ada, friends.back());
    }
    ASSERT_EQ(friends.size(), 51u); // Ada and 50 friends
    EXPECT_EQ(ErrorOf(Create(Ada, Ids(friends))), 1) << "51 members";

    std::vector<Player> first(friends.begin(), friends.begin() + 49);
    std::vector<Player> repeated = first;
    repeated.insert(repeated.end(), {Ben, Ada, Cy});
    const Object made = Create(Ada, Ids(repeated));
    ASSERT_EQ(ErrorOf(made), -1) << made;
    const std::string id(made.at("NewGroupId").as_string());
    std::vector<std::string> expected;
    for (const Player& member : first)
        expected.push_back(member.Id);
    EXPECT_THAT(Members(Ada, id), ElementsAreArray(expected));

    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {Ben, Ada})), -1);
    EXPECT_THAT(Members(Ada, id), ElementsAreArray(expected));
    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {friends[49], friends[50]})), 1) << "51 members";
    EXPECT_THAT(Members(Ada, id), ElementsAreArray(expected));
    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {Cy, friends[49], friends[49]})), -1);
    expected.push_back(friends[49].Id);
    EXPECT_THAT(Members(Ada, id), ElementsAreArray(expected));
    EXPECT_EQ(ErrorOf(AddTo(Ada, id, {friends[50]})), 1);
    EXPECT_EQ(Members(Ada, id).size(), 50u);
}

TEST(HubGroupsDurability, AFullDiskRefusesACreateOrAChangeAndKeepsTheGroupAsItWas) {
    HubOnFullDisk disk;
    const auto ada = disk.SignIn("ada@example.org", "Ada"), ben = disk.SignIn("ben@example.org", "Ben");
    disk.Call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", ben.Id}}, ada.Token);
    const auto request = disk.Call("PlayerRequestsFriendRequests", {}, ben.Token).at("FriendRequests").at(0);
    disk.Call("HandleFriendRequest", {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}},
              ben.Token);
    const auto create = [&] {
        return disk.Call("CreateNewGroup",
                         {{"GroupName", "Night train"}, {"MemberList", Array{ada.Id, ben.Id}}}, ada.Token);
    };
    const auto members = [&](const Json::Value& id) {
        return disk.Call("GetGroupMembers", {{"GroupId", id}}, ada.Token).at("MemberList").as_array().size();
    };

    disk.LimitFiles(1);
    const Object full = create();
    EXPECT_EQ(full.at("Status"), "Error");
    EXPECT_EQ(full.at("HubErrorCode"), 15);
    disk.LimitFiles(RLIM_INFINITY);
    EXPECT_EQ(disk.Call("GetGroups", {}, ada.Token).at("Groups"), Array());
    EXPECT_EQ(disk.Call("GetGroups", {}, ben.Token).at("Groups"), Array());

    const Object made = create();
    ASSERT_EQ(made.at("Status"), "OK");
    disk.LimitFiles(1);
    EXPECT_EQ(
        disk.Call("DeleteGroupMember", {{"GroupId", made.at("NewGroupId")}, {"MemberId", ben.Id}}, ada.Token)
            .at("HubErrorCode"),
        15);
    disk.LimitFiles(RLIM_INFINITY);
    EXPECT_EQ(members(made.at("NewGroupId")), 2u);
}

TEST_F(HubGroups, AnAccountIsInAHundredGroupsAtMostAndAnUnconfirmedOneAddsNobody) {
    for (int group = 0; group < 100; ++group)
        ASSERT_NE(Made(Ada, {Ada, Ben}), "") << group;
    EXPECT_EQ(ErrorOf(Create(Ada, Ids({Ada, Ben}))), 1);
    MakeFriends(Cy, Ben);
    const std::string cys = Made(Cy, {Cy});
    EXPECT_EQ(ErrorOf(AddTo(Cy, cys, {Ben})), 1);
    EXPECT_EQ(Groups(Ben).size(), 100u);

    // An account that an older server made by password, whose address nobody has confirmed, may befriend but
    // add nobody.
    const Player eve = UnconfirmedAccount(Server, "eve@example.org", "secret 42", "Eve");
    MakeFriends(Dan, eve);
    EXPECT_EQ(ErrorOf(Create(eve, Ids({eve, Dan}))), 1);
    EXPECT_NE(Made(eve, {eve}), "");
}

// A block ends the groups' hold on the blocker: it leaves those it shares with the blocked, who can no
// longer add it, nor read its profile.
TEST_F(HubGroups, ABlockLeavesTheGroupsSharedWithTheBlockedAndHidesTheProfile) {
    const std::string shared = Made(Ada, {Ada, Ben, Cy}), apart = Made(Ada, {Ada, Cy});
    const auto profiles = [&](const Player& caller, const Player& of) {
        return Call("PlayerRequestsPublicProfiles",
                    {{"PlayerRequestsPublicProfilesArgs", Object{{"VellowayIds", Array{of.Id}}}}}, caller)
            .at("PublicProfiles")
            .as_array()
            .size();
    };
    ASSERT_EQ(profiles(Ben, Ada), 1u);
    ASSERT_EQ(ErrorOf(Call("BlockFriend",
                           {{"PlayerBlocksAndDeletesFriendArgs", Object{{"FriendId", Ben.Id}}}}, Ada)),
              -1);
    EXPECT_THAT(Members(Cy, shared), ElementsAre(Ben.Id, Cy.Id));
    EXPECT_THAT(Members(Cy, apart), ElementsAre(Ada.Id, Cy.Id));
    EXPECT_EQ(ErrorOf(AddTo(Ben, shared, {Ada})), 38);
    EXPECT_EQ(profiles(Ben, Ada), 0u);
    EXPECT_EQ(profiles(Ada, Ben), 0u);
    EXPECT_EQ(profiles(Cy, Ada), 1u);
}

// Cy is a friend of both Ada and Ben after Ada blocks Ben: neither a new group nor an old one puts the two
// together again, whoever asks, and Ben never sees Ada through a group.
TEST_F(HubGroups, AFriendOfBothNeverPutsABlockedPairInOneGroup) {
    MakeFriends(Cy, Ben);
    MakeFriends(Cy, Dan);
    const std::string shared = Made(Cy, {Cy, Ada, Ben});
    const std::string withBen = Made(Cy, {Cy, Ben, Dan});
    ASSERT_EQ(ErrorOf(Call("BlockFriend",
                           {{"PlayerBlocksAndDeletesFriendArgs", Object{{"FriendId", Ben.Id}}}}, Ada)),
              -1);
    ASSERT_THAT(Members(Ben, shared), ElementsAre(Cy.Id, Ben.Id));

    const struct {
        const char* Name;
        std::function<Object()> Ask;
    } kWays[] = {
        {"adding the blocker back", [&] { return AddTo(Cy, shared, {Ada}); }},
        {"adding the blocker to another group with the blocked", [&] { return AddTo(Cy, withBen, {Ada}); }},
        {"adding both together", [&] { return AddTo(Cy, Made(Cy, {Cy, Dan}), {Ada, Ben}); }},
        {"making a group of both", [&] { return Create(Cy, Ids({Cy, Ada, Ben})); }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.Name);
        EXPECT_EQ(ErrorOf(way.Ask()), 1);
    }
    EXPECT_THAT(Members(Ben, shared), ElementsAre(Cy.Id, Ben.Id));
    EXPECT_THAT(Members(Ben, withBen), ElementsAre(Cy.Id, Ben.Id, Dan.Id));
    for (const auto& group : Groups(Ben)) {
        const Object reply = Call("GetGroupMembers", {{"GroupId", group.at("GroupId")}}, Ben);
        for (const auto& member : reply.at("MemberList").as_array())
            EXPECT_NE(member.at("VellowayId").as_string(), Ada.Id);
    }
    // Others still join as before.
    EXPECT_EQ(ErrorOf(AddTo(Cy, shared, {Dan})), -1);
}

} // namespace
} // namespace Corvanta
