/*
 * Reports are posted to a running hub server over HTTP, and the tests then open the server's store
 * themselves to see which mails were kept. The reply's status says whether a report was taken, and
 * the outbox has to agree: one mail for each recipient after a 202, none after a refusal. One
 * fixture supplies the server, the posting and the reading, while the last test calls the address
 * check directly and needs no server.
 */
#include "server/hub/MailApi.h"

#include "core/Random.h"
#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "server/hub/Outbox.h"
#include "support/LogCapture.h"
#include "support/server/FuzzRounds.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace testing;

// One test sends this key with its last letter missing, so a comparison that stopped at the
// shorter text would show.
constexpr const char* kKey = "mail-key-for-tests";

// All addresses go into one personalization. Without files, "attachments" is sent as null and not
// left out.
Json::Object ReportTo(std::vector<std::string> addresses, Json::Value attachments = nullptr) {
    Json::Array to;
    for (const std::string& address : addresses)
        to.push_back(Json::Object{{"email", address}});
    return {{"from", Json::Object{{"email", "tester@example.org"}}},
            {"personalizations",
             Json::Array{Json::Object{{"to", to}, {"subject", "[Corvanta] In-game bug report"}}}},
            {"content", Json::Array{Json::Object{{"type", "text/plain"}, {"value", "Track vanished"}}}},
            {"attachments", attachments}};
}

// The name goes out as given, folders and all. Base64 makes four characters of every three bytes,
// which counts where a test aims at a size limit.
Json::Object File(const std::string& name, std::string_view bytes) {
    return {{"content", Bytes::ToBase64(bytes)}, {"filename", name}};
}

class MailApi : public Test {
protected:
    // An empty key leaves the header out altogether, which is another case than a header with an
    // empty token. Each call has a client of its own, so no header carries over to the next.
    WireReply Post(const Json::Object& body, const std::string& key = kKey) {
        WireClient client(Server.Url());
        if (!key.empty())
            client.Headers["Authorization"] = "Bearer " + key;
        return client.Send("POST", "/v3/mail/send", Json::Serialize(body));
    }
    std::vector<Server::Mail> Outbox(const std::string& to = "") {
        // Before "::" only namespaces and types are looked up, so this is the namespace, while
        // Server.Store() on the same line is the fixture's member.
        Server::Database database(Server.Store(), {});
        return Server::Outbox(database, true).List(to);
    }

    // No SmtpUrl is given, and the tests count on the mails still lying in the outbox after the
    // reply.
    TestServer Server{{.Mail = {.ApiKey = kKey}}};
};

TEST_F(MailApi, AReportIsKeptForEachRecipientWithItsFilesBeforeItIsAccepted) {
    const std::string log(3000, 'x');
    const WireReply reply = Post(ReportTo(
        {"dev@example.org", "qa@example.org"},
        Json::Array{File("/home/ada/sessions/2026-12-29/game.log", log), File("C:\\dumps\\b.json", "{}")}));
    ASSERT_EQ(reply.Status, 202) << reply.Body;
    const auto mails = Outbox();
    // Fatal, since the lines below index into the list.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].To, "dev@example.org");
    EXPECT_EQ(mails[1].To, "qa@example.org");
    for (const auto& mail : mails) {
        EXPECT_EQ(mail.Subject, "[Corvanta] In-game bug report");
        EXPECT_EQ(mail.Text, "Track vanished");
        EXPECT_EQ(mail.ReplyTo, "tester@example.org");
        ASSERT_EQ(mail.Attachments.size(), 2u);
        // The folders of the sender's machine are dropped from the names.
        EXPECT_EQ(mail.Attachments[0].Name, "game.log");
        // The outbox gives back the 3000 decoded bytes, not the 4000 characters of Base64 that
        // were posted.
        EXPECT_EQ(mail.Attachments[0].Content, log);
        // A backslash parts folders as a slash does, whatever system the server runs on.
        EXPECT_EQ(mail.Attachments[1].Name, "b.json");
    }
}

