#include "core/ScopeExit.h"
#include "core/data/Strings.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Corvanta {
namespace {

struct Outcome {
    int Status = 0; ///< The exit status, or 128 and the signal.
    std::string Output;
};

/// Starts the server on that folder and, once it says it listens, stops it. Its first line decides, not a
/// time: a restart that reads a long log on a busy machine may take longer than any time allowed it.
Outcome StartServer(const Files::Path& folder) {
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    std::string path = program.string(), listen = "--listen", address = "127.0.0.1:0", data = "--data",
                folderName = folder.string();
    char* command[] = {path.data(), listen.data(), address.data(), data.data(), folderName.data(), nullptr};
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe for the server's output");
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execv(program.c_str(), command);
        _exit(127);
    }
    close(output[1]);
    Outcome outcome;
    bool stopped = false;
    for (char c; read(output[0], &c, 1) == 1;) {
        outcome.Output += c;
        if (c == '\n' && !stopped && outcome.Output.starts_with("listening on"))
            stopped = kill(server, SIGTERM) == 0;
    }
    close(output[0]);
    int status = 0;
    waitpid(server, &status, 0);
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
    // Room for the data and a copy of it: the log may run to twice its limit before a checkpoint on a busy
    // machine begins it anew, and a disk too small for the copy fails the test before it starts.
    std::filesystem::resize_file((std::ofstream(image), image), 48 << 20);
    if (geteuid() != 0 ||
        std::system(
            fmt::format("mkfs.ext4 -q -F -b 1024 {0} >/dev/null 2>&1 && mount -o loop {0} {1} 2>/dev/null",
                        image.string(), disk.string())
                .c_str()) != 0)
        GTEST_SKIP() << "This needs root and a loop device";
    const ScopeExit unmount([&] { // Lazily: the hashing processes of a server just stopped may still hold the
                                  // folder for a moment.
        std::system(fmt::format("umount -l {0}", disk.string()).c_str());
    });
    std::filesystem::create_directory(data);

    // A log of 4 MB that a restart must read into its index.
    {
        const ServerProcess server(data);
        WirePlayer ann(server.Url(), "ann");
        for (int lobby = 0; lobby < 300; ++lobby)
            ann.Create({{"LobbyData", Json::Object{{"Note", std::string(3000, 'n')}}}});
    }
    const auto copy = disk / "copy";
    // Below the room for the log's index (a page of 32 kB, for a log of up to 4,096 pages), a restart can
    // only end; with it, it serves.
    constexpr int kIndexKilobytes = 32;
    for (const int freeKilobytes : {0, 4, 16, 30, 64, 96}) {
        std::filesystem::remove_all(copy);
        std::filesystem::remove(disk / "filling");
        std::filesystem::copy(data, copy);
        std::filesystem::remove(copy / "server.sqlite-shm");
        Fill(disk / "filling", freeKilobytes);

        const Outcome outcome = StartServer(copy);
        if (freeKilobytes >= 2 * kIndexKilobytes)
            EXPECT_THAT(outcome.Output, testing::StartsWith("listening on")) << freeKilobytes << " kB free";
        if (outcome.Output.starts_with("listening on"))
            // Stopped while it starts, or once it serves.
            EXPECT_THAT(outcome.Status, testing::AnyOf(0, 128 + SIGTERM)) << freeKilobytes << " kB free";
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
