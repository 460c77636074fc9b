// What a menu that waits for the player costs: the drawings a second and the share of a core that the whole
// process takes (the software rasteriser's threads included) while the first-run age screen waits. Needs a
// display; the figure is meant for one without a graphics card, where every drawing is paid for in full.

#include "app/startup/CorvantaApp.h"
#include "core/data/Guid.h"
#include "engine/system/Screen.h"

#include <sys/resource.h>

#include <chrono>

namespace {

using namespace Corvanta;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kSettling{8}, kMeasured{20};

Seconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return Seconds(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

} // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / ("corvanta-idle-bench-" + Guid::New());
    CorvantaApp app({.DataFolder = folder, .ServerUrl = "http://127.0.0.1:1"});
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> measuredFrom;
    int64_t drawnBefore = 0;
    Seconds processorBefore{};
    app.GetEngine().OnBetweenFrames.Add(nullptr, [&] {
        const auto now = std::chrono::steady_clock::now();
        if (!measuredFrom && now - start >= kSettling) {
            measuredFrom = now;
            drawnBefore = Screen::DrawCount();
            processorBefore = ProcessorTime();
        }
        if (!measuredFrom || now - *measuredFrom < kMeasured)
            return;
        const double seconds = Seconds(now - *measuredFrom).count();
        fmt::print("the age screen, waiting at {0}x{1}: {2:.1f} drawings a second, {3:.0f}% of a core\n",
                   Screen::Width(), Screen::Height(), double(Screen::DrawCount() - drawnBefore) / seconds,
                   100 * (ProcessorTime() - processorBefore).count() / seconds);
        std::fflush(stdout);
        std::filesystem::remove_all(folder);
        std::_Exit(0);
    });
    return app.GetEngine().Run();
}
