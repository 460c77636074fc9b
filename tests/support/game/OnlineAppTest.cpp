/*
 * Starts the whole application against a test server, with a fake hub that holds a real account of
 * that server. Signing in comes first, because `Start` copies the account into the hub and the
 * token store, and a relaunch reuses it. The other helpers put further players on the wire, open
 * lobbies and check how the screen looks.
 */
#include "support/game/OnlineAppTest.h"

#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/LobbyUserData.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/FakeHub.h"
#include "support/hub/HubUITest.h"
#include "support/server/HubSignIn.h"

#include <filesystem>

namespace Corvanta {

void OnlineAppTest::LaunchSignedIn(Edition edition, const std::string& address, const std::string& name) {
    m_Account = SignInByMail(Server, address, name);
    m_Name = name;
    Start(edition);
    // A failed assertion leaves only this function; the test that called it runs on unless it
    // checks for the failure.
    ASSERT_TRUE(ReachesMenus());
    PassTheFirstRun();
    // A press in the frame that opens a screen is not for it.
    Step(2);
}

void OnlineAppTest::Relaunch(Edition edition) {
    Start(edition);
    ASSERT_TRUE(ReachesMenus());
}

void OnlineAppTest::Start(Edition edition) {
    // The old application is gone before the new one is made, so the two never share the data
    // folder.
    App.reset();
    App.emplace(AppOptions{.Edition = edition,
                           .DataFolder = DataFolder.Path,
                           .ServerUrl = Server.Url(),
                           .WindowSize = WindowSize,
                           .IsHeadless = IsHeadless,
                           .Rebind = [this](Container& project) {
                               // The hub's own binding is removed first, so that `HubManager`
                               // resolves to the fake, which `Hub()` relies on.
                               project.Unbind<HubManager>();
                               project.Bind<HubManager, FakeHub>();
                               VLW::Hub::BindHubScreen<VLW::Hub::TestWelcome>(project);
                               // Runs last, so a test's bindings come on top of the ones above.
                               if (MoreBindings)
                                   MoreBindings(project);
                           }});
    SkipUnpromptedTutorials();
    // Set only once the application exists, as the hub comes from its container; until then the
    // hub reports that nobody is signed in.
    Hub().Account = PublicProfileSummaryData{.VellowayId = m_Account.Id, .DisplayName = m_Name};
    Hub().AccountToken = m_Account.Token;
    // The same token goes to the hub and to the store, so both speak for one account.
    Get<ILumoraCloudTokenStore>().SetToken(m_Account.Token);
}

WirePlayer OnlineAppTest::Stranger(const std::string& address, const std::string& name) {
    return WirePlayer(Server.Url(), SignInByMail(Server, address, name));
}

std::string OnlineAppTest::OpenPublicLobby(WirePlayer& host, const GameSetupInformation& setup) {
    return host.Create({{"LobbyVisibility", 0},
                        {"LobbyData", Json::ToValue(setup, Plexor::Client::kRequestJson)},
                        {"UserData", Member(host, true)}});
}

// Each member is called "Stranger" in the lobby, whatever name the account was opened with; the id
// tells them apart.
Json::Value OnlineAppTest::Member(const WirePlayer& player, bool isReady) {
    return Json::ToValue(LobbyUserData::CreatePlayer(player.Id, "Stranger", {}, "", "", {}, isReady),
                         Plexor::Client::kRequestJson);
}

bool OnlineAppTest::OpensALobbyForTwo(bool isLongDistance) {
    // The lobby screen can open before the service has answered, so this also waits for the game
    // id.
    return OpensATableForTwo(isLongDistance) &&
           StepUntil([&] { return Get<ICurrentLobbyProvider>().CurrentGameId().has_value(); });
}

bool OnlineAppTest::Shows(std::string_view text) {
    return Contains(VisibleTexts(), text);
}

void OnlineAppTest::Picture(const std::string& name) {
    Step(2);
    // At the table the panels slide their counters in and out as the turns pass, and a text is caught half
    // in view by design: its texts are checked on the menus, where nothing moves by itself.
    const bool isAtTheTable = Contains(SceneNames(), "GameScene");
    ExpectEverythingFits(name, {.IsTextChecked = !isAtTheTable, .Overhanging = {"Hand"}});
    KeepPicture(name);
}

void OnlineAppTest::Pictures(const std::string& name) {
    // Read before the change, so that the window gets back the size it had, whatever that was.
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    Picture(name);
    Screen::SetResolution({1024, 768}, false);
    Step(5);
    Picture(name + "-4x3");
    Screen::SetResolution(size, false);
    // Lets the restored size settle before the test goes on.
    Step(5);
}

FakeHub& OnlineAppTest::Hub() {
    // Throws `std::bad_cast` if `MoreBindings` has bound another kind of hub.
    return dynamic_cast<FakeHub&>(Get<HubManager>());
}

} // namespace Corvanta
