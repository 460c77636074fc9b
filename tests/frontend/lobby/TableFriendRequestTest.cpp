#include "engine/automation/Targets.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "support/game/FakeHub.h"
#include "support/game/OnlineAppTest.h"
#include "support/server/HubSignIn.h"

namespace Corvanta {
namespace {

/// Ada hosts a public table for two by presses, and Bo, an account of his own on the wire, sits down at it
/// and asks her to be friends.
class TableFriendRequestTest : public OnlineAppTest {
protected:
    void SetUp() override {
        LaunchSignedIn();
        ASSERT_TRUE(OpensALobbyForTwo());
        const std::string game = Get<GameLobbyUIMenu>().Lobby()->GameId;
        ASSERT_EQ(m_Bo.Join(game, {{"UserData", Member(m_Bo, false)}}).Status, 200);
        ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->HumanCount() == 2; }));
    }

    Json::Object Hub(const std::string& function, Json::Object body, const std::string& token) {
        body["Token"] = token;
        const WireReply reply = m_Bo.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }
    void BoAsks(const std::string& message = "") {
        const Json::Object sent = Hub("PlayerSendsFriendRequestByVellowayId",
                                      {{"FriendVellowayId", MyId()}, {"Message", message}}, m_Account.Token);
        ASSERT_EQ(sent.at("Status"), "OK") << Json::Serialize(sent);
    }
    /// The state of Bo's request as Ada's own record of it holds it, or nothing.
    std::string AdasRecordOfIt() {
        const Json::Object reply = Hub("PlayerRequestsFriendRequests", {}, OnlineAppTest::Hub().AccountToken);
        for (const auto& request : reply.at("FriendRequests").as_array())
            if (request.at("FriendId").as_string() == m_Bo.Id)
                return std::string(request.at("FriendRequestState").as_string());
        return "";
    }
    [[nodiscard]] bool IsAsked() {
        return StepUntil([&] { return User.FindTarget("AddFriendAcceptButton").has_value(); }, 15);
    }

    WirePlayer::HubAccount m_Account = SignInByMail(Server, "bo@example.org", "Bo");
    WirePlayer m_Bo{Server.Url(), m_Account};
};

// Bo asks while both sit at the table: Ada is asked there, at once, and not only at her next table, and
// reads what he wrote.
TEST_F(TableFriendRequestTest, ARequestSentAtTheTableIsAskedAtTheTable) {
    Step(60);
    ASSERT_NO_FATAL_FAILURE(BoAsks("Good game on the <b>coast</b> line!"));
    ASSERT_TRUE(IsAsked()) << "the table never told Ada";
    // What Bo wrote comes with it, as he wrote it.
    EXPECT_TRUE(StepUntil([&] { return Shows("\u201CGood game on the <b>coast</b> line!\u201D"); }, 2))
        << testing::PrintToString(VisibleTexts());
    Picture("lobby-friend-request-with-message");
    Logged.Errors.clear();
}

// "Not now" only closes the question: the request waits, to be answered later, and the table asks no more.
TEST_F(TableFriendRequestTest, NotNowLeavesTheRequestWaitingAndAsksNoMore) {
    ASSERT_NO_FATAL_FAILURE(BoAsks());
    ASSERT_TRUE(IsAsked());
    User.Press("AddFriendIgnoreButton");
    EXPECT_FALSE(User.FindTarget("AddFriendAcceptButton"));
    Step(20 * 60);
    EXPECT_EQ(AdasRecordOfIt(), "Pending") << "not now is not no";
    EXPECT_FALSE(User.FindTarget("AddFriendAcceptButton")) << "asked again";
    const auto waiting = OnlineAppTest::Hub().GetAllReceivedFriendRequests();
    EXPECT_TRUE(std::ranges::any_of(waiting, [&](const auto& request) {
        return request.FriendId == m_Bo.Id;
    })) << "the hub no longer lists it for an answer";
    Logged.Errors.clear();
}

} // namespace
} // namespace Corvanta
