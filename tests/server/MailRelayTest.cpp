/*
 * A hub server with a relay is run against a small SMTP server inside the test, which records the
 * senders, counts the attempts and keeps the messages. Mails enter by a request for a sign-in code
 * or by a posted report, and the hub passes them on from its own threads. The tests therefore wait
 * for running totals on the SMTP side, and for attempts written to the outbox on the hub's side,
 * before they change anything. Time between tries is passed by advancing the server's clock, while
 * the waiting itself is bounded by the steady clock.
 */
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/hub/Outbox.h"
#include "support/LogCapture.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <gmock/gmock.h>

#include <condition_variable>
#include <regex>
#include <set>

namespace Corvanta {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using testing::HasSubstr;
using testing::Not;

/// An SMTP server on loopback that keeps what it is given, or turns every recipient away. Like a real one, it
/// takes only a bare address as the envelope's sender.
class FakeSmtpServer {
public:
    // Port 0 lets the system pick a free one, which m_Port then reads back. The thread starts in
    // the body, when every member that Serve uses is built.
    FakeSmtpServer() : m_Acceptor(m_Context, {asio::ip::make_address("127.0.0.1"), 0}) {
        m_Thread = std::jthread([this] { Serve(); });
    }
    // The loop must be back at its accept for this to end, so a conversation under way has to
    // finish first. The tests build this server before the hub, and so the hub is destroyed before
    // it.
    ~FakeSmtpServer() {
        // The accept that the loop waits in returns this connection, and the loop ends.
        m_IsStopping = true;
        // The flag is set before this connects, because Serve looks at it only after an accept;
        // the other way round, the knock could be taken for a client.
        tcp::socket knock(m_Context);
        boost::system::error_code ignored;
        knock.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_Port)}, ignored);
        m_Thread.join();
    }

    std::string Url() const { return fmt::format("smtp://127.0.0.1:{0}", m_Port); }

    // Takes effect at the next recipient, even within a conversation that has already begun.
    void SetRefusing(bool isRefusing) {
        const std::scoped_lock lock(m_Mutex);
        m_IsRefusing = isRefusing;
    }

    /// Every sender is turned away with that reply.
    void SetSenderRefusal(std::string reply) {
        // The reply is given without its line break, which Converse adds. While it is empty,
        // senders are judged by their form alone.
        const std::scoped_lock lock(m_Mutex);
        m_SenderRefusal = std::move(reply);
    }

    std::vector<std::string> Senders() {
        const std::scoped_lock lock(m_Mutex);
        return m_Senders;
    }

    /// Waits until that many recipients were offered (or senders turned away), and that many messages taken;
    /// gives the messages.
    std::vector<std::string> Await(size_t attempts, size_t messages) {
        std::unique_lock lock(m_Mutex);
        // Both numbers are totals since the server was built, not since the last call: after one
        // refused try, the retry that succeeds is awaited with (2, 1).
        m_Changed.wait_for(lock, std::chrono::seconds(10),
                           [&] { return m_Attempts >= attempts && m_Messages.size() >= messages; });
        // After ten seconds only missing attempts are reported here; a caller that needs the
        // messages checks their number itself.
        EXPECT_GE(m_Attempts, attempts);
        return m_Messages;
    }

