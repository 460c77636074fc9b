#include "engine/system/StoredSettings.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace Corvanta {
namespace {

TEST(StoredSettings, AnyBytesSurviveARestart) {
    const TemporaryFolder folder;
    StoredSettings settings(folder.Path);
    settings.Set("odd\xff key", std::string("\xfe\0\"", 3));
    settings.SetFloat("volume", 0.1f);
    settings.Save();

    const StoredSettings again(folder.Path);
    EXPECT_EQ(again.Get("odd\xff key"), std::string("\xfe\0\"", 3));
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetInt("volume", 7), 7);
}

TEST(StoredSettings, ADamagedFileIsSetAsideAndReported) {
    const TemporaryFolder folder;
    const LogCapture log;
    Files::WriteAtomically(folder.Path / "settings.json", R"({"a":"1","b)");
    EXPECT_FALSE(StoredSettings(folder.Path).HasKey("a"));
    EXPECT_EQ(Files::Read(folder.Path / "settings.json.damaged-1"), R"({"a":"1","b)");
    EXPECT_EQ(log.Errors.size(), 1);
}

TEST(StoredSettings, ADamagedValueIsLeftOutAndReportedAndCostsNothingElse) {
    for (const std::string_view damaged :
         {R"(5)", R"(null)", R"(["x"])", R"({"base64":"%%%"})", R"({"base64":7})", R"({})"}) {
        SCOPED_TRACE(damaged);
        const TemporaryFolder folder;
        const LogCapture log;
        const std::string text = fmt::format(R"({{"Before":"1","PlayerName":{0},"After":"2"}})", damaged);
        Files::WriteAtomically(folder.Path / "settings.json", text);

        const StoredSettings settings(folder.Path);
        EXPECT_FALSE(settings.HasKey("PlayerName"));
        EXPECT_EQ(settings.Get("Before"), "1");
        EXPECT_EQ(settings.Get("After"), "2");
        ASSERT_EQ(log.Errors.size(), 1);
        EXPECT_NE(log.Errors[0].find("PlayerName"), std::string::npos) << log.Errors[0];
        EXPECT_FALSE(std::filesystem::exists(folder.Path / "settings.json.damaged-1"));
    }
}

TEST(StoredSettings, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    const TemporaryFolder folder;
    for (int round = 0; round < 8; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The kill comes from inside the save: the file's size limit strikes in the middle of the write.
            StoredSettings settings(folder.Path);
            const rlimit limit{rlim_t(round * 20'000 + 1), RLIM_INFINITY};
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            setrlimit(RLIMIT_FSIZE, &limit);
            for (std::string value = "x";; value += value) {
                settings.Set("first", value);
                settings.Set("second", value);
                settings.Save();
            }
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        const StoredSettings settings(folder.Path);
        EXPECT_EQ(settings.HasKey("first"), round > 0);
        EXPECT_EQ(settings.Get("first"), settings.Get("second"));
    }
}

} // namespace
} // namespace Corvanta
