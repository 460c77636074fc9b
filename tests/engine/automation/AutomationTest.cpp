/*
 * Tests how a program outside can drive the engine, at two levels. The socket test starts the real
 * program without a window, sends one JSON request per line and reads one reply line for each, so
 * its requests build on one another. The other tests run inside the test process, where `User` and
 * `TargetIds` work on scenes made from QML text. They settle how targets are named, where a press
 * lands, what the log hands out and when the clock may move.
 */
#include "core/async/Scheduler.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "support/engine/EngineTest.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <thread>

namespace Corvanta {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The developers' program showing its gallery, and a connection to it.
class GalleryProcess {
public:
    // The program opens its socket some time after it has been spawned, so the connection is tried
    // up to 3000 times, 10 ms apart, which is about 30 seconds of patience. The address starts
    // zeroed and the copy leaves its last byte alone, so the path stays terminated.
    GalleryProcess() {
        const std::string program = Files::ProgramFolder() / "../bin/corvanta-dev";
        const char* arguments[] = {program.c_str(), "--gallery", "--headless",        "--size",
                                   "960x540",       "--data",    Folder.Path.c_str(), "--automation",
                                   Socket.c_str(),  nullptr};
        if (posix_spawn(&m_Process, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments),
                        environ) != 0)
            throw std::runtime_error("Cannot start " + program);

        sockaddr_un address{.sun_family = AF_UNIX};
        Socket.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
        for (int i = 0;
             i < 3000 && connect(m_Connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0;
             ++i)
            std::this_thread::sleep_for(10ms);
    }

    // A status of 0 means a normal exit with code 0. A program that SIGTERM simply killed would
    // report the signal instead, so this also checks that it shuts down in order.
    ~GalleryProcess() {
        close(m_Connection);
        kill(m_Process, SIGTERM);
        int status = -1;
        waitpid(m_Process, &status, 0);
        EXPECT_EQ(status, 0);
    }

    // Reads byte by byte up to the newline, so nothing of a later reply is swallowed. MSG_NOSIGNAL
    // turns writing to a program that has gone into an error, where SIGPIPE would end the whole
    // test run.
    Json::Value Send(const std::string& line) const {
        send(m_Connection, (line + "\n").data(), line.size() + 1, MSG_NOSIGNAL);
        std::string reply;
        for (char c; read(m_Connection, &c, 1) == 1 && c != '\n';)
            reply += c;
        return Json::Parse(reply);
    }

    // For requests that must succeed. The reply comes back as text, so that callers can search it
    // for substrings.
    std::string Do(const Json::Object& request) const {
        const Json::Value reply = Send(Json::Serialize(request));
        EXPECT_EQ(reply.at("ok"), true) << reply;
        return Json::Serialize(reply);
    }

    // Must stay above `Socket`, which is built from it: members are initialised in the order of
    // their declaration.
    TemporaryFolder Folder;
    const Files::Path Socket = Folder.Path / "socket";

private:
    pid_t m_Process = 0;
    // Close-on-exec keeps the spawned program from inheriting this end of the connection.
    int m_Connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// Puts its object's name before the ids of the targets inside it, as in "anna/Kick".
struct RowScope : Component, ITarget {
    void DescribeTarget(TargetDescription& target) const override { target.Scope = Object().Name(); }
};

} // namespace

CORVANTA_COMPONENT(RowScope)

TEST(AutomationSocket, DrivesTheGallery) {
    const GalleryProcess gallery;
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(gallery.Socket).permissions() & (group_all | others_all), none);
    // All of these go over the one connection used further down, so a bad line must be answered
    // with an error and must not end the conversation.
    for (const char* malformed :
         {"", "{", "[]", R"({"do":"fly"})", R"({"do":"press"})", R"({"do":"step","frames":-1})",
          R"({"do":"key","name":"Nope"})", R"({"do":"pad","button":7})", R"({"do":"game"})",
          R"({"do":"console","line":"help"})", R"({"do":"screenshot","path":"/no/such/folder.png"})"})
        EXPECT_TRUE(gallery.Send(malformed).as_object().contains("error")) << malformed;