private:
    // One conversation at a time: a second client waits in the acceptor's queue until the first is
    // done.
    void Serve() {
        for (;;) {
            boost::system::error_code error;
            tcp::socket socket = m_Acceptor.accept(error);
            if (error || m_IsStopping)
                return;
            Converse(socket, error);
        }
    }

    void Converse(tcp::socket& socket, boost::system::error_code& error) {
        std::string input;
        const auto say = [&](std::string_view line) { asio::write(socket, asio::buffer(line), error); };
        // A read may bring in more than was asked for. What follows the end mark stays in input
        // for the next call, so commands that arrive together are still heard one by one. On an
        // error the result is empty, which ends the loop below.
        const auto hear = [&](std::string_view end) {
            const size_t length = asio::read_until(socket, asio::dynamic_buffer(input), end, error);
            std::string heard = error ? "" : input.substr(0, length);
            input.erase(0, error ? input.size() : length);
            return heard;
        };
        // In SMTP the server speaks first; a client sends nothing before this greeting.
        say("220 fake\r\n");
        for (std::string line; !error && !(line = hear("\r\n")).empty();) {
            const std::string verb = line.substr(0, 4);
            if (verb == "RCPT") {
                const std::scoped_lock lock(m_Mutex);
                ++m_Attempts;
                // A 4xx reply means a failure that may pass, so the mail is worth another try; a
                // 5xx would be final.
                say(m_IsRefusing ? "451 later\r\n" : "250 ok\r\n");
                m_Changed.notify_all();
            } else if (verb == "DATA") {
                say("354 go on\r\n");
                // A line with a single dot ends the message, and it stays in the kept text. The
                // lock is taken only afterwards, since this may wait on the network while a test
                // needs the lock.
                std::string message = hear("\r\n.\r\n");
                const std::scoped_lock lock(m_Mutex);
                // Kept before the client is told so, and thus a hub that has its answer can rely
                // on the message being in the list.
                m_Messages.push_back(std::move(message));
                say("250 taken\r\n");
                m_Changed.notify_all();
            } else if (verb == "MAIL") {
                const std::scoped_lock lock(m_Mutex);
                m_Senders.push_back(line.substr(0, line.size() - 2));
                const bool isBare = std::regex_match(m_Senders.back(), std::regex("MAIL FROM:<[^<> ]+>"));
                // A sender turned away is a recipient never offered.
                m_Attempts += !isBare || !m_SenderRefusal.empty();
                // A refusal that a test has set goes before the check of the form.
                say(!m_SenderRefusal.empty() ? m_SenderRefusal + "\r\n"
                    : isBare                 ? "250 ok\r\n"
                                             : "501 5.1.7 Bad sender address syntax\r\n");
                m_Changed.notify_all();
            } else if (verb == "QUIT") {
                return say("221 bye\r\n");
            } else {
                // The one-line answer to EHLO offers no extensions, so the client has no reason to
                // try encryption or a login.
                say(verb == "RSET" || verb == "EHLO" || verb == "HELO" ? "250 ok\r\n" : "502 no\r\n");
            }
        }
    }

    // Never run, for only blocking calls are made on its sockets.
    asio::io_context m_Context;
    tcp::acceptor m_Acceptor;
    // Members are built in the order they are declared, so the acceptor must stay above this.
    int m_Port = m_Acceptor.local_endpoint().port();
    // Guards what the SMTP thread and the test share. m_IsStopping is atomic instead, as it is set
    // and read without the lock.
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsRefusing = false;
    std::string m_SenderRefusal;
    std::vector<std::string> m_Senders;
    std::atomic<bool> m_IsStopping = false;
    // Recipients offered, whether taken or not, and senders turned away.
    size_t m_Attempts = 0;
    std::vector<std::string> m_Messages;
    // Declared last, so that it is destroyed before anything the thread uses.
    std::jthread m_Thread;
};

/// Waits, for a while, until the outbox has tried the mails that many times in all.
void AwaitAttempts(const TestServer& server, int count) {
    // The SMTP server counts an attempt before the hub can have written it down, so Await alone
    // does not tell that the outbox knows of it. Running out of time is not reported here.
    const auto patienceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int made = 0; made < count && std::chrono::steady_clock::now() < patienceEnds;) {
        Server::Database database(server.Store(), {});
        // The sum is taken afresh in each round, or the same attempts would be counted twice.
        made = 0;
        for (const auto& mail : Server::Outbox(database, true).List())
            made += mail.Attempts;
        std::this_thread::yield();
    }
}

void RequestCode(const std::string& url, const std::string& address) {
    const Json::Object args{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}};
    const auto body = Json::Serialize(Json::Object{{"PlayerRequestsEmailRemoteLoginCodeArgs", args}});
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_EQ(WireClient(url).Send("POST", "/api/PlayerRequestsEmailRemoteLoginCode", body).Status, 200);
}

