/*
 * Runs a second copy of the program as a headless child process and plays it through a Unix
 * socket, so that a test can have another device at the same table. Starting forks the program,
 * waits for its socket and connects; after that each look, press, key and step goes through one
 * request and reply exchange, which sends a line of JSON and blocks for the line that answers it.
 * Frames are advanced by explicit step requests, so waiting for a screen means looking and
 * stepping in turn. The longer walks through menus, sign-in and lobbies are built from these small
 * requests. The process id, the socket and the unread bytes belong together and are reset together
 * on a restart.
 */
#include "play/RemoteDevice.h"

#include "core/data/Lists.h"
#include "core/io/Files.h"
#include "multiplayer/client/JsonSettings.h"
#include "support/game/SkippedTutorials.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <thread>

namespace Corvanta {

RemoteDevice::RemoteDevice(const std::string& edition, const std::string& serverUrl)
    : m_Edition(edition), m_ServerUrl(serverUrl) {
    Start();
}

// Returns the room code, or an empty string with a recorded test failure if none appears in time.
// A code is a 2 followed by five digits, found anywhere in a text: "Room 204817" gives "204817".
std::string RemoteDevice::HostsAPhonesGame() {
    Board("MainMenu");
    EXPECT_TRUE(Opens("PlayButton", "PlayMenu"));
    // The companion button is either on the play menu itself or one menu further, behind the local
    // games.
    if (!Contains(Targets(), std::string("CompanionAppButton")))
        EXPECT_TRUE(Opens("LocalButton", "LocalGameModesMenu"));
    EXPECT_TRUE(Opens("CompanionAppButton", "CompanionAppIntro"));
    EXPECT_TRUE(Opens("ConfirmButton", "SelectMapMenu"));
    Press("ConfirmButton");
    EXPECT_TRUE(Reaches("GameLobbyUIMenu"));
    // The match is copied out while the texts it points into are still there.
    std::string code;
    EXPECT_TRUE(StepUntil([&] {
        std::smatch found;
        for (const std::string& text : Texts())
            if (std::regex_search(text, found, std::regex("(2[0-9]{5})"))) {
                code = found[1].str();
                return true;
            }
        return false;
    }));
    return code;
}

void RemoteDevice::Restart() {
    Kill();
    // Half a reply from the killed process would otherwise be read as the start of the new one's
    // first answer. The data folder stays, so the device comes back with its saved settings.
    m_Buffer.clear();
    Start();
}

void RemoteDevice::Start() {
    const std::string& edition = m_Edition;
    const std::string& serverUrl = m_ServerUrl;
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-dev";
    const std::string socketPath = (Data.Path / "automation.sock").string();
    const std::string dataPath = (Data.Path / "data").string();
    // A socket file left by an earlier run would keep the new process from binding to the same
    // path.
    std::filesystem::remove(socketPath);
    SkipTutorialsOfAFirstRun(dataPath);
    if ((m_Id = fork()) < 0)
        throw std::runtime_error("The device cannot be started");
    if (m_Id == 0) {
        // The kernel kills the device when its parent dies, so a crashed test leaves no device
        // running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const std::string log = (Data.Path / "device.log").string();
        // Opened for appending, so the log from before a restart is kept.
        freopen(log.c_str(), "a", stderr);
        freopen("/dev/null", "w", stdout);
        // Nothing of this process may live on in the device: a socket of the service that it inherited
        // would keep that connection open for the service's other clients after the service closed it.
        close_range(3, ~0U, 0);
        execl(program.c_str(), program.c_str(), "--headless", "--automation", socketPath.c_str(), "--edition",
              edition.c_str(), "--server", serverUrl.c_str(), "--data", dataPath.c_str(), nullptr);
        // Reached only if the program could not be executed. Unlike exit, this runs none of the
        // exit handlers and flushes none of the buffers copied from the test process.
        _exit(1);
    }
    sockaddr_un address{.sun_family = AF_UNIX};
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // The program opens its socket once it has started; waiting for that is the one wait that is real.
    for (int attempt = 0; attempt < 600; ++attempt) {
        // Each attempt takes a new socket, since one whose connect failed cannot be relied on for
        // another try. 600 attempts with 50 ms between them give about 30 s.
        m_Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return;
        close(m_Socket);
        m_Socket = -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("The device never opened its automation socket");
}

// A device's first run finds every tutorial turned down, as the tests of this process do.
void RemoteDevice::SkipTutorialsOfAFirstRun(const std::string& dataPath) {
    const Files::Path settings = Files::Path(dataPath) / "settings.json";
    // Settings that exist are left alone, so a restart does not overwrite what the device has
    // saved.
    if (std::filesystem::exists(settings))
        return;
    boost::json::object records;
    for (const GameTutorial& skipped : SkippedTutorials())
        records[skipped.StorageKey()] = skipped.Serialize(Plexor::Client::kPayloadJson);
    std::filesystem::create_directories(dataPath);
    Files::WriteAtomically(settings, boost::json::serialize(records));
}

RemoteDevice::~RemoteDevice() {
    Kill();
}

// May be called again after it has run: both handles are then -1 and skipped. The check on the id
// matters, since kill with -1 signals every process it may reach. Waiting for the child reaps it
// and makes sure it is gone before a restart reuses its folder.
void RemoteDevice::Kill() {
    if (m_Socket >= 0)
        close(m_Socket);
    m_Socket = -1;
    if (m_Id > 0) {
        kill(m_Id, SIGKILL);
        waitpid(m_Id, nullptr, 0);
    }
    m_Id = -1;
}

// The stopped process keeps its connections open but answers nothing, so the next request runs
// into its time limit instead of finding the socket closed. Kill still ends it.
void RemoteDevice::Freeze() {
    kill(m_Id, SIGSTOP);
}

Json::Value RemoteDevice::Ask(const Json::Value& request) {
    const std::string line = Json::Serialize(request) + "\n";
    if (write(m_Socket, line.data(), line.size()) != ssize_t(line.size()))
        Fail(line, "is gone");
    const auto deadline = std::chrono::steady_clock::now() + LongestAnswer;
    size_t end;
    while ((end = m_Buffer.find('\n')) == std::string::npos) {
        // Worked out anew each round, so a reply that trickles in cannot stretch the limit. Below,
        // a negative rest becomes 0, because poll takes a negative timeout as waiting without end.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd answer{.fd = m_Socket, .events = POLLIN};
        const int ready = poll(&answer, 1, int(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            Fail(line, fmt::format("did not answer within {0} s", LongestAnswer.count() / 1000.0));
        char chunk[65536];
        const ssize_t count = read(m_Socket, chunk, sizeof(chunk));
        if (count <= 0)
            Fail(line, "is gone");
        m_Buffer.append(chunk, size_t(count));
    }
    Json::Value reply = Json::Parse(std::string_view(m_Buffer).substr(0, end));
    // Removes the reply with its newline and keeps whatever follows: for {"ok":true} the newline
    // is at 11 and 12 bytes go.
    m_Buffer.erase(0, end + 1);
    if (!reply.at("ok").as_bool())
        throw std::runtime_error(fmt::format("{0} failed: {1}", Json::Serialize(request),
                                             Json::Serialize(reply.as_object().at("error"))));
    return reply;
}

void RemoteDevice::Fail(const std::string& request, const std::string& problem) const {
    throw Lost(fmt::format("The {0} device {1}, asked {2}Its last log lines:\n{3}", m_Edition, problem,
                           request, LastLogLines()));
}

// Walks back from the end until it meets one newline more than the count, since the last line has
// its own. With a count of 2, "a\nb\nc\n" gives "b\nc\n"; a shorter log is returned whole.
std::string RemoteDevice::LastLogLines(int count) const {
    const std::string log = Files::ReadIfExists(Data.Path / "device.log").value_or("");
    size_t start = log.size();
    for (int lines = 0; start > 0; --start)
        if (log[start - 1] == '\n' && ++lines > count)
            break;
    return log.substr(start);
}

std::string RemoteDevice::Screen() {
    return std::string(Ask({{"do", "look"}}).at("screen").as_string());
}

std::vector<std::string> RemoteDevice::Targets() {
    std::vector<std::string> ids;
    const Json::Value look = Ask({{"do", "look"}});
    for (const auto& target : look.at("targets").as_array())
        ids.emplace_back(target.at("id").as_string());
    return ids;
}

std::vector<std::string> RemoteDevice::Texts() {
    std::vector<std::string> texts;
    const Json::Value look = Ask({{"do", "look"}});
    for (const auto& text : look.at("texts").as_array())
        texts.emplace_back(text.as_string());
    return texts;
}

void RemoteDevice::Press(const std::string& id) {
    Ask({{"do", "press"}, {"id", id}});
}

void RemoteDevice::Type(const std::string& text) {
    Ask({{"do", "type"}, {"text", text}});
}

void RemoteDevice::Key(const std::string& name) {
    Ask({{"do", "key"}, {"name", name}});
}

void RemoteDevice::Step(int frames) {
    Ask({{"do", "step"}, {"frames", frames}});
}

// Looks before it steps, so a condition that already holds costs no frames, and looks once more
// after the last step. Frames go in fives: a limit of 12 steps 15.
bool RemoteDevice::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frames = 0; frames < maxFrames; frames += 5) {
        if (condition())
            return true;
        Step(5);
    }
    return condition();
}

// The option counts from 0. The 32 presses of Up bring the selection to the top wherever it stood,
// so 3 then lands on the fourth entry.
void RemoteDevice::Choose(const std::string& dropdown, int option) {
    Press(dropdown);
    for (int step = 0; step < 32; ++step)
        Key("Up");
    for (int step = 0; step < option; ++step)
        Key("Down");
    Key("Return");
    Step(2);
}

// Answers the age check and the terms only if the device shows them; one that is already past them
// goes straight to the menu.
void RemoteDevice::Board(const std::string& menu) {
    if (!StepUntil([&] {
            const std::string screen = Screen();
            return screen == "AgeGate" || screen == menu;
        }))
        throw std::runtime_error("The device never reached its menus, but " + Screen());
    if (Screen() == "AgeGate") {
        Choose("MonthScroller", 3);
        Press("YearInputField");
        Type("1990");
        Key("Return");
        Choose("DayScroller", 14);
        Press("ConfirmButton");
        if (!Reaches("AcceptTerms"))
            throw std::runtime_error("The device never reached the terms, but " + Screen());
        Press("TermsToggle");
        Press("PrivacyToggle");
        Press("ConfirmButton");
    }
    if (!Reaches(menu))
        throw std::runtime_error("The device never reached " + menu + ", but " + Screen());
    Step(2);
}

void RemoteDevice::SignInThroughTheHub(const std::string& address,
                                       const std::function<std::string()>& mailedCode) {
    ASSERT_TRUE(Opens("LumoraButton", "Welcome"));
    Press("ContinueWithEmailButton");
    ASSERT_TRUE(StepUntil([&] {
        const std::string screen = Screen();
        return screen == "PrivacyConsent" || screen == "ContinueWithEmail_Address";
    }));
    if (Screen() == "PrivacyConsent")
        ASSERT_TRUE(Opens("ApproveButton", "ContinueWithEmail_Address"));
    Step(5);
    Press("EmailInputField");
    Type(address);
    ASSERT_TRUE(Opens("NextButton", "ContinueWithEmail_EnterRemoteLoginCode_CreateAccount"));
    Press("CodeInputField");
    // The code is asked for only now, after the address was sent and the code's screen has opened.
    Type(mailedCode());
    // A new account goes on with the birthday of the first start, to a name, which it keeps as offered.
    ASSERT_TRUE(Opens("EnterButton", "CreateProfile"));
    ASSERT_TRUE(Opens("ConfirmButton", "Profile"));
    ASSERT_TRUE(Opens("BackButton", "MainMenu"));
}

void RemoteDevice::JoinFromTheBrowser(const std::string& gameId, bool isLongDistance) {
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    if (isLongDistance)
        ASSERT_TRUE(Opens("LongDistanceButton", "MessagePopup"));
    ASSERT_TRUE(Opens(isLongDistance ? "ConfirmButton" : "OnlineButton", "MultiplayerCreateOrJoinMenu"));
    ASSERT_TRUE(Opens("JoinGameButton", "GameBrowser"));
    // The game's id in front picks the button of this one game among those listed.
    const std::string join = gameId + "/ContinueGameButton";
    ASSERT_TRUE(StepUntil([&] { return Contains(Targets(), join); }, 600));
    EXPECT_TRUE(Contains(Texts(), std::string("1/2")));
    Press(join);
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    Step(10);
}

} // namespace Corvanta
