/*
 * Drives the add-friend screen as a player would, by pressing, typing and stepping frames, against
 * scripted server replies. The fixture signs Ada in and puts the screen on top of the hub; a test
 * then scripts the search reply, searches, and often sends the request. What it checks is which
 * panel shows, the localisation term in it, the calls the server got and whether the screen is
 * locked. Replies and failures have to be set before the press that uses them. The picture tests
 * repeat the main path at several window shapes.
 */
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/social/friends/AddFriend.h"
#include "hub/social/friends/AddFriendUI.h"
#include "support/hub/FriendsHubTest.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kOwnCode = "ADA-0001";

class AddFriendScreen : public FriendsHubTest {
protected:
    // The error screen is bound as well, because a failed search or request brings it up over this
    // one.
    explicit AddFriendScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        BindHubScreen<AddFriend>(Project());
        BindHubScreen<HubErrorViewState>(Project());
    }

    /// Signed in as Ada, whose code is `kOwnCode`, on the add-friend screen.
    AddFriend& Open() {
        // The view is attached and Ada signed in before the hub is shown, and the screen is pushed
        // over the Profile tab. The frames between let each change take hold before the next
        // builds on it.
        HubViewManager& view = AttachView();
        HubPlayerProfile ada{.VellowayId = "ada", .FriendCode = kOwnCode};
        ada.SetPublicDisplayName("Ada");
        SignIn(ada);
        Step();
        Hub.ShowHub(HubTabType::Profile);
        Step();
        view.PushState(HubViewStateType::AddFriend);
        Step();
        auto* screen = dynamic_cast<AddFriend*>(view.PeekState());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    // The server's answer to a search, with one status for the call and one for the list.
    // Found({{"bo", "Bo"}}) holds a single player with the avatar "avatar-bo"; Found({}) is a
    // successful answer with an empty list.
    static std::string Found(const std::vector<std::pair<std::string, std::string>>& people) {
        std::vector<std::string> entries;
        for (const auto& [id, name] : people)
            entries.push_back(Json::Serialize(
                Json::Object{{"VellowayId", id}, {"Avatar", "avatar-" + id}, {"DisplayName", name}}));
        return R"({"Status":"OK","FriendSummaries":{"Status":"OK","FriendList":[)" + Join(entries) + "]}}";
    }

    void SearchFor(std::string_view code) {
        User.Press("FriendNameInputField");
        User.Type(code);
        User.Press("SearchButton");
        Step(2);
    }

    // Looked up again on each call from the state on top, so it works only while this screen is
    // there. Under the error screen the cast gives null; pop that first.
    UITools::BindingManager& UI() {
        return *dynamic_cast<AddFriend*>(Hub.ViewManager()->PeekState())
                    ->View()
                    ->Object()
                    .GetComponent<UITools::BindingManager>();
    }
    bool IsShown(std::string_view id) { return UI().GetObject(id).IsActiveInHierarchy(); }
    /// Which of the result, no-result and feedback panels show, as "R", "N", "F" or "".
    std::string Panels() {
        // The marks are added in a fixed order, so two panels at once read "RF", never "FR", and
        // comparing with one letter also proves the other two hidden.
        std::string shown;
        for (const auto& [id, mark] : {std::pair{"SearchResultPanel", "R"}, std::pair{"NoResultPanel", "N"},
                                       std::pair{"SearchErrorPanel", "F"}})
            if (IsShown(id))
                shown += mark;
        return shown;
    }
    std::string Text(std::string_view id) { return UI().GetBinding<UITools::BindText>(id)->Widget().Value(); }
    // The term is compared, not the text on screen, so the checks don't depend on the language.
    std::string FeedbackTerm() {
        return UI().GetBinding<UITools::BindLocalisedText>("SearchErrorText")->Widget().Term();
    }
    bool IsLocked() { return dynamic_cast<AddFriend*>(Hub.ViewManager()->PeekState())->View()->IsUILocked(); }
};

TEST_F(AddFriendScreen, NoCodeAndTheOwnCodeFindNobodyWithoutAskingTheServer) {
    Open();
    for (const std::string code : {"", kOwnCode}) {
        SearchFor(code);
        EXPECT_EQ(Panels(), "N") << code;
    }
    // The count covers both rounds, so neither the empty nor the own code may reach the server.
    EXPECT_EQ(Scripted.CountOf("PlayerSearchesByFriendCode"), 0);
}

