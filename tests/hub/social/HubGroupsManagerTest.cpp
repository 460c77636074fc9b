/*
 * Tests the hub's groups manager in two settings. The first runs three devices against a real test
 * server, to show that what a device holds and what the server says agree as a group is made,
 * joined and left. The second scripts the cloud's replies, to reach cases such as a failed
 * download or a group listed twice. In the server tests the devices share one client, so the
 * acting device's token has to be set before its request, which As, ErrorOf and SignInAgain do.
 */
#include "hub/social/groups/HubGroupsManager.h"

#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "support/game/FakeHub.h"
#include "support/game/TestServices.h"
#include "support/hub/FriendsHubTest.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;
using testing::IsEmpty;
using Account = WirePlayer::HubAccount;

// Keeps the order and any repeats, so that ElementsAre can check both.
std::vector<std::string> NamesOf(const std::vector<GroupSummaryData>& groups) {
    std::vector<std::string> names;
    for (const GroupSummaryData& group : groups)
        names.push_back(group.GroupName);
    return names;
}

/// One player's device: a signed-in hub whose groups manager speaks to the real server.
struct Device {
    explicit Device(const Account& account, const std::string& name) : Id(account.Id), Token(account.Token) {
        // The account and its token are put in place before Initialise, so the manager starts out
        // with a signed-in player.
        Hub.Account.emplace(PublicProfileSummaryData{.VellowayId = account.Id, .DisplayName = name});
        Hub.AccountToken = account.Token;
        Groups().Initialise(Hub);
    }
    HubGroupsManager& Groups() { return Hub.GroupsManager(); }

    std::string Id, Token;
    FakeHub Hub;
};

/// The token of whichever device acts, held only in memory.
struct ActingToken : ILumoraCloudTokenProvider, ILumoraCloudTokenStore {
    std::string Token() const override { return Held; }
    // Being given no token is the same as being given an empty one.
    void SetToken(std::optional<std::string> token) override { Held = token.value_or(""); }
    void ClearToken() override { Held.clear(); }
    std::string Held;
};

/// Groups kept by the hub of each device, against the real server. The hub's client is one for all, so
/// each step first takes the token of the device it acts on.
struct GroupsManagerAgainstServer : testing::Test, TestServices {
    GroupsManagerAgainstServer() {
        UseServer(Server.Url());
        // The same object is passed as provider and as store, so a token written through one is
        // what the client reads through the other.
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
        // The friendships form a chain: Ada with Ben and Ben with Cy, but not Ada with Cy. Ben can
        // therefore add Cy to a group, while Ada naming Cy is refused; a further friendship here
        // would break that test.
        MakeFriends(Ada, Ben);
        MakeFriends(Ben, Cy);
    }