TEST(MailRelay, HandsEachMailOnOnceAndRetriesForADay) {
    FakeSmtpServer smtp;
    // Set before the hub exists, so its first try is sure to be refused.
    smtp.SetRefusing(true);
    const TestServer server({.Mail = {.SmtpUrl = smtp.Url(),
                                      .From = "hub@corvanta.test",
                                      .Interval = TimeSpan::FromMilliseconds(10)}});
    RequestCode(server.Url(), "ada@example.org");
    EXPECT_THAT(smtp.Await(1, 0), testing::IsEmpty());
    // The refusal must be in the outbox before the clock moves. Otherwise the wait for the next
    // turn could be counted from the later time, and the three minutes would not cover it.
    AwaitAttempts(server, 1);

    // Refused, it waits for its next turn on the server's clock.
    smtp.SetRefusing(false);
    Clock::Advance(TimeSpan::FromMinutes(3));
    const auto messages = smtp.Await(2, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr("From: hub@corvanta.test\r\nTo: ada@example.org\r\n"));
    EXPECT_THAT(messages[0], HasSubstr("Subject: Your Corvanta sign-in code\r\n"));
    // Six characters, as RequestCode asked for, and never a 0 or a 1.
    EXPECT_THAT(messages[0], testing::ContainsRegex("Your code is [A-Z2-9]{6}\\.\r\n"));
    // Relayed, a mail that holds a code leaves the outbox.
    const auto patienceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The mail is removed some time after the SMTP server has taken it, so this looks again until
    // it is gone. The check inside can fail only once the time is up.
    for (size_t held = 1; held > 0 && std::chrono::steady_clock::now() < patienceEnds;) {
        Server::Database database(server.Store(), {});
        held = Server::Outbox(database, true).List().size();
        EXPECT_TRUE(held == 0 || std::chrono::steady_clock::now() < patienceEnds);
        std::this_thread::yield();
    }

    // One that has been refused for a day is given up; the next mail still goes.
    smtp.SetRefusing(true);
    RequestCode(server.Url(), "bob@example.org");
    smtp.Await(3, 1);
    AwaitAttempts(server, 1 + 1);
    // Recipients are taken again before the day has passed, so if the second mail does not arrive,
    // it is because the hub gave it up.
    smtp.SetRefusing(false);
    Clock::Advance(TimeSpan::FromHours(25));
    RequestCode(server.Url(), "cat@example.org");
    const auto later = smtp.Await(4, 2);
    // The first mail of this test and the last one.
    ASSERT_EQ(later.size(), 2u);
    EXPECT_THAT(later[1], HasSubstr("To: cat@example.org"));
    for (const auto& message : later)
        EXPECT_THAT(message, Not(HasSubstr("bob@")));
}

TEST(MailRelay, SendsAReportsFilesAsPartsOfTheMailAndAnswersItsSender) {
    FakeSmtpServer smtp;
    // Both ways are open here: the report comes in with the key and goes out through the relay.
    const TestServer server({.Mail = {.SmtpUrl = smtp.Url(),
                                      .From = "hub@corvanta.test",
                                      .Interval = TimeSpan::FromMilliseconds(10),
                                      .ApiKey = "key"}});
    const Json::Object report{
        {"from", Json::Object{{"email", "tester@example.org"}}},
        {"personalizations",
         Json::Array{Json::Object{{"to", Json::Array{Json::Object{{"email", "dev@example.org"}}}},
                                  {"subject", "Report"}}}},
        {"content", Json::Array{Json::Object{{"type", "text/plain"}, {"value", "Track vanished"}}}},
        {"attachments", Json::Array{Json::Object{{"content", "aGVsbG8="}, {"filename", "session.log"}}}}};
    WireClient client(server.Url());
    client.Headers["Authorization"] = "Bearer key";
    ASSERT_EQ(client.Send("POST", "/v3/mail/send", Json::Serialize(report)).Status, 202);

    const auto messages = smtp.Await(1, 1);
    ASSERT_EQ(messages.size(), 1u);
    // The mail goes out in the hub's own name; the reporter's address appears as the one to
    // answer.
    EXPECT_THAT(messages[0], HasSubstr("From: hub@corvanta.test\r\nTo: dev@example.org\r\nReply-To: "
                                       "tester@example.org\r\n"));
    EXPECT_THAT(messages[0], HasSubstr("Content-Type: multipart/mixed; boundary="));
    EXPECT_THAT(messages[0], HasSubstr("\r\n\r\nTrack vanished\r\n"));
    // The empty line ends the part's headers, and the file follows in the same Base64 text that
    // was posted.
    EXPECT_THAT(messages[0], HasSubstr("Content-Disposition: attachment; filename=\"session.log\"\r\n\r\n"
                                       "aGVsbG8=\r\n"));
}

