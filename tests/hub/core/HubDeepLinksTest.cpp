/*
 * Follows deep links from the controller through the linking manager to an entry point event or on
 * to the game. The payload after the scheme or path is Base64 of a JSON object, whose route picks
 * the event to raise and is reported to analytics. The fixture notes events in Heard as they come,
 * with "App" before links passed on to the game, so a test sends links and compares what Take
 * returns. Links made for the web and for another game are read back the same way.
 */
#include "app/config/ServiceAddresses.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"
#include "hub/core/deeplinks/LumoraDeepLinkingManager.h"
#include "hub/core/utils/Base64.h"
#include "support/LogCapture.h"
#include "ui/platforms/DeepLinkController.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

class RecordingAnalytics : public NullLumoraAnalytics {
public:
    std::vector<std::string> Opened;
    void AppOpenedExternally(const std::string& entryPoint, const std::string& route) override {
        Opened.push_back(entryPoint + " " + route);
    }
};

/// The URL-safe alphabet without padding, as other apps may write it.
std::string UrlSafe(std::string_view json) {
    // A reader has to undo all three steps. "?>?" becomes "Pz4_", and {"route":7}, which is 11
    // bytes, loses the one "=" that fills its last group and is left with 15 characters.
    std::string text = HubBase64::Encode(json);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

struct HubDeepLinks : testing::Test, Tracked {
    HubDeepLinks() {
        // The address outlives the fixture, so the destructor resets it. Web links are recognised
        // by this host.
        ServiceAddresses::SetServerUrl("https://hub.example.org");
        Entries.Construct(&Analytics);
        Links.Construct(Entries, &Controller);
        Entries.SocialScreenRequested.Add([this] { Heard.push_back("Social"); });
        Entries.ProfileScreenRequested.Add([this] { Heard.push_back("Profile"); });
        Entries.FriendRequestScreenRequested.Add([this] { Heard.push_back("FriendRequests"); });
        Entries.AddFriendRequested.Add([this](std::string code) { Heard.push_back("AddFriend " + code); });
        Entries.OpenChatChannelRequested.Add(
            [this](std::string channel) { Heard.push_back("Chat " + channel); });
        Entries.JoinGameRequested.Add(
            [this](BaseGameInvite invite) { Heard.push_back("Join " + invite.GameRoomId); });
        Links.OnDeepLinkReceived().Add([this](std::string link) { Heard.push_back("App " + link); });
    }
    ~HubDeepLinks() override { ServiceAddresses::Reset(); }

    // Empties Heard as it returns it, so a check sees just what came since the one before.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }

    LogCapture Logged;
    RecordingAnalytics Analytics;
    ExternalEntryPointManager Entries;
    DeepLinkController Controller;
    LumoraDeepLinkingManager Links;
    std::vector<std::string> Heard;
};

TEST_F(HubDeepLinks, TheLaunchLinkIsReadWhenTheFacadeListens) {
    // The link waits in the controller and raises nothing until Initialise fetches it.
    Controller.SetPendingDeepLink("vlw-corvanta://" + UrlSafe(R"({"route":"LumoraProfile"})"));
    EXPECT_TRUE(Take().empty());
    Links.Initialise();
    EXPECT_THAT(Take(), ElementsAre("Profile"));
    EXPECT_THAT(Analytics.Opened, ElementsAre("Deep Link LumoraProfile"));
    EXPECT_EQ(Links.DeepLinkUrl(), Controller.LaunchLink());
}

TEST_F(HubDeepLinks, EachLinkIsRoutedOrHandedToTheGame) {
    // "?>?" is "Pz4/" in the standard alphabet: a payload that holds "/".
    const std::string slashed = HubBase64::Encode(R"({"route":"AddFriend","FriendCode":"?>?"})");
    // The slash depends on where the code falls in the three-byte groups. Here :"? is one group
    // and encodes as "OiI/"; with other text in front the slash could vanish and the case would
    // test nothing.
    ASSERT_NE(slashed.find('/'), std::string::npos);
    const std::string invite = "https://hub.example.org/invite/Lumora/";
    const struct {
        std::string Link;
        std::vector<std::string> Heard;
    } cases[] = {
        {"vlw-corvanta://" + HubBase64::Encode(R"({"route":"LumoraSocial"})"), {"Social"}},
        {"vlw-corvanta://" + UrlSafe(R"({"route":"LumoraSocial"})"), {"Social"}},
        {"vlw-other://" + UrlSafe(R"({"route":"OpenFriendRequests"})"), {"FriendRequests"}},
        {invite + slashed, {"AddFriend ?>?"}},
        {"https://hub.example.org/account/Lumora/" +
             UrlSafe(R"({"route":"JoinChatChannel","ChatChannelId":"c7"})"),
         {"Chat c7"}},
        {invite + UrlSafe(R"({"route":"JoinGame","GameInviteJson":"{\"GameRoomId\":\"r1\"}"})"), {"Join r1"}},
        // The invite's game travels by name and picks its record; a game without one joins nothing.
        {invite +
             UrlSafe(
                 R"({"route":"JoinGame","GameInviteJson":"{\"GameInviteIsFor\":\"Corvanta\",\"GameRoomId\":\"r2\"}"})"),
         {"Join r2"}},
        {invite +
             UrlSafe(
                 R"({"route":"JoinGame","GameInviteJson":"{\"GameInviteIsFor\":\"Selnor\",\"GameRoomId\":\"r3\"}"})"),
         {}},
        // Nothing to route: the link is the game's.
        {invite + UrlSafe(R"({"route":"AddFriend"})"), {}},
        {invite + UrlSafe(R"({"route":"lumorasocial"})"), {}},
        {invite + UrlSafe(R"({"route":"JoinGame","GameInviteJson":"not json"})"), {}},
        {invite + UrlSafe(R"({"FriendCode":"x"})"), {}},
        {invite + "!!!", {"App " + invite + "!!!"}},
        {invite + UrlSafe(R"(["LumoraSocial"])"), {"App " + invite + UrlSafe(R"(["LumoraSocial"])")}},
        {invite + UrlSafe(R"({"route":7})"), {"App " + invite + UrlSafe(R"({"route":7})")}},
        {"https://hub.example.org/invite/Lumora", {"App https://hub.example.org/invite/Lumora"}},
        {"vlw-corvanta://", {"App vlw-corvanta://"}},
        {"https://elsewhere.example.org/Lumora/" + UrlSafe(R"({"route":"LumoraSocial"})"),
         {"App https://elsewhere.example.org/Lumora/" + UrlSafe(R"({"route":"LumoraSocial"})")}},
        {"", {}},
    };
    // Links end in one of three ways. A known route with its data raises an event. An object whose
    // route is absent, unknown or short of data raises nothing and is not passed on. A payload
    // that is no JSON object, a route that is not a string, a missing payload or a foreign host
    // sends the whole link to the game.
    for (const auto& [link, heard] : cases) {
        Controller.ActivateDeepLink(link);
        EXPECT_EQ(Take(), heard) << link;
        // The link is remembered whatever became of it, the empty one included.
        EXPECT_EQ(Links.DeepLinkUrl(), link);
    }
    EXPECT_THAT(Logged.Lines, testing::Contains("LumoraDeepLinkingManager: No Deep Link URL Received"));
}

TEST_F(HubDeepLinks, LinksWhileRunningAreHandledInOrderAndTheEntryPointIsTheLinks) {
    for (const char* json : {R"({"route":"LumoraSocial"})", R"({"route":"LumoraProfile"})",
                             R"({"route":"AddFriend","FriendCode":"K9","ExternalEntryPoint":"Mail"})"})
        Controller.ActivateDeepLink("vlw-corvanta://" + UrlSafe(json));
    EXPECT_THAT(Take(), ElementsAre("Social", "Profile", "AddFriend K9"));
    // The payload's own ExternalEntryPoint, Mail, does not replace "Deep Link" in the report.
    EXPECT_THAT(Analytics.Opened,
                ElementsAre("Deep Link LumoraSocial", "Deep Link LumoraProfile", "Deep Link AddFriend"));
}

TEST_F(HubDeepLinks, TheWebLinkThatAppMakesCarriesItsEntryBack) {
    const std::string link = Links.CreateGenericExternalURL(
        {{"route", "AddFriend"}, {"FriendCode", "?>?"}}); // Standard Base64 with a "/" in it.
    EXPECT_THAT(link, testing::StartsWith("https://hub.example.org/invite/Lumora/"));
    // The slash inside the payload means the path cannot be cut at its last slash, which would
    // lose the front of the JSON.
    Links.ProcessDeepLinkEvent(link);
    EXPECT_THAT(Take(), ElementsAre("AddFriend ?>?"));
}

TEST_F(HubDeepLinks, AnInviteForAnotherGameOpensThatGameWithTheInviteInItsLink) {
    BaseGameInvite invite{.GameInviteIsFor = VellowayHubGame::Darrik2, .GameRoomId = "r9"};
    const std::string link = CrossAppGameInviteJoiner::InviteLink(invite).value();
    const std::string scheme = "vlw-darrik2://";
    ASSERT_THAT(link, testing::StartsWith(scheme));
    const Json::Value entry = Json::Parse(HubBase64::Decode(link.substr(scheme.size())));
    // A position of 0 means the text begins this way, with the route first. The invite itself is
    // JSON text inside a string, so it is parsed separately from the entry around it.
    EXPECT_EQ(Json::Serialize(entry).find(R"({"route":"JoinGame","GameInviteJson":)"), 0u);
    // The other game reads it as any link.
    Links.ProcessDeepLinkEvent("vlw-corvanta://" + link.substr(scheme.size()));
    EXPECT_THAT(Take(), ElementsAre("Join r9"));
    // Unknown names no game to open, so the result is empty and callers have to check it before
    // use.
    EXPECT_FALSE(CrossAppGameInviteJoiner::InviteLink({.GameInviteIsFor = VellowayHubGame::Unknown}));
}

} // namespace
} // namespace Corvanta