    // Speaks to the server directly, without the hub client, so that setting up does not depend on
    // the code under test or on the token held in Tokens.
    void MakeFriends(const Account& one, const Account& other) {
        WireClient wire(Server.Url());
        // The body is taken by value because the caller's token is added to it.
        const auto call = [&](const std::string& function, Json::Object body, const Account& caller) {
            body["Token"] = caller.Token;
            return wire.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
        };
        call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", other.Id}}, one);
        // The request's id is known to the server alone, so the other player lists their requests
        // and accepts the one whose FriendId is the sender.
        const Json::Object requests = call("PlayerRequestsFriendRequests", {}, other);
        for (const auto& request : requests.at("FriendRequests").as_array())
            if (request.at("FriendId").as_string() == one.Id)
                call("HandleFriendRequest",
                     {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}}, other);
    }

    /// The device's groups manager, on whose behalf the requests that follow go.
    HubGroupsManager& As(Device& device) {
        Tokens.SetToken(device.Token);
        return device.Groups();
    }
    /// What the server says, or the hub error's number.
    template <typename Call>
    int ErrorOf(Device& device, Call call) {
        // The call is made inside the try, so an error thrown at once and one delivered through
        // the task are both caught. Other exceptions pass through and fail the test.
        Tokens.SetToken(device.Token);
        try {
            Await(call());
        } catch (const HubErrorException& error) {
            return int(error.HubError.HubErrorCode);
        }
        // Reached when no hub error came.
        return -1;
    }
    /// Signs the device in again: its groups are downloaded afresh.
    void SignInAgain(Device& device) {
        Tokens.SetToken(device.Token);
        // Clearing first empties the list, so the wait below cannot be satisfied by groups held
        // from before.
        device.Groups().ClearGroups();
        device.Groups().GetInitialGroupSummariesAndMembers();
        // Waits for a list that is not empty, so this helper suits only a device whose player
        // belongs to at least one group.
        RunUntil([&] { return !device.Groups().GetGroupsList()->empty(); });
    }

    // The order of the members matters: the accounts are made by signing in to Server, and the
    // devices are built from the accounts.
    TestServer Server;
    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    ActingToken Tokens;
    HubAPIClient Client;
    const Account Ada = SignInByMail(Server, "ada@example.org", "Ada"),
                  Ben = SignInByMail(Server, "ben@example.org", "Ben"),
                  Cy = SignInByMail(Server, "cy@example.org", "Cy");
    Device AdaPhone{Ada, "Ada"}, BenPhone{Ben, "Ben"}, CyPhone{Cy, "Cy"};
};

TEST_F(GroupsManagerAgainstServer, AGroupLivesFromItsMakingUntilItsLastMemberLeaves) {
    // The maker lists herself among the members, as the other group tests here do too.
    const CreateNewGroupResult made =
        Await(As(AdaPhone).CreateNewGroupAsync("Railway club", "", {Ada.Id, Ben.Id}));
    ASSERT_FALSE(made.NewGroupId.empty());
    const std::string club = made.NewGroupId;
    ASSERT_NE(AdaPhone.Groups().GetGroup(club), nullptr);
    // A group's chat channel carries the group's own id, which is why one id serves for both
    // lookups below.
    EXPECT_EQ(AdaPhone.Groups().GetGroup(club)->ChatChannelId, club);

    std::vector<std::string> added;
    BenPhone.Groups().OnGroupsAdded.Add(nullptr, [&](const auto& groups) { added = NamesOf(groups); });
    // Ben was made a member by Ada's device, so his own learns of the group through a fresh
    // download.
    SignInAgain(BenPhone);
    EXPECT_THAT(NamesOf(*BenPhone.Groups().GetGroupsList()), ElementsAre("Railway club"));
    EXPECT_THAT(added, ElementsAre("Railway club"));
    EXPECT_THAT(Await(As(BenPhone).GetGroupMembersByGroupIdOrChatChannelIdAsync(club)),
                ElementsAre(Ada.Id, Ben.Id));

    // Ben adds his friend Cy: his held list follows at once, and the server agrees.
    Await(As(BenPhone).AddGroupMembersAsync(club, {Cy.Id}));
    EXPECT_THAT(Await(As(BenPhone).GetGroupMembersByGroupIdOrChatChannelIdAsync(club)),
                ElementsAre(Ada.Id, Ben.Id, Cy.Id));
    // Read through Ada's device, which had no part in adding Cy, so the answer cannot come from
    // Ben's held list.
    EXPECT_THAT(Await(As(AdaPhone).GetGroupMembersAsync(club)), ElementsAre(Ada.Id, Ben.Id, Cy.Id));

    Await(As(AdaPhone).DeleteGroupMemberAsync(club, {.VellowayId = Cy.Id, .DisplayName = "Cy"}));
    EXPECT_THAT(Await(As(AdaPhone).GetGroupMembersByGroupIdOrChatChannelIdAsync(club)),
                ElementsAre(Ada.Id, Ben.Id));
    // Cy's device asks for its groups anew and finds none, so the removal reached the server and
    // not just Ada's list.
    EXPECT_THAT(Await(As(CyPhone).GetGroupSummariesAsync()), IsEmpty());

    std::vector<std::string> removed;
    BenPhone.Groups().OnGroupsRemoved.Add(nullptr, [&](const auto& groups) { removed = NamesOf(groups); });
    Await(As(BenPhone).LeaveGroup(club));
    // Leaving drops the group from the held list and announces it within the awaited call, with no
    // further download by the test.
    EXPECT_THAT(removed, ElementsAre("Railway club"));
    EXPECT_EQ(BenPhone.Groups().GetGroup(club), nullptr);
    EXPECT_THAT(Await(As(AdaPhone).GetGroupMembersAsync(club)), ElementsAre(Ada.Id));

    Await(As(AdaPhone).LeaveGroup(club));
    EXPECT_THAT(*AdaPhone.Groups().GetGroupsList(), IsEmpty());
    // The group is gone: to anybody it is unknown now.
    EXPECT_EQ(ErrorOf(AdaPhone, [&] { return HubAPIManager::GetGroupMembers(club); }),
              int(HubErrorType::GroupNotFound));
}