TEST_F(MailApi, OnlyTheKeyMaySendAndWithoutOneThereIsNoSuchPath) {
    EXPECT_EQ(Post(ReportTo({"dev@example.org"}), "").Status, 401);
    EXPECT_EQ(Post(ReportTo({"dev@example.org"}), "mail-key-for-test").Status, 401);
    // A caller without the key is answered before its large body is read.
    const std::string big(13 << 20, 'a');
    // In Base64 the file takes more than 17 MB, over the size that is answered with 413 when the
    // key is right. A 401 here therefore shows that the key is looked at first.
    EXPECT_EQ(Post(ReportTo({"dev@example.org"}, Json::Array{File("big.bin", big)}), "guess").Status, 401);
    EXPECT_THAT(Outbox(), IsEmpty());

    // With no key set, even an empty token gets 404: an unset key is not a key that an empty one
    // matches.
    TestServer keyless;
    WireClient client(keyless.Url());
    client.Headers["Authorization"] = "Bearer ";
    EXPECT_EQ(client.Send("POST", "/v3/mail/send", Json::Serialize(ReportTo({"dev@example.org"}))).Status,
              404);
}

TEST_F(MailApi, AMailThatCannotBeSentIsRefusedWithItsReasonAndNothingIsKept) {
    std::vector<std::string> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.push_back(fmt::format("dev{0}@example.org", i));
    Json::Object twoLines = ReportTo({"dev@example.org"});
    // Left in, the line break would end the subject and start a header line of its own.
    twoLines["personalizations"].as_array()[0].as_object()["subject"] = "Bug\r\nBcc: everyone@example.org";
    // Reason is a piece of the expected reply, so a case refused on other grounds fails. The two
    // big files are each below 10 MB and together 10.25 MB; as Base64 that is about 13.7 MB, still
    // below the 15 MB body that gets 413 further down, so it is the sum of the files that is
    // refused. "../.." loses its folder and leaves "..", which names no file.
    const struct {
        Json::Object Body;
        const char* Reason;
    } cases[] = {
        {ReportTo(eleven), "at most 10 recipients"},
        {ReportTo({"not an address"}), "Not an address"},
        // A quoted local part is a valid address, but one that the relay's envelope would not take.
        {ReportTo({"\"dev team\"@example.org"}), "Not an address"},
        {ReportTo({"dev@example.org", "a,b@example.org"}), "Not an address"},
        {ReportTo({}), "at least one recipient"},
        {twoLines, "one line"},
        {ReportTo({"dev@example.org"}, Json::Array{File("../..", "x")}), "plain file name"},
        {ReportTo({"dev@example.org"}, Json::Array{Json::Object{{"content", "%%%"}, {"filename", "a.txt"}}}),
         "must be Base64"},
        {ReportTo({"dev@example.org"}, Json::Array{File("a.bin", std::string(6 << 20, 'a')),
                                                   File("b.bin", std::string((4 << 20) + (256 << 10), 'b'))}),
         "over 10 MB"},
        {Json::Object{{"personalizations", 3}}, "must hold one object"},
    };
    for (const auto& [body, reason] : cases) {
        const WireReply reply = Post(body);
        EXPECT_EQ(reply.Status, 400) << reason;
        EXPECT_THAT(reply.Body, HasSubstr(reason));
    }
    // Post can only send well-formed JSON, so these bodies are sent by hand.
    WireClient client(Server.Url());
    client.Headers["Authorization"] = std::string("Bearer ") + kKey;
    EXPECT_EQ(client.Send("POST", "/v3/mail/send", "{not json").Status, 400);
    EXPECT_EQ(client.Send("POST", "/v3/mail/send", std::string(15 << 20, ' ')).Status, 413);
    // Other paths keep their own limit.
    EXPECT_EQ(WireClient(Server.Url()).Send("POST", "/api/GetFriends", std::string(2 << 20, ' ')).Status,
              413);
    EXPECT_THAT(Outbox(), IsEmpty());
}

