// Ten whole games in a row against the computer, played by real input from the opening deal to the results
// and back to the menus, headless. For each game: the frame times (the worst one too), and afterwards the
// resident memory, which must not grow from game to game, and the size of the stored data.
//
//     build/bench/game_bench
//
// Three seats, as a player of the scripted kind is known to finish a game with them on every map.
//
// The test's own log keeps every line, and the automation's keeps the last hundred thousand; a game logs
// tens of thousands. Both are emptied after each game, or they would be the memory that grows.

#include "app/scenes/GameExitManager.h"
#include "endgame/VictoryScreenView.h"
#include "session/GameViewManager.h"
#include "support/game/AppTest.h"
#include "support/game/ScriptedPlayer.h"

#include <chrono>
#include <fstream>

namespace Corvanta {
namespace {

constexpr int GameCount = 10;
/// One that the scripted player is known to bring to the end; the computer seats still play each game anew.
constexpr int kSeed = 7;

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

long StoredKilobytes(const Files::Path& folder) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(folder / "settings.json", error);
    return error ? 0 : long(bytes / 1024);
}

class WholeGames : public AppTest {
protected:
    struct Frames {
        std::vector<double> Milliseconds;

        double Mean() const {
            return std::accumulate(Milliseconds.begin(), Milliseconds.end(), 0.0) / Milliseconds.size();
        }
        double Worst() const { return *std::ranges::max_element(Milliseconds); }
        double Percentile(double share) const {
            std::vector<double> sorted = Milliseconds;
            std::ranges::sort(sorted);
            return sorted[size_t(share * double(sorted.size() - 1))];
        }
    };

    void TimedStep(Frames& frames, int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Step();
            frames.Milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }

    void ForgetTheLog() {
        User.Answer(R"({"do":"log"})");
        for (std::vector<std::string>* lines : {&Logged.Lines, &Logged.Warnings, &Logged.Errors})
            std::vector<std::string>().swap(*lines);
    }

    /// False if the game did not come back to the menus.
    bool PlayOneGame(int seed, Frames& frames) {
        StartLocalGame(GameModeType::Singleplayer, 3, "Brennor");
        ScriptedPlayer player(*this, User, seed);
        // A game that has not ended by then is reported, and the next one begins.
        constexpr int kMostFrames = 20 * 3600;
        int frame = 0;
        for (;
             frame < kMostFrames && Get<GameViewManager>().CurrentViewState() != GameViewStateType::GameOver;
             ++frame)
            if (!player.Act())
                TimedStep(frames, 5);
        if (frame == kMostFrames) {
            fmt::print(stderr, "The game did not end; it is in {0}\n",
                       Get<GameViewManager>().CurrentViewState());
            Get<GameExitManager>().RequestExitGame(FrontEndViewStateType::MainMenu);
            if (!ReachesMenus())
                fmt::print(stderr, "Nor could it be left\n");
            return false;
        }
        // The reveal and the results play as a player would let them, and the player then leaves.
        auto& victory = Get<VictoryScreenView>();
        constexpr int kLongestReveal = 10 * 3600;
        for (int wait = 0; wait < kLongestReveal && victory.PlayerOrder().empty(); ++wait)
            TimedStep(frames);
        TimedStep(frames, 120);
        victory.OnMenuButton();
        for (int wait = 0; wait < 60 * 60; ++wait) {
            if (SceneNames() == std::vector<std::string>{"FrontEndScene"})
                return true;
            TimedStep(frames);
        }
        return false;
    }
};

TEST_F(WholeGames, KeepTheirFrameTimesAndMemory) {
    LaunchToMenus();
    fmt::print("game  frames  mean ms  p99 ms  worst ms  resident MiB  stored KiB\n");
    for (int game = 1; game <= GameCount; ++game) {
        Frames frames;
        const bool ended = PlayOneGame(kSeed, frames);
        ForgetTheLog();
        fmt::print("{0:>4}  {1:>6}  {2:>7.2f}  {3:>6.2f}  {4:>8.1f}  {5:>12.1f}  {6:>10}{7}\n", game,
                   frames.Milliseconds.size(), frames.Mean(), frames.Percentile(0.99), frames.Worst(),
                   double(ResidentKilobytes()) / 1024, StoredKilobytes(DataFolder.Path),
                   ended ? "" : "  (did not reach the menus)");
        std::fflush(stdout);
    }
}

} // namespace
} // namespace Corvanta