TEST_F(AddFriendScreen, TheFirstPlayerFoundGetsTheRequestAndTheConfirmationStays) {
    Open();
    Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Bo"}, {"cy", "Cy"}});
    SearchFor("BO-7");
    ASSERT_EQ(Panels(), "R");
    EXPECT_EQ(Text("FriendName"), "Bo") << "only the first match is shown";
    EXPECT_EQ(Scripted.Last("PlayerSearchesByFriendCode")
                  ->Body.at("PlayerSearchesByFriendCodeArgs")
                  .at("FriendCode"),
              "BO-7");

    User.Press("AddFriendMsgInputField");
    User.Type("good game");
    User.Press("AddFriendButton");
    Step(2);
    const auto* sent = Scripted.Last("EnterFriendCode");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body.at("FriendCode"), "BO-7");
    EXPECT_EQ(sent->Body.at("Message"), "good game");
    // Far more frames than the request took: a panel that hid itself after a while would be caught
    // here.
    Step(120);
    EXPECT_EQ(Panels(), "F") << "the confirmation stays until the next search";
    EXPECT_EQ(FeedbackTerm(), AddFriend::FriendRequestSentConfirmationTerm);
    EXPECT_EQ(Text("SearchErrorName"), "Bo");
    EXPECT_FALSE(IsLocked());
}

// Asking somebody who had asked first makes the two friends at once: the screen says so, and the lists are
// fetched again, since the friend is new and the request gone.
TEST_F(AddFriendScreen, ARequestToSomebodyWhoAskedFirstSaysTheyAreFriendsNow) {
    Open();
    Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Bo"}});
    // "Accepted" in the reply is what tells a friendship made at once from a request that waits.
    Scripted.Standing["EnterFriendCode"] =
        R"({"Status":"OK","RequestId":"f1","FriendRequestState":"Accepted","NewFriendId":"bo"})";
    SearchFor("BO-7");
    ASSERT_EQ(Panels(), "R");
    // Counted after the search and just before the press, so a rise below comes from the request
    // and not from opening the screen.
    const int friendsAsked = Scripted.CountOf("GetFriends"),
              requestsAsked = Scripted.CountOf("PlayerRequestsFriendRequests");
    User.Press("AddFriendButton");
    Step(2);
    EXPECT_EQ(Panels(), "F");
    EXPECT_EQ(FeedbackTerm(), AddFriend::FriendsAtOnceTerm);
    EXPECT_EQ(Text("SearchErrorName"), "Bo");
    EXPECT_GT(Scripted.CountOf("GetFriends"), friendsAsked);
    EXPECT_GT(Scripted.CountOf("PlayerRequestsFriendRequests"), requestsAsked);
}

TEST_F(AddFriendScreen, AFriendOrAPlayerAlreadyAskedIsNamedWithoutTheAddButton) {
    Scripted.Standing["GetFriends"] = FriendsReply({"bo"});
    Scripted.Standing["PlayerRequestsFriendRequests"] =
        RequestsReply({Record("r1", "FriendRequestSent", "cy")});
    Open();
    // The server's search reply says nothing about friendship. The screen tells it from the lists
    // downloaded here, so they have to arrive before the search.
    Friends().RequestFriendsDownload();
    Step(2);
    const struct {
        const char* id;
        std::string_view term;
    } cases[] = {{"bo", AddFriend::AlreadyFriendsTerm}, {"cy", AddFriend::FriendRequestAlreadySentTerm}};
    for (const auto& each : cases) {
        Scripted.Standing["PlayerSearchesByFriendCode"] =
            Found({{each.id, std::string("Player ") + each.id}});
        SearchFor(std::string("CODE-") + each.id);
        EXPECT_EQ(Panels(), "F") << each.id;
        EXPECT_EQ(FeedbackTerm(), each.term) << each.id;
        EXPECT_EQ(Text("SearchErrorName"), std::string("Player ") + each.id);
    }
}

