/*
 * Covers the websocket adapter whose sockets live in a page's script. The first tests register a
 * fake page and call its stored callbacks by hand, so that opening, messages, errors and closing
 * happen exactly when a test says. The last one registers a page that speaks through the engine's
 * own sockets and sends a push from a test server along the whole path. The page script and the
 * bridge are static state shared by both, so each page resets the bridge and registers itself when
 * built, and withdraws when destroyed.
 */
#include "multiplayer/push/webgl/WebGLWebsocketAdapter.h"

#include "app/switches/Edition.h"
#include "core/async/Wait.h"
#include "multiplayer/client/PlexorSettings.h"
#include "multiplayer/push/webgl/WebGLNativeWebsocketCalls.h"
#include "multiplayer/push/webgl/WebGLWebsocketException.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestClient.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

#include <map>

namespace Corvanta::Plexor::Client::Websocket::WebGL {
namespace {

using namespace testing;

constexpr TimeSpan kTimeout = TimeSpan::FromSeconds(10);
constexpr const char* kAddress = "ws://push.example/client?access_token=ticket-secret";

/// Stands in for the web page, and fills its sockets' roles as a test tells it.
class FakePage : public IWebGLPageScript {
public:
    FakePage() {
        // Ids start at 1 again in each page while the bridge is static, so it is reset before the
        // page is registered; a leftover instance could otherwise share an id with a new socket.
        WebGLWebsocketBridge::Reset();
        WebGLNativeWebsocketCalls::SetPageScript(this);
    }
    ~FakePage() override {
        // The native calls were given a plain pointer to this page, which must be withdrawn before
        // the page is gone.
        WebGLNativeWebsocketCalls::SetPageScript(nullptr);
        WebGLWebsocketBridge::Reset();
    }

    void WebSocketSetOnOpen(OpenCallback callback) override { Opened = callback; }
    void WebSocketSetOnMessage(MessageCallback callback) override { Received = callback; }
    void WebSocketSetOnError(ErrorCallback callback) override { Failed = callback; }
    void WebSocketSetOnClose(CloseCallback callback) override { Closed = callback; }

    int32_t CreateWebsocket(const std::string& address) override {
        Addresses.push_back(address);
        return ++LastId;
    }
    int32_t WebSocketAddSubProtocol(int32_t, const std::string& subprotocol) override {
        Subprotocols.push_back(subprotocol);
        return 0;
    }
    void WebSocketFree(int32_t instanceId) override { Freed.push_back(instanceId); }
    void WebSocketFreeWithStatusAndReason(int32_t instanceId, int32_t, const std::string&) override {
        Freed.push_back(instanceId);
    }
    int32_t WebSocketConnect(int32_t) override { return ConnectStatus; }
    int32_t WebSocketClose(int32_t, int32_t, const std::string&) override { return 0; }
    int32_t WebSocketSend(int32_t, const char* bytes, int32_t count) override {
        Sent.emplace_back(bytes, size_t(count));
        return 0;
    }
    int32_t WebSocketSendText(int32_t, const std::string& text) override {
        Sent.push_back(text);
        return 0;
    }
    // The answer is constant, so the closed and aborted states that tests expect of the adapter
    // cannot come from here.
    int32_t WebSocketGetState(int32_t) override { return 1; }

    // The pointer is good only during the call, and tests receive the text later, so the adapter's
    // side has to copy it.
    void Message(int32_t id, const std::string& text) { Received(id, text.data(), int32_t(text.size())); }

    OpenCallback Opened = nullptr;
    MessageCallback Received = nullptr;
    ErrorCallback Failed = nullptr;
    CloseCallback Closed = nullptr;
    int32_t LastId = 0, ConnectStatus = 0;
    std::vector<std::string> Addresses, Subprotocols, Sent;
    std::vector<int32_t> Freed;
};

struct WebGLAdapter : Test {
    // Verbose lines are captured too, so the check for the access token covers them. The setting
    // is static, hence the reset in the destructor.
    WebGLAdapter() { PlexorSettings::VerboseLogging = true; }
    ~WebGLAdapter() override { PlexorSettings::Reset(); }

    /// Connected to the page's socket 1.
    void Open() {
        // Opened completes the task within the call, as no frame runs before the check. A failed
        // ASSERT_TRUE leaves only this method, so the calling test would go on.
        Connecting = Adapter.Connect(kAddress, "json.webpubsub.azure.v1", kTimeout);
        Page.Opened(Page.LastId);
        ASSERT_TRUE(Connecting.IsSucceeded());
    }

