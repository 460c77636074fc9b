/*
 * Tests the HTTP client and the WebSocket against a server that the test plays itself on a
 * loopback port. Client and server share one thread: whenever the test waits, `PumpUntil` runs the
 * network and the scheduler until its condition holds. `Read` accepts the connection when there is
 * none yet, `Write` answers on it, and `HangUp` frees the place for the next one. A request is
 * therefore started first, then read, answered and only at the end awaited. Timeouts follow the
 * engine's clock, which frames here do not move.
 */
#include "core/async/Scheduler.h"
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "engine/net/Http.h"
#include "engine/net/NetworkPump.h"
#include "engine/net/WebSocket.h"
#include "support/engine/EngineTest.h"

#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace Corvanta {
namespace {

using namespace testing;
using namespace std::string_literals;
using Outcome = HttpResponse::OutcomeType;
using Kind = WebSocketMessage::KindType;

constexpr TimeSpan kTimeout = TimeSpan::FromSeconds(5);

/// The test plays the far end of one loopback connection, byte by byte. The clock moves only when told.
struct Network : EngineTest {
    // Binding to port 0 lets the system pick a free one, and `getsockname` reads back which it
    // was.
    Network() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(Listener, reinterpret_cast<sockaddr*>(&address), &size);
        listen(Listener, 1);
        Address = fmt::format("://127.0.0.1:{0}/path", ntohs(address.sin_port));
    }

    ~Network() override {
        HangUp();
        close(Listener);
    }

    // Patience is measured on the real clock, since the engine's own stands still: the frames it
    // runs last no time. A condition that never holds thus fails the test after ten seconds and
    // does not hang it.
    static void PumpUntil(const std::function<bool()>& condition) {
        const auto patienceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > patienceEnds)
                throw std::logic_error("It never happened");
            NetworkPump::Run();
            Scheduler::RunFrame({});
        }
    }

    // A task that failed throws here, from `Result`, which is what the tests for broken
    // connections expect.
    template <typename T>
    static T Await(const Task<T>& task) {
        PumpUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// All that the client sends until that text, or else until it hangs up.
    std::string Read(std::optional<std::string> until) {
        std::string bytes;
        // Neither socket call blocks, or the client on the same thread could never send. Until it
        // connects, `Peer` stays -1 and `recv` fails with -1, which adds no bytes. A count of 0 is
        // different: the client has closed its end.
        PumpUntil([&] {
            if (Peer < 0)
                Peer = accept(Listener, nullptr, nullptr);
            char buffer[4096];
            const ssize_t count = recv(Peer, buffer, sizeof(buffer), MSG_DONTWAIT);
            bytes.append(buffer, std::max<ssize_t>(count, 0));
            return until ? Strings::Contains(bytes, *until) : count == 0;
        });
        return bytes;
    }

    void Write(const std::string& bytes) const { send(Peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Leaves -1 behind, so the next `Read` accepts a new connection, and hanging up twice does not
    // close someone else's descriptor.
    void HangUp() { close(std::exchange(Peer, -1)); }
    void StopListening() { close(std::exchange(Listener, -1)); }

    Task<HttpResponse> Post(CancellationToken token = {}) {
        return Project().Resolve<IHttpClient>().Send({"POST",
                                                      "http" + Address,
                                                      {{"Content-Type", "text/plain"}, {"Plexor.Game", "x"}},
                                                      "the body",
                                                      kTimeout},
                                                     token);
    }

    Task<> Connect(CancellationToken token = {}) {
        Socket = Project().Resolve<IWebSocketFactory>().Create();
        return Socket->Connect("ws" + Address, "chat", kTimeout, token);
    }

    // Plays the server's half of the handshake. The client's key is 16 bytes in Base64, hence 24
    // characters; the server proves that it speaks the protocol by appending the standard's fixed
    // GUID and returning the SHA-1 of both in Base64.
    void OpenSocket() {
        const Task<> connecting = Connect();
        const std::string request = Read("\r\n\r\n");
        EXPECT_THAT(request, HasSubstr("Sec-WebSocket-Protocol: chat"));
        const std::string key = Strings::Split(request, "Sec-WebSocket-Key: ").at(1).substr(0, 24) +
                                "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        const auto* digest = SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr);
        Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
              "Upgrade\r\nSec-WebSocket-Protocol: chat\r\nSec-WebSocket-Accept: " +
              Bytes::ToBase64({reinterpret_cast<const char*>(digest), SHA_DIGEST_LENGTH}) + "\r\n\r\n");
        Await(connecting);
    }

    int Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), Peer = -1;
    std::string Address;
    std::unique_ptr<IWebSocket> Socket;
};

