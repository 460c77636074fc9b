#include "multiplayer/connection/IInGameConnectionView.h"
#include "multiplayer/connection/InGameConnectionManager.h"
#include "support/Frames.h"
#include "support/game/TestLobbies.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

struct FakeView : IInGameConnectionView {
    void ShowReconnecting(bool isShown, bool isCompanionGame) override {
        (isCompanionGame ? Overlay : Panel) = isShown;
    }
    void ShowConnectionPopup(bool isShown) override { Popup = isShown; }
    void FocusGame() override {}

    std::string Shown() const {
        return std::string(Panel ? "panel" : "") + (Overlay ? "overlay" : "") + (Popup ? "popup" : "");
    }

    bool Panel = false, Overlay = false, Popup = false;
};

struct InGameConnection : testing::Test, TestLobbies {
    InGameConnection() {
        Project.BindInstance<IInGameConnectionView>(View);
        Connection = Project.Instantiate<InGameConnectionManager>();
        Connection->OnConnected.Add(nullptr, [this] { ++Connections; });
        Connection->OnDisconnected.Add(nullptr, [this] { ++Disconnections; });
        Play(GameModeType::Multiplayer);
    }

    void Play(GameModeType mode) {
        CurrentLobby().SetCurrentLobby(
            std::make_shared<LobbyData>(LobbyData{.GameId = "g", .LobbyRoomData = {.GameMode = mode}}));
    }

    FakeView View;
    std::unique_ptr<InGameConnectionManager> Connection;
    int Connections = 0, Disconnections = 0;
};

TEST_F(InGameConnection, ThePanelShowsAtOnceThePopupLaterAndBothGoWhenTheInternetReturns) {
    Internet.SetReachable(false);
    EXPECT_EQ(View.Shown(), "panel");
    RunSeconds(14.9);
    EXPECT_EQ(View.Shown(), "panel");
    RunSeconds(0.2);
    EXPECT_EQ(View.Shown(), "popup");
    Internet.SetReachable(true);
    EXPECT_EQ(View.Shown(), "");

    Internet.SetReachable(false);
    RunSeconds(5);
    Internet.SetReachable(true);
    RunSeconds(20);
    EXPECT_EQ(View.Shown(), "");
    EXPECT_EQ(Connections, 2);
    EXPECT_EQ(Disconnections, 2);
}

TEST_F(InGameConnection, APhoneShowsItsOverlayAndMayRetryOrQuit) {
    Play(GameModeType::CompanionApp);
    bool hasQuit = false;
    Connection->OnQuitRequested.Add(nullptr, [&] { hasQuit = true; });
    Internet.SetReachable(false);
    EXPECT_THAT(Http.Requests.at(0).Body, testing::HasSubstr(UserId(GameModeType::CompanionApp)));
    RunSeconds(16);

    Http.Requests.clear();
    View.OnReconnectPressed();
    EXPECT_EQ(View.Shown(), "overlay");
    EXPECT_EQ(Http.Requests.size(), 1u);
    RunSeconds(16);

    View.OnQuitPressed();
    EXPECT_EQ(View.Shown(), "");
    EXPECT_TRUE(hasQuit);
}

TEST_F(InGameConnection, OutsidePlayThePanelGoesButDoesNotCome) {
    Internet.SetReachable(false);
    Connection->IsInNonPlayingState = [] { return true; };
    Internet.SetReachable(true);
    EXPECT_EQ(View.Shown(), "");

    Internet.SetReachable(false);
    EXPECT_EQ(View.Shown(), "");
    RunSeconds(16);
    EXPECT_EQ(View.Shown(), "popup");
}

TEST_F(InGameConnection, ALocalGameIsOnlyTold) {
    Connection->IsDisableConnectionPopups = true;
    Internet.SetReachable(false);
    RunSeconds(16);
    EXPECT_EQ(View.Shown(), "");
    EXPECT_EQ(Disconnections, 1);
}

TEST_F(InGameConnection, RejoiningAfterADroppedSocketCountsAsConnecting) {
    TestServer server;
    UseServer(server.Url());
    CreateLobby(GameModeType::CompanionApp, 2);
    StartGame(CreateLobby(GameModeType::CompanionApp, 2));
    int rejoins = 0;
    Websocket().OnGroupRejoined.Add(nullptr, [&](const std::string&) { ++rejoins; });
    EXPECT_EQ(Connections, 0);

    server.Stop();
    ASSERT_TRUE(RunUntil([&] { return !Websocket().IsWebsocketConnected(); }));
    server.Start();
    ASSERT_TRUE(RunUntil([&] { return rejoins == 2; }));
    EXPECT_EQ(Connections, 1);
    EXPECT_EQ(Disconnections, 0) << "the socket has no say in whether the internet is reachable";
    EXPECT_EQ(View.Shown(), "");
}

} // namespace
} // namespace Corvanta