    template <typename T>
    static std::string FailureOf(const Task<T>& task) {
        try {
            // The task must have failed already: rethrowing an empty exception pointer is
            // undefined.
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Members are destroyed from last to first, so the adapter goes while the page is still
    // registered, and the log capture outlasts both.
    LogCapture Logged;
    FakePage Page;
    WebGLWebsocketAdapter Adapter;
    Task<> Connecting;
};

TEST_F(WebGLAdapter, ConnectsThroughThePageAndLogsNoTicket) {
    Open();
    EXPECT_EQ(Adapter.State(), WebSocketState::Open);
    EXPECT_THAT(Page.Addresses, ElementsAre(kAddress));
    EXPECT_THAT(Page.Subprotocols, ElementsAre("json.webpubsub.azure.v1")) << "given once the socket exists";
    // The page gets the whole address, while the log shows it only up to the question mark.
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("ConnectionUri: [ws://push.example/client]")));
    EXPECT_THAT(Logged.Lines, Each(Not(HasSubstr("ticket-secret"))));

    Adapter.SendText("hello");
    EXPECT_THAT(Page.Sent, ElementsAre("hello"));
    EXPECT_THROW(Adapter.SendText(""), WebGLWebsocketException);
}

TEST_F(WebGLAdapter, RefusesASecondConnectAndOpensNoSecondSocket) {
    Connecting = Adapter.Connect(kAddress, "", kTimeout);
    // The refusal comes through the task and not as a throw, and the first attempt keeps running
    // undisturbed.
    const Task<> second = Adapter.Connect(kAddress, "", kTimeout);
    EXPECT_EQ(FailureOf(second), "WebSocket is already connected or in connecting state.");
    EXPECT_THAT(Page.Addresses, SizeIs(1));
    EXPECT_TRUE(Connecting.IsRunning());
}

TEST_F(WebGLAdapter, APageThatNeverAnswersIsGivenUpAtTheTimeOut) {
    Connecting = Adapter.Connect(kAddress, "", kTimeout);
    // Nine seconds stay under the limit of ten; the two below bring the total to eleven.
    RunSeconds(kTimeout.TotalSeconds() - 1);
    EXPECT_TRUE(Connecting.IsRunning());
    RunSeconds(2);
    ASSERT_TRUE(Connecting.IsDone());
    EXPECT_THROW(Connecting.Result(), WebSocketException);
    EXPECT_EQ(Adapter.State(), WebSocketState::Aborted);
    EXPECT_THAT(Page.Freed, ElementsAre(1)) << "its socket is the page's to free";

    // A late answer finds nobody.
    Page.Opened(1);
    EXPECT_EQ(Adapter.State(), WebSocketState::Aborted);
    // After the time-out the bridge no longer knows the instance, so the late callback ends in a
    // warning.
    EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("Cannot find WebGLWebsocket instance [1]")));
}

TEST_F(WebGLAdapter, APageErrorOrRefusalFailsTheConnect) {
    Connecting = Adapter.Connect(kAddress, "", kTimeout);
    Page.Failed(1, "no route to the push service");
    EXPECT_EQ(FailureOf(Connecting), "no route to the push service");

    WebGLWebsocketAdapter refused;
    // This attempt fails inside Connect, with no callback from the page; the returned status is
    // turned into the exception's matching text.
    Page.ConnectStatus = WebGLWebsocketException::ErrorCodes::WEBSOCKET_INSTANCE_NOT_FOUND;
    EXPECT_EQ(FailureOf(refused.Connect(kAddress, "", kTimeout)), "WebSocket instance not found.");
    EXPECT_EQ(refused.State(), WebSocketState::Aborted) << "so that the channel makes a new one";
}

TEST_F(WebGLAdapter, DeliversInOrderWhatCameBeforeACloseAndThenTheClose) {
    Open();
    for (const char* text : {"one", "two", "three"})
        Page.Message(1, text);
    Page.Closed(1, 1000);
    EXPECT_EQ(Adapter.State(), WebSocketState::Closed);
    for (const char* text : {"one", "two", "three"}) {
        const Task<WebSocketMessage> next = Adapter.Receive();
        ASSERT_TRUE(next.IsSucceeded());
        EXPECT_EQ(next.Result().Data, text);
    }
    // The close comes once, as a message of its own kind, after the queue is empty. Nothing can
    // follow it, so the next Receive throws.
    EXPECT_EQ(Adapter.Receive().Result().Kind, WebSocketMessage::KindType::Close);
    EXPECT_THROW(Adapter.Receive().Result(), WebSocketException);
}