    gallery.Do({{"do", "step"}, {"frames", 2}});
    gallery.Do({{"do", "press"}, {"id", "Name"}});
    gallery.Do({{"do", "type"}, {"text", "Ysolde"}});
    // Pressing at x 650 and letting go at 900 drags the volume to its end, which the look then
    // reports as "Volume 100".
    for (const auto& [action, x] : {std::pair("down", 650), {"move", 900}, {"up", 900}})
        gallery.Do({{"do", "pointer"}, {"action", action}, {"x", x}, {"y", 208}});
    EXPECT_THAT(gallery.Do({{"do", "look"}}),
                AllOf(HasSubstr("Ysolde"), HasSubstr("Volume 100"), HasSubstr("OpenDialog")));

    gallery.Do({{"do", "press"}, {"id", "OpenDialog"}});
    gallery.Do({{"do", "pad"}, {"button", "DpadLeft"}});
    // While the dialog is open, the button that opened it lies beneath and is no longer among the
    // targets.
    EXPECT_THAT(gallery.Do({{"do", "look"}}),
                AllOf(HasSubstr(R"("focus":"Later")"), Not(HasSubstr("OpenDialog"))));

    const Files::Path picture = gallery.Folder.Path / "picture.png";
    gallery.Do({{"do", "screenshot"}, {"path", picture.string()}});
    EXPECT_GT(Files::Read(picture).size(), 20'000u);
    EXPECT_THAT(gallery.Do({{"do", "log"}}), Not(HasSubstr(R"("level":"error")")));
}

using AutomationTest = EngineTest;

TEST_F(AutomationTest, IdsAreUniqueAndAPartlyCoveredTargetIsPressedWhereItShows) {
    const SceneObject root = Make(R"(Column {
        Row { id: anna; Script { type: "RowScope" } Button { objectName: "Kick" } }
        Button { objectName: "Kick" }
        Button { objectName: "Kick" }
        Item { width: 200; height: 72; Button { id: shy } Box { x: 40; width: 200; height: 72 } } })");
    // The scope already tells the first "Kick" from the others. Of the two without a scope, the
    // second gets a number.
    EXPECT_THAT(TargetIds(), testing::ElementsAre("anna/Kick", "Kick", "Kick#2", "shy"));
    // The box hides everything from x 40 on, so the press has to find the strip left of it.
    User.Press("shy");
    EXPECT_EQ(User.Focus(), "shy");
}

TEST_F(AutomationTest, MistakesAppearInTheLogOnceAsErrors) {
    Log::Mistake("slip");
    EXPECT_THAT(User.Answer(R"({"do":"log"})"), HasSubstr(R"({"level":"error","text":"slip"})"));
    // Reading the log empties it, so the second answer has no lines.
    EXPECT_EQ(User.Answer(R"({"do":"log"})"), R"({"ok":true,"lines":[]})");
    TakeMistakes();
}

TEST_F(AutomationTest, SteppingHoldsTheClockWhileWorkIsPending) {
    const TimeSpan start = Clock::SinceStartup();
    TimeSpan seen = TimeSpan::Max();
    std::optional<PendingWork> work(std::in_place);
    // Declared last, so that it is joined before the locals its lambda refers to go away.
    const std::jthread worker([&] {
        std::this_thread::sleep_for(20ms);
        Scheduler::Post([&] {
            seen = Clock::SinceStartup();
            work.reset();
        });
    });
    // The posted call still sees the starting time, although the worker slept for 20 ms. Only then
    // do the 60 frames pass, and they add up to one second.
    Step(60);
    EXPECT_EQ(seen, start);
    EXPECT_NEAR((Clock::SinceStartup() - start).TotalSeconds(), 1, 1e-4);
}

} // namespace Corvanta