TEST_F(MailApi, FuzzedReportsGetARefusalOrAreKeptAndNothingWorse) {
    const LogCapture log;
    // This relies on Range leaving out its upper bound: for 17 values the index runs from 0 to 16.
    const auto pick = [](const auto& items) { return items[size_t(Random::Range(0, int(items.size())))]; };
    // Most are of a wrong type or form for most fields, but a few fit: the list with an email
    // serves as "to", and the list with a file as "attachments".
    const std::vector<Json::Value> values = {nullptr,
                                             true,
                                             -1,
                                             0,
                                             1e99,
                                             "",
                                             "dev@example.org",
                                             "x@y",
                                             "\x01\r\n",
                                             Json::Value(std::string(100'000, 'x')),
                                             "aGVsbG8=",
                                             "%%%",
                                             Json::Array{},
                                             Json::Object{},
                                             Json::Array{Json::Object{{"email", "dev@example.org"}}},
                                             Json::Array{File("../../etc/passwd", "x")},
                                             Json::Array{1, 2}};
    const std::vector<const char*> names = {"from", "personalizations", "content", "attachments", "email",
                                            "to",   "subject"};
    size_t kept = 0;
    for (int round = 0; round < FuzzRounds(800); ++round) {
        Json::Object body = ReportTo({"dev@example.org"});
        for (int changes = Random::Range(1, 4); changes > 0; --changes) {
            Json::Object* target = &body;
            // An earlier change of the same round may have replaced the list with a number, an
            // empty list or a list of numbers, so each step down is checked first. If one fails,
            // the change is made at the top level.
            if (auto& list = body["personalizations"]; Random::Range(0, 2) == 0 && list.is_array() &&
                                                       !list.as_array().empty() &&
                                                       list.as_array()[0].is_object())
                target = &list.as_array()[0].as_object();
            (*target)[pick(names)] = pick(values);
        }
        const WireReply reply = Post(body);
        // The body is printed because the changes are random and the round could not be found
        // again without it.
        ASSERT_TRUE(reply.Status == 202 || reply.Status == 400) << reply.Status << " " << body;
        kept += reply.Status == 202;
    }
    // Each accepted report is one mail to its one recipient, and no file name kept a folder.
    const auto mails = Outbox();
    EXPECT_EQ(mails.size(), kept);
    for (const auto& mail : mails)
        for (const auto& file : mail.Attachments)
            EXPECT_EQ(file.Name.find('/'), std::string::npos) << file.Name;
    // A refused report is the caller's mistake and must not be logged as an error.
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(MailAddresses, AreCheckedAsTheReportFormChecksThem) {
    // A local part in quotes may hold a space, or a quote after a backslash. Letters beyond ASCII
    // and a dot at the domain's end are taken too.
    for (const char* good : {"dev@example.org", "first.last+bugs@mail.example.co", "o'neil@example.org",
                             "\"quoted name\"@example.org", "\"back\\\"slash\"@example.org",
                             "ünïcode@exämple.org", "x@a.b.example.", "dev@sub-domain.example.org"})
        EXPECT_TRUE(Server::IsValidEmailAddress(good)) << good;
    // The domain needs a dot and a last label that does not end in a digit, and quotes do not
    // excuse a line break or a tab.
    for (const char* bad : {"", "dev", "@example.org", "dev@", "dev@example", "dev@example.org1",
                            ".dev@example.org", "de..v@example.org", "dev@-example.org", "dev @example.org",
                            "\"line\r\nbreak\"@example.org", "\"tab\there\"@example.org", "dev@exa mple.org"})
        EXPECT_FALSE(Server::IsValidEmailAddress(bad)) << bad;
}

} // namespace
} // namespace Corvanta
