#include "core/ScopeExit.h"
#include "core/data/Strings.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Corvanta {
namespace {

struct Outcome {
    int Status = 0; ///< The exit status, or 128 and the signal.
    std::string Output;
};

/// Starts the server on that folder, and stops it after a second if it serves.
Outcome StartServer(const Files::Path& folder) {
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    const std::string command =
        fmt::format("timeout --preserve-status -s TERM 1 {0} --listen 127.0.0.1:0 --data {1} 2>&1",
                    program.string(), folder.string());
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);)
        outcome.Output += buffer;
    const int status = pclose(pipe);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

/// Fills the disk but for `freeKilobytes`.
void Fill(const Files::Path& file, int freeKilobytes) {
    {
        std::ofstream filling(file, std::ios::binary);
        const std::string block(1024, '\0');
        while (filling.write(block.data(), block.size()) && filling.flush())
            ;
    }
    std::filesystem::resize_file(
        file, std::max<uintmax_t>(0, std::filesystem::file_size(file) - freeKilobytes * 1024));
    sync();
}

// Only a file system whose blocks are smaller than pages shows it, so this needs a loop device, and root.
TEST(Durability, ARestartOnAFullDiskEndsWithOneLineOrServes) {
    const TemporaryFolder folder;
    const auto image = folder.Path / "disk.img", disk = folder.Path / "disk", data = disk / "data";
    std::filesystem::create_directory(disk);
    std::filesystem::resize_file((std::ofstream(image), image), 20 << 20);
    if (geteuid() != 0 ||
        std::system(
            fmt::format("mkfs.ext4 -q -F -b 1024 {0} >/dev/null 2>&1 && mount -o loop {0} {1} 2>/dev/null",
                        image.string(), disk.string())
                .c_str()) != 0)
        GTEST_SKIP() << "This needs root and a loop device";
    const ScopeExit unmount([&] { std::system(fmt::format("umount {0}", disk.string()).c_str()); });
    std::filesystem::create_directory(data);

    // A log of 4 MB that a restart must read into its index.
    {
        const ServerProcess server(data);
        WirePlayer ann(server.Url(), "ann");
        for (int lobby = 0; lobby < 300; ++lobby)
            ann.Create({{"LobbyData", Json::Object{{"Note", std::string(3000, 'n')}}}});
    }
    const auto copy = disk / "copy";
    for (const int freeKilobytes : {4, 8, 16, 30}) {
        std::filesystem::remove_all(copy);
        std::filesystem::remove(disk / "filling");
        std::filesystem::copy(data, copy);
        std::filesystem::remove(copy / "server.sqlite-shm");
        Fill(disk / "filling", freeKilobytes);

        const Outcome outcome = StartServer(copy);
        if (outcome.Output.starts_with("listening on"))
            EXPECT_EQ(outcome.Status, 128 + SIGTERM) << freeKilobytes << " kB free";
        else
            EXPECT_THAT(outcome, testing::AllOf(
                                     testing::Field(&Outcome::Status, 1),
                                     testing::Field(&Outcome::Output,
                                                    testing::MatchesRegex("corvanta-server: [^\n]*full\n"))))
                << freeKilobytes << " kB free: " << outcome.Output;
    }
}

} // namespace
} // namespace Corvanta