TEST_F(Network, AnyStatusIsAnAnswerWithItsBody) {
    for (const int status : {200, 400, 401, 403, 404, 409, 429, 500, 503}) {
        const auto reply = Post();
        EXPECT_THAT(Read("the body"), AllOf(StartsWith("POST /path "), HasSubstr("Plexor.Game: x")));
        Write(fmt::format(
            "HTTP/1.1 {0} Status\r\nConnection: close\r\nX-Note: n\r\nContent-Length: 3\r\n\r\nwhy", status));
        // The reply has been sent in full, so hanging up before the client reads it loses nothing
        // and makes room for the next round's connection.
        HangUp();

        const HttpResponse response = Await(reply);
        EXPECT_EQ(response.Status, status) << response.Error;
        EXPECT_EQ(response.Body, "why") << status;
        // Header names arrive in lower case, whatever the server wrote.
        EXPECT_THAT(response.Headers, testing::Contains(Pair("x-note", "n")));
    }
}

TEST_F(Network, AReplyCutShortAndARefusedConnectionAreNoAnswer) {
    const auto reply = Post();
    Read("the body");
    // Promises 100 bytes and sends 4, so the status of 200 must not pass for an answer.
    Write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    HangUp();
    StopListening();

    EXPECT_EQ(Await(reply).Outcome, Outcome::Unreachable);
    EXPECT_EQ(Await(Post()).Outcome, Outcome::Unreachable);
    EXPECT_THROW(Await(Connect()), WebSocketException);
}

TEST_F(Network, ATimeOutEndsTheWaitAndTheConnection) {
    const auto reply = Post();
    // The request must be on its way before the clock jumps, so that it is the wait for the reply
    // that runs out.
    Read("the body");
    Clock::Advance(kTimeout);
    EXPECT_EQ(Await(reply).Outcome, Outcome::TimedOut);
    // Returns only when the client has closed the connection. Hanging up as well lets the next
    // `Read` accept the WebSocket's.
    Read(std::nullopt);
    HangUp();

    const Task<> connecting = Connect();
    Read("\r\n\r\n");
    Clock::Advance(kTimeout);
    EXPECT_THROW(Await(connecting), WebSocketException);
    Read(std::nullopt);
    EXPECT_FALSE(PendingWork::Exists());
}

TEST_F(Network, CancellingEndsTheWaitAtOnce) {
    const CancellationSource source;
    const auto reply = Post(source.Token());
    Read("the body");
    const Task<> connecting = Connect(source.Token());

    source.Cancel();

    // Nothing is pumped between the cancelling and this line, so both tasks must end within the
    // call itself.
    EXPECT_TRUE(reply.IsCancelled() && connecting.IsCancelled());
    EXPECT_FALSE(PendingWork::Exists());
    Read(std::nullopt);
}

TEST_F(Network, AMessageInPiecesArrivesWholeAndACloseFrameEndsTheSocketInOrder) {
    OpenSocket();
    // A text frame of 3 bytes that is not the last, its final piece of 4, and a close frame of 5:
    // the code 1000 in two bytes and "bye". The literal is split before "bye" because its b is a
    // hex digit and would be read as part of the escape.
    Write("\x01\x03one\x80\x04 two\x88\x05\x03\xe8"s + "bye");
    HangUp();

    EXPECT_EQ(Await(Socket->Receive()).Data, "one two");
    EXPECT_THAT(Await(Socket->Receive()), FieldsAre(Kind::Close, "bye"));
    EXPECT_EQ(Socket->State(), WebSocketState::Closed);
    EXPECT_THROW(Socket->SendText("late"), WebSocketException);
}

TEST_F(Network, ABreakThrowsAfterTheMessagesBeforeIt) {
    OpenSocket();
    // The first message is whole. The second announces 16 bytes and brings 4, so the break falls
    // inside it and must not hide the one before.
    Write("\x81\x04last\x81\x10half"s);
    HangUp();

    EXPECT_EQ(Await(Socket->Receive()).Data, "last");
    EXPECT_THROW(Await(Socket->Receive()), WebSocketException);
    EXPECT_EQ(Socket->State(), WebSocketState::Aborted);
}

TEST_F(Network, AnOversizedFrameEndsTheSocketBeforeItIsRead) {
    OpenSocket();
    // The length 127 says that eight bytes of length follow, here 0x40000000, or 1 GiB. No payload
    // is ever sent, so the socket can only have closed on the length alone. The suffix keeps the
    // zero bytes in the string.
    Write("\x81\x7f\0\0\0\0\x40\0\0\0"s);

    EXPECT_EQ(Await(Socket->Receive()).Kind, Kind::Close);
}

TEST_F(Network, ClosingSendsACloseFrameEvenIfTheSocketGoesAtOnce) {
    OpenSocket();
    Socket->Close("bye");
    // Destroys the socket before anything has been pumped; the close frame, whose first byte is
    // 0x88, has to go out all the same.
    Socket.reset();

    EXPECT_THAT(Read(std::nullopt), StartsWith("\x88"));
}

} // namespace
} // namespace Corvanta
