// How long a player waits for the first picture: from the start of the process, the loading of its
// libraries included, to the first drawing of the splash screen. Needs a display.

#include "app/startup/CorvantaApp.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"

#include <chrono>

namespace {

using namespace Corvanta;

int DrawFirstPicture() {
    CorvantaApp app({.DataFolder = std::filesystem::temp_directory_path() / "corvanta-bench",
                     .ServerUrl = "http://127.0.0.1:1"});
    std::optional<int64_t> drawnBeforeSplash;
    app.GetEngine().OnBetweenFrames.Add(nullptr, [&] {
        if (!drawnBeforeSplash && Scenes::Find("StartupScene"))
            drawnBeforeSplash = Screen::DrawCount();
        if (drawnBeforeSplash && Screen::DrawCount() > *drawnBeforeSplash)
            std::_Exit(0);
    });
    return app.GetEngine().Run();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return DrawFirstPicture();
    for (int run = 1; run <= 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(fmt::format("'{0}' --once 2>/dev/null", argv[0]).c_str()) != 0) {
            fmt::print(stderr, "startup_bench: the game did not start; is there a display?\n");
            return 1;
        }
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        fmt::print("run {0}: first picture after {1:.0f} ms\n", run, time.count());
    }
}