TEST_F(AddFriendScreen, ARefusedRequestSaysWhyAndForgetsThePlayer) {
    const struct {
        HubErrorType error;
        std::string panels;
        std::string_view term;
    } cases[] = {
        {HubErrorType::UnrecognisedFriendCode, "N", ""},
        {HubErrorType::FriendRequestAlreadySent, "F", AddFriend::FriendRequestAlreadySentTerm},
        {HubErrorType::FriendRequestAlreadyFriends, "F", AddFriend::AlreadyFriendsTerm},
    };
    Open();
    for (const auto& each : cases) {
        Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Bo"}});
        SearchFor("BO-7");
        // Queued in each round, just before the press that is to fail.
        Scripted.QueueFailure("EnterFriendCode",
                              std::make_exception_ptr(HubErrorException({each.error, "no"})));
        User.Press("AddFriendButton");
        Step(2);
        EXPECT_EQ(Panels(), each.panels) << ToString(each.error);
        // An empty term stands for the no-result panel, which has no feedback text to compare.
        if (!each.term.empty())
            EXPECT_EQ(FeedbackTerm(), each.term);
        // These three refusals are answered on the screen itself; they must not bring up the error
        // screen.
        EXPECT_EQ(TopType(), "AddFriend");
        EXPECT_FALSE(IsLocked());
        User.Press("ClearInputButton");
    }
}

// Whether the server refused or never answered, the player is told and may try again.
TEST_F(AddFriendScreen, AFailedRequestShowsTheErrorScreenAndComesBackUnlocked) {
    const struct {
        const char* name;
        std::exception_ptr failure;
    } cases[] = {
        {"server", std::make_exception_ptr(HubErrorException({HubErrorType::ServerError, "down"}))},
        {"transport", std::make_exception_ptr(std::runtime_error("The request timed out"))},
    };
    Open();
    for (const auto& each : cases) {
        Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Bo"}});
        SearchFor("BO-7");
        Scripted.QueueFailure("EnterFriendCode", each.failure);
        User.Press("AddFriendButton");
        Step(2);
        // Stops here on a mismatch, because the pop below would otherwise remove the add-friend
        // screen itself.
        ASSERT_EQ(TopType(), "HubError") << each.name;
        Hub.ViewManager()->PopState();
        Step(2);
        ASSERT_EQ(TopType(), "AddFriend") << each.name;
        EXPECT_FALSE(IsLocked()) << each.name;
        EXPECT_TRUE(UI().GetBinding<UITools::BindButton>("BackButton")->Widget().IsInteractable())
            << each.name;
    }
}

TEST_F(AddFriendScreen, AFailedSearchShowsTheErrorScreen) {
    Open();
    Scripted.QueueFailure("PlayerSearchesByFriendCode",
                          std::make_exception_ptr(std::runtime_error("offline")));
    SearchFor("BO-7");
    EXPECT_EQ(TopType(), "HubError");
}

TEST_F(AddFriendScreen, TheLinkWithACodeFillsTheFieldAndSearches) {
    AddFriend& screen = Open();
    Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Bo"}});
    screen.OnFriendRequestDeepLinkRequested("BO-7");
    Step(2);
    EXPECT_EQ(UI().GetInputField("FriendNameInputField"), "BO-7");
    EXPECT_EQ(Panels(), "R");
    // Filling the field and searching must count as one search, not one for the text and one for
    // the link.
    EXPECT_EQ(Scripted.CountOf("PlayerSearchesByFriendCode"), 1);
}

/// The screen and its panels at the shapes it is shown in, with the longest name a profile may have.
class AddFriendPictures : public AddFriendScreen, public testing::WithParamInterface<glm::ivec2> {
protected:
    // GoogleTest sets the parameter before it makes the fixture, so GetParam() can already be used
    // here to size the window.
    AddFriendPictures() : AddFriendScreen({.WindowSize = GetParam(), .IsHeadless = true}) {}

    void Picture(std::string_view name) {
        FriendsHubTest::Picture("addfriend-" + std::string(name), GetParam());
    }
};

TEST_P(AddFriendPictures, TheSearchTheResultAndTheFeedbackFit) {
    Open();
    Picture("empty");
    Scripted.Standing["PlayerSearchesByFriendCode"] = Found({{"bo", "Wilhelmina Kettleborough-Fairweather"}});
    SearchFor("WKF-2024");
    User.Press("AddFriendMsgInputField");
    User.Type("good game");
    Picture("found");
    User.Press("AddFriendButton");
    Picture("sent");
    Scripted.Standing["PlayerSearchesByFriendCode"] = Found({});
    SearchFor("NOBODY");
    Picture("nobody");
}

// Landscape 16:9, 4:3, and a tall portrait of 6:13, the narrowest at 720 pixels.
INSTANTIATE_TEST_SUITE_P(Shapes, AddFriendPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