TEST_F(GroupsManagerAgainstServer, AMemberWhoIsNoFriendIsRefusedAndNothingIsMade) {
    EXPECT_EQ(
        ErrorOf(AdaPhone,
                [&] { return AdaPhone.Groups().CreateNewGroupAsync("Railway club", "", {Ada.Id, Cy.Id}); }),
        int(HubErrorType::UserOrGroupNotFound));
    // The held list is looked at before the next line downloads, so it shows what the refused call
    // itself left behind; the download then shows that the server made nothing either.
    EXPECT_THAT(*AdaPhone.Groups().GetGroupsList(), IsEmpty());
    EXPECT_THAT(Await(As(AdaPhone).GetGroupSummariesAsync()), IsEmpty());
}

TEST_F(GroupsManagerAgainstServer, ClearingAtLogoutAnnouncesEveryGroupAsRemoved) {
    Await(As(AdaPhone).CreateNewGroupAsync("Railway club", "", {Ada.Id, Ben.Id}));
    std::vector<std::string> removed;
    // The handler goes on after the group is made, so the only change it can record is the
    // clearing.
    AdaPhone.Groups().OnGroupsUpdated.Add(nullptr,
                                          [&](const auto&, const auto& gone) { removed = NamesOf(gone); });
    AdaPhone.Groups().ClearGroups();
    EXPECT_THAT(removed, ElementsAre("Railway club"));
    EXPECT_THAT(*AdaPhone.Groups().GetGroupsList(), IsEmpty());
}

/// The groups manager over a scripted cloud, signed in as Ada.
struct GroupsManager : FriendsHubTest {
    // Signing in happens before a test subscribes, so the handlers do not hear what the sign-in
    // itself brings.
    GroupsManager() { SignInAsAda(); }
    HubGroupsManager& Groups() { return Hub.GroupsManager(); }
};

// Builds a reply with the groups in the order given and repeats left in, which the test of a group
// listed twice relies on.
std::string GroupsReply(const std::vector<std::pair<std::string, std::string>>& groups) {
    Json::Array list;
    for (const auto& [id, name] : groups)
        list.emplace_back(Json::Object{{"GroupId", id}, {"GroupName", name}, {"GroupDescription", ""}});
    return Json::Serialize(Json::Object{{"Status", "OK"}, {"Groups", list}});
}