TEST(MailRelay, TheSendersNameGoesInTheHeaderAndItsAddressInTheEnvelope) {
    FakeSmtpServer smtp;
    const TestServer server({.Mail = {.SmtpUrl = smtp.Url(),
                                      .From = "Corvanta Hub <hub@corvanta.test>",
                                      .Interval = TimeSpan::FromMilliseconds(10)}});
    // Two mails, so that their identifiers can be compared.
    RequestCode(server.Url(), "ada@example.org");
    RequestCode(server.Url(), "bob@example.org");
    const auto messages = smtp.Await(2, 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_THAT(smtp.Senders(), testing::Each(std::string("MAIL FROM:<hub@corvanta.test>")));
    std::set<std::string> ids;
    for (const std::string& message : messages) {
        EXPECT_THAT(message, HasSubstr("From: \"Corvanta Hub\" <hub@corvanta.test>\r\n"));
        // The match points into the message and does not copy it, so the message has to outlive
        // it.
        std::smatch id;
        ASSERT_TRUE(
            std::regex_search(message, id, std::regex("\r\nMessage-ID: (<[^<>@\\s]+@corvanta\\.test>)\r\n")))
            << message;
        ids.insert(id[1]);
    }
    EXPECT_EQ(ids.size(), 2u) << "each mail has its own";
}

TEST(MailRelay, SendersAreAddressesWithPerhapsANameAndOthersAreRefusedAtStart) {
    // Name is held without its quotes, and Header puts them back, which a name with a comma needs
    // because a comma parts addresses. A name beyond ASCII becomes an encoded word, its UTF-8
    // bytes in Base64.
    const struct {
        std::string_view Text, Name, Address, Header;
    } kTaken[] = {
        {"hub@corvanta.test", "", "hub@corvanta.test", "hub@corvanta.test"},
        {" <hub@corvanta.test> ", "", "hub@corvanta.test", "hub@corvanta.test"},
        {"Corvanta <hub@corvanta.test>", "Corvanta", "hub@corvanta.test", "\"Corvanta\" <hub@corvanta.test>"},
        {"\"Corvanta, the hub\" <hub@corvanta.test>", "Corvanta, the hub", "hub@corvanta.test",
         "\"Corvanta, the hub\" <hub@corvanta.test>"},
        {"Gare du Nørd <hub@corvanta.test>", "Gare du Nørd", "hub@corvanta.test",
         "=?utf-8?B?R2FyZSBkdSBOw7hyZA==?= <hub@corvanta.test>"},
    };
    for (const auto& taken : kTaken) {
        const auto sender = Server::Sender::Parse(taken.Text);
        ASSERT_TRUE(sender) << taken.Text;
        EXPECT_EQ(sender->Name, taken.Name);
        EXPECT_EQ(sender->Address, taken.Address);
        EXPECT_EQ(sender->Header(), taken.Header);
    }
    // A line break could add a header to the mail or a command to the SMTP conversation, and what
    // follows the closing bracket is not ignored but refused.
    for (const char* refused : {"", "Corvanta", "hub@", "@corvanta.test", "a@b@corvanta.test",
                                "hub@corvanta.test>", "<hub@corvanta.test", "Hub <hub@corvanta.test> x",
                                "Hub <a b@corvanta.test>", "Hub\r\nBcc: x <hub@corvanta.test>",
                                "<hub@corvanta.test>\r\nRCPT TO:<x@y.z>", "Hub <x@y.z> <hub@corvanta.test>"})
        EXPECT_FALSE(Server::Sender::Parse(refused)) << refused;

    // Whether or not a relay is named: the mails wait in the outbox with the sender they will go out from.
    FakeSmtpServer smtp;
    EXPECT_THROW(TestServer({.Mail = {.SmtpUrl = smtp.Url(), .From = "Corvanta"}}), std::invalid_argument);
    // The refusal shows the line breaks as they were typed, without breaking its own line.
    try {
        // Caught by hand, since EXPECT_THROW checks the type but not the text.
        TestServer({.Mail = {.From = "Hub\r\nBcc: x\t<hub@corvanta.test>"}});
        ADD_FAILURE() << "A sender with a line break was taken";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_STREQ(refusal.what(),
                     R"(--mail-from is not a mail address: Hub\r\nBcc: x\x09<hub@corvanta.test>)");
    }
    EXPECT_THROW(TestServer({.Mail = {.From = "Corvanta"}}), std::invalid_argument);
}

TEST(MailRelay, ARefusalIsLoggedWithWhatTheSmtpServerAnsweredButNoAddress) {
    FakeSmtpServer smtp;
    smtp.SetSenderRefusal("553 5.7.1 <hub@corvanta.test>: Sender address rejected: not owned by user");
    // Built before the hub, so nothing that the hub logs from its start on is missed.
    const LogCapture log;
    const TestServer server({.Mail = {.SmtpUrl = smtp.Url(),
                                      .From = "hub@corvanta.test",
                                      .Interval = TimeSpan::FromMilliseconds(10)}});
    RequestCode(server.Url(), "ada@example.org");
    // The sender is refused, so no recipient is ever offered; the wait ends because a sender
    // turned away counts as an attempt.
    smtp.Await(1, 0);
    AwaitAttempts(server, 1);
    const std::string errors = Strings::Join(log.Errors, "\n");
    // The address, with its brackets and the colon after it, gives way to an ellipsis; the codes
    // and the reason stay for whoever reads the log.
    EXPECT_THAT(errors, HasSubstr("553 5.7.1 … Sender address rejected: not owned by user"));
    // No part of the captured errors may hold an address, the recipient's included.
    EXPECT_THAT(errors, Not(HasSubstr("@")));
}

} // namespace
} // namespace Corvanta