TEST_F(WebGLAdapter, ABreakEndsTheStreamWithAFailureAfterWhatWasReceived) {
    Open();
    const Task<WebSocketMessage> waiting = Adapter.Receive();
    EXPECT_THROW(Adapter.Receive().Result(), WebGLWebsocketException) << "one receive waits at a time";
    Page.Message(1, "last move");
    // 1006 is the protocol's code for a connection lost without a close frame. Unlike 1000 in the
    // test above, it yields no close message: the next Receive throws.
    Page.Closed(1, 1006);
    RunFrames(1);
    EXPECT_EQ(waiting.Result().Data, "last move");
    EXPECT_THROW(Adapter.Receive().Result(), WebSocketException);
}

TEST_F(WebGLAdapter, AbortFreesThePageSocketAndALaterCloseChangesNothing) {
    // Aborting an idle adapter leaves it usable: Open succeeds below, and the page's first socket
    // gets id 1.
    Adapter.Abort();
    EXPECT_EQ(Adapter.State(), WebSocketState::None) << "nothing was started";
    EXPECT_THROW(Adapter.Close("bye"), WebGLWebsocketException);

    Open();
    Page.Message(1, "unread");
    Adapter.Abort();
    EXPECT_EQ(Adapter.State(), WebSocketState::Aborted);
    EXPECT_THAT(Page.Freed, ElementsAre(1));
    // The page may still report the close of a freed socket; that must not turn Aborted into
    // Closed.
    Page.Closed(1, 1000);
    EXPECT_EQ(Adapter.State(), WebSocketState::Aborted);
    EXPECT_THROW(Adapter.Close("bye"), WebGLWebsocketException);
}

TEST(WebGLWebsocketException, NamesEachCodeOfThePage) {
    // -1 to -7 have texts of their own. -8 lies just past them and 3 is positive, and both get the
    // fallback text with the number in it.
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "WebSocket instance not found."},
        {-2, "WebSocket is already connected or in connecting state."},
        {-3, "WebSocket is not connected."},
        {-4, "WebSocket is already closing."},
        {-5, "WebSocket is already closed."},
        {-6, "WebSocket is not in open state."},
        {-7, "Cannot close WebSocket. An invalid code was specified or reason is too long."},
        {-8, "Unknown error for error code [-8]."},
        {3, "Unknown error for error code [3]."},
    };
    for (const auto& [code, message] : cases)
        EXPECT_STREQ(WebGLWebsocketException::FromErrorCode(code).what(), message) << code;
}

/// A page whose script speaks through the engine's own sockets, as a browser's would.
class EnginePage : public IWebGLPageScript, public TaskOwner {
public:
    EnginePage() {
        WebGLWebsocketBridge::Reset();
        WebGLNativeWebsocketCalls::SetPageScript(this);
    }
    ~EnginePage() override {
        WebGLNativeWebsocketCalls::SetPageScript(nullptr);
        WebGLWebsocketBridge::Reset();
    }

    void WebSocketSetOnOpen(OpenCallback callback) override { m_Opened = callback; }
    void WebSocketSetOnMessage(MessageCallback callback) override { m_Received = callback; }
    void WebSocketSetOnError(ErrorCallback callback) override { m_Failed = callback; }
    void WebSocketSetOnClose(CloseCallback callback) override { m_Closed = callback; }

    int32_t CreateWebsocket(const std::string& address) override {
        // The address is only stored here: Serve connects later, with the subprotocol that its own
        // call has filled in by then. Ids are counted up and never reused.
        m_Sockets[++m_LastId] = {address, "", m_Factory->Create()};
        return m_LastId;
    }
    /// How many sockets the page has made.
    int32_t Created() const { return m_LastId; }
    int32_t WebSocketAddSubProtocol(int32_t id, const std::string& subprotocol) override {
        m_Sockets.at(id).Subprotocol = subprotocol;
        return 0;
    }
    void WebSocketFree(int32_t id) override { m_Sockets.erase(id); }
    void WebSocketFreeWithStatusAndReason(int32_t id, int32_t, const std::string&) override {
        m_Sockets.erase(id);
    }
    int32_t WebSocketConnect(int32_t id) override {
        Serve(id);
        return 0;
    }
    int32_t WebSocketClose(int32_t id, int32_t, const std::string& reason) override {
        m_Sockets.at(id).Socket->Close(reason);
        return 0;
    }
    int32_t WebSocketSend(int32_t id, const char* bytes, int32_t count) override {
        return WebSocketSendText(id, std::string(bytes, size_t(count)));
    }
    int32_t WebSocketSendText(int32_t id, const std::string& text) override {
        m_Sockets.at(id).Socket->SendText(text);
        return 0;
    }
    int32_t WebSocketGetState(int32_t id) override { return int32_t(m_Sockets.at(id).Socket->State()); }

private:
    struct PageSocket {
        std::string Address, Subprotocol;
        std::unique_ptr<IWebSocket> Socket;
    };

