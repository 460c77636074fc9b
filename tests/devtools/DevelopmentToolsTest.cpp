#include "devtools/DevelopmentTools.h"

#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "devtools/debugsystem/FileLogHandler.h"
#include "support/game/AppTest.h"

#include <thread>

namespace Corvanta {
namespace {

using VLW::Debugging::DebugSystem;
using VLW::Debugging::FileLogHandler;
namespace Utils = VLW::Debugging::Utils;

class DevelopmentToolsTest : public AppTest {
protected:
    ~DevelopmentToolsTest() override {
        DebugSystem::Reset();
        Utils::Reset();
    }

    /// Runs an edition to its menus with the tools made before it, as the development program does.
    void RunToMenus(const Edition& edition) {
        DevelopmentTools tools({});
        Launch(edition);
        tools.Start(App->GetEngine().ProjectContainer());
        ASSERT_TRUE(ReachesMenus());
        IsRunning = tools.IsRunning();
    }

    bool IsRunning = false;
    std::vector<std::string> MainThreadLines;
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
    ASSERT_GT(MainThreadLines.size(), 20u);
    for (const std::string& line : MainThreadLines)
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder.Path / "sessions" / DebugSystem::SessionId));
}

TEST_F(DevelopmentToolsTest, TheReleaseEditionKeepsNoSession) {
    RunToMenus(Edition::Desktop());
    EXPECT_FALSE(IsRunning);
    EXPECT_EQ(DebugSystem::SessionId, "");
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path / "sessions"));
}

} // namespace
} // namespace Corvanta