TEST_F(GroupsManager, ADownloadAnnouncesGroupsByIdAndAHubErrorKeepsWhatIsHeld) {
    std::vector<std::string> added, removed;
    Groups().OnGroupsAdded.Add(nullptr, [&](const auto& groups) { added = NamesOf(groups); });
    Groups().OnGroupsRemoved.Add(nullptr, [&](const auto& groups) { removed = NamesOf(groups); });
    Scripted.Queue("GetGroups", GroupsReply({{"g1", "Night train"}, {"g2", "Railway club"}}));
    // The scripted reply is handled within the call, so the events can be checked without a Step.
    Groups().GetGroupSummariesAsync();
    EXPECT_THAT(added, ElementsAre("Night train", "Railway club"));

    // A renamed group is neither added nor removed; the removed one is the summary held before.
    added.clear();
    // From g1 and g2 to g2 and g3: g3 is added and g1 removed. g2 is matched by its id, so its new
    // name is taken into the held list without an announcement in either event.
    Scripted.Queue("GetGroups", GroupsReply({{"g2", "Rail club"}, {"g3", "Branch line"}}));
    Groups().GetGroupSummariesAsync();
    EXPECT_THAT(added, ElementsAre("Branch line"));
    EXPECT_THAT(removed, ElementsAre("Night train"));
    EXPECT_THAT(NamesOf(*Groups().GetGroupsList()), ElementsAre("Rail club", "Branch line"));

    added.clear();
    Scripted.QueueFailure("GetGroups",
                          std::make_exception_ptr(HubErrorException({HubErrorType::ServerError, "down"})));
    const auto kept = Groups().GetGroupSummariesAsync();
    Step();
    // The task completes with the list already held instead of failing, so a caller still has
    // groups to show while the server is down.
    EXPECT_THAT(NamesOf(kept.Result()), ElementsAre("Rail club", "Branch line"));
    EXPECT_THAT(added, IsEmpty());
}

TEST_F(GroupsManager, AGroupListedTwiceIsHeldAndAnnouncedOnceAsItsLaterEntry) {
    std::vector<std::string> added, updated;
    Groups().OnGroupsAdded.Add(nullptr, [&](const auto& groups) { added = NamesOf(groups); });
    Groups().OnGroupsUpdated.Add(nullptr,
                                 [&](const auto& groups, const auto&) { updated = NamesOf(groups); });
    Scripted.Queue("GetGroups",
                   GroupsReply({{"g1", "Night train"}, {"g2", "Railway club"}, {"g1", "Sleeper"}}));
    Groups().GetGroupSummariesAsync();
    // g1 keeps the place of its first entry but takes the name of its later one, so "Sleeper"
    // stands ahead of "Railway club".
    EXPECT_THAT(NamesOf(*Groups().GetGroupsList()), ElementsAre("Sleeper", "Railway club"));
    EXPECT_THAT(added, ElementsAre("Sleeper", "Railway club"));
    EXPECT_THAT(updated, ElementsAre("Sleeper", "Railway club"));
}

TEST_F(GroupsManager, AddingTellsTheGroupAndEachKnownNewMember) {
    // The player "cy" cannot be looked up, so of the two added members only "bo" gets a chat
    // notice in the group and a status message.
    People.Unknown = {"cy"};
    Groups().AddGroupMembersAsync("g1", {"bo", "cy"});
    Step();
    ASSERT_EQ(FriendsChat.Messages.size(), 1u);
    const auto& [channel, message] = FriendsChat.Messages[0];
    EXPECT_EQ(channel, "g1");
    EXPECT_EQ(message.ChannelType, ChatMessageChannelType::Group);
    EXPECT_EQ(message.SenderId, "ada");
    // The metadata is optional; an empty string stands in when it is absent, so the check fails
    // with a message instead of throwing.
    EXPECT_THAT(message.MetadataJson.value_or(""), testing::HasSubstr("AddedToGroup"));
    EXPECT_THAT(message.MetadataJson.value_or(""), testing::HasSubstr("Player bo"));
    EXPECT_THAT(FriendsChat.StatusMessages,
                ElementsAre(std::pair(std::string("bo"), ChatStatusMessageType::GroupsUpdated)));
}

} // namespace
} // namespace Corvanta
