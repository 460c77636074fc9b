/*
 * Runs the real app with the development tools attached and checks the session log they keep and
 * the log button they draw. The fixture launches an edition, records main-thread log lines as they
 * arrive and measures the screen's press targets with the log hidden and shown. The tests compare
 * that record with the session file, look for covered targets on several screens, and confirm that
 * the release edition keeps no session.
 */
#include "devtools/DevelopmentTools.h"

#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "devtools/debugsystem/FileLogHandler.h"
#include "devtools/debugsystem/UILogHandler.h"
#include "hud/popups/ToastManager.h"
#include "support/game/AppTest.h"
#include "support/server/TestServer.h"

#include <thread>

namespace Corvanta {
namespace {

using VLW::Debugging::DebugSystem;
using VLW::Debugging::FileLogHandler;
using VLW::Debugging::UILogHandler;
namespace Utils = VLW::Debugging::Utils;

class DevelopmentToolsTest : public AppTest {
protected:
    ~DevelopmentToolsTest() override {
        // The debug system and its utilities keep static state, so it is cleared here or the next
        // test would start with this one's session.
        DebugSystem::Reset();
        Utils::Reset();
    }

    /// Runs an edition to its menus with the tools made before it, as the development program does.
    void RunToMenus(const Edition& edition) {
        DevelopmentTools tools({});
        Launch(edition);
        tools.Start(App->GetEngine().ProjectContainer());
        // A failed ASSERT returns from this function only, and IsRunning then stays false.
        ASSERT_TRUE(ReachesMenus());
        // Copied out because tools is destroyed when this function returns, before the test reads
        // the answer.
        IsRunning = tools.IsRunning();
    }

    /// Each target with the part of it that a press reaches, without the log's button and with it.
    static std::map<std::string, std::pair<Rect, Rect>> TargetsWithoutAndWithTheLogButton() {
        const SceneObject logs = DebugSystem::Instance().GetLogHandlerByType<UILogHandler>()->LogUI();
        std::map<std::string, std::pair<Rect, Rect>> targets;
        logs.SetActive(false);
        for (const Target& target : FindTargets())
            targets[target.Id].first = target.Bounds;
        logs.SetActive(true);
        // The log's own button exists in this pass alone, so it has no first part to compare with.
        // A target that is covered completely is absent here and keeps a default Rect as its
        // second part, which then differs from the first.
        for (const Target& target : FindTargets())
            if (target.Id != "Open")
                targets[target.Id].second = target.Bounds;
        return targets;
    }

    /// Given time to move, the log's button leaves every target whole, and lies off the toast.
    void ExpectTheLogButtonCoversNothing(const std::string& where) {
        Step(40);
        const auto* handler = DebugSystem::Instance().GetLogHandlerByType<UILogHandler>();
        // Without a shown button the comparisons below would prove nothing.
        ASSERT_TRUE(handler->OpenButtonRect()) << where;
        for (const auto& [id, parts] : TargetsWithoutAndWithTheLogButton()) {
            EXPECT_EQ(parts.first.Min, parts.second.Min) << where << ": " << id;
            EXPECT_EQ(parts.first.Max, parts.second.Max) << where << ": " << id;
        }
        // A scene may have no ToastManager and a manager may have no toast showing; the overlap is
        // checked when both are there.
        if (const auto* toasts = Scenes::Loaded().back().SceneContainer().TryResolve<ToastManager>())
            if (const std::optional<Rect> toast = toasts->GetShownRect())
                EXPECT_FALSE(toast->Overlaps(*handler->OpenButtonRect())) << where;
    }

    bool IsRunning = false;
    // Must stay declared before m_Listener, whose callback writes to it: members are built in
    // order and destroyed in reverse, so the list outlives the listener.
    std::vector<std::string> MainThreadLines;
    // The thread id is captured while the fixture is being built. Lines from other threads are
    // skipped, which also keeps the vector free of concurrent writes.
    LogListener m_Listener{[this, main = std::this_thread::get_id()](LogLevel, std::string_view text) {
        if (std::this_thread::get_id() == main)
            MainThreadLines.emplace_back(text);
    }};
};

TEST_F(DevelopmentToolsTest, TheSessionLogHoldsEveryMainThreadLineFromTheProgramsFirst) {
    RunToMenus(Edition::Desktop().ForDevelopment());
    ASSERT_TRUE(IsRunning);
    const auto* files = DebugSystem::Instance().GetLogHandlerByType<FileLogHandler>();
    const std::string log = Utils::GetFileContents(DebugSystem::SessionId, files->Filename());
    // Guards the loop below, which would pass without checking anything if no lines had been
    // recorded.
    ASSERT_GT(MainThreadLines.size(), 20u);
    for (const std::string& line : MainThreadLines)
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder.Path / "sessions" / DebugSystem::SessionId));
}

TEST_F(DevelopmentToolsTest, TheLogButtonCoversNothingOnTheMenusTheHubOrAGameWithAToast) {
    TestServer server;
    DevelopmentTools tools({});
    Launch(Edition::Desktop().ForDevelopment(), server.Url());
    tools.Start(App->GetEngine().ProjectContainer());
    ASSERT_TRUE(ReachesMenus());
    PassTheFirstRun();
    ExpectTheLogButtonCoversNothing("main menu");
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    Step(60);
    ExpectTheLogButtonCoversNothing("hub");
    User.Key("Escape");
    Step(60);

    StartLocalGame(GameModeType::Singleplayer, 4);
    // The toast appears some time after the game starts, so the test waits for its rectangle;
    // otherwise the overlap check could be skipped unnoticed.
    ASSERT_TRUE(StepUntil([&] { return Get<ToastManager>().GetShownRect().has_value(); }, 30));
    ExpectTheLogButtonCoversNothing("a game's first toast");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(DevelopmentToolsTest, TheReleaseEditionKeepsNoSession) {
    RunToMenus(Edition::Desktop());
    EXPECT_FALSE(IsRunning);
    EXPECT_EQ(DebugSystem::SessionId, "");
    // Checks the disk as well as the empty id, since a folder could be left behind even when no
    // session is reported.
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path / "sessions"));
}

} // namespace
} // namespace Corvanta