    // Plays the browser's part for one socket. A failed connect ends in m_Failed alone; a
    // successful one leads to m_Opened, then m_Received for each message in order, and m_Closed at
    // the end, with 1000 after a close message and 1006 when Receive throws.
    Task<> Serve(int32_t id) {
        IWebSocket* socket = m_Sockets.at(id).Socket.get();
        try {
            co_await socket->Connect(m_Sockets.at(id).Address, m_Sockets.at(id).Subprotocol, kTimeout);
        } catch (const std::exception& error) {
            m_Failed(id, error.what());
            co_return;
        }
        m_Opened(id);
        try {
            for (;;) {
                const WebSocketMessage message = co_await socket->Receive();
                if (message.Kind == WebSocketMessage::KindType::Close)
                    break;
                m_Received(id, message.Data.data(), int32_t(message.Data.size()));
            }
            m_Closed(id, 1000);
        } catch (const std::exception&) {
            m_Closed(id, 1006);
        }
    }

    // This runs while the page is being built. BrowserPushChannel holds the page as a member and
    // switches to the WebGL edition only in its constructor's body, so the factory is made under
    // the edition that was current before the switch.
    std::unique_ptr<IWebSocketFactory> m_Factory = CreateWebSocketFactory();
    std::map<int32_t, PageSocket> m_Sockets;
    int32_t m_LastId = 0;
    OpenCallback m_Opened = nullptr;
    MessageCallback m_Received = nullptr;
    ErrorCallback m_Failed = nullptr;
    CloseCallback m_Closed = nullptr;
};

/// The browser edition's push channel, with the page's sockets, against the real server.
struct BrowserPushChannel : Test, TestServer {
    BrowserPushChannel() {
        // Works on a copy of the companion edition. The current edition is static, so the
        // destructor puts the desktop one back.
        Edition browser = Edition::Companion();
        browser.IsWebGL = true;
        Edition::SetCurrent(browser);
    }
    ~BrowserPushChannel() override { Edition::SetCurrent(Edition::Desktop()); }

    EnginePage Page;
};

TEST_F(BrowserPushChannel, ALargePushArrivesWholeThroughThePage) {
    TestClient client(Url());
    WirePlayer host(Url(), "host");
    const std::string gameId = host.Create(),
                      me = client.NetworkIds.GetForGameMode(GameModeType::CompanionApp).value();
    auto& lobbies = client.Get<IOnlineLobbyAdapter>();
    TestServices::Await(lobbies.PlayerJoinsLobbyAsync({gameId, me, Json::Object{{"PlayerIdType", 1}}}));
    TestServices::Await(client.Channel().ConnectToWebsocketAsync(me));
    ASSERT_TRUE(client.Channel().IsWebsocketConnected());
    EXPECT_EQ(Page.Created(), 1) << "the channel speaks through the page";
    ASSERT_TRUE(TestServices::Await(client.Channel().JoinGroupAsync(gameId)));

    // About five thousand characters that do not compress, in a lobby's name.
    std::string name;
    // Gives "0", "7919", "15838" and so on, with the remainder wrapping to 2944 at i = 13. A piece
    // has at most six digits, so the name ends up with 5000 to 5005 characters.
    for (int i = 0; name.size() < 5'000; ++i)
        name += std::to_string(i * 7919 % 100'003);
    const Json::Value setup = Json::Object{{"GameName", name}};
    Json::Value pushed;
    // Listens before the host's update goes out and keeps the latest lobby data. The wait below
    // ends early only when that equals the whole setup, so a shortened push would not do.
    client.Channel().OnLobbyInfoMessageReceived.Add(
        nullptr, [&](const LobbyInfo& lobby) { pushed = lobby.LobbyData; });
    host.Lobby("UpdatesLobbyData", {{"GameId", gameId}, {"LobbyData", setup}});
    EXPECT_TRUE(TestServices::RunUntil([&] { return pushed == setup; }));
}

} // namespace
} // namespace Corvanta::Plexor::Client::Websocket::WebGL
