// Run under a display for the real renderer (`xvfb-run -s "-screen 0 1920x1080x24"` will do). Without one,
// only the undrawn figures are taken.

#include "Circler.h"
#include "core/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

#include <benchmark/benchmark.h>

namespace Corvanta {
namespace {

constexpr int kWarmUpFrames = 30, kMeasuredFrames = 200;

bool HasDisplay() {
    // A DISPLAY that is set but empty still counts as a display.
    return std::getenv("DISPLAY") != nullptr;
}

EngineOptions Options() {
    return {.DataFolder = std::filesystem::temp_directory_path() / "corvanta-bench",
            .IsHeadless = !HasDisplay()};
}

void AddMany(int count, std::string_view qml) {
    // The braces in `qml` are safe from formatting because it is an argument and not the format
    // string. It must hold one root element, as the imports are put before it on the same line.
    Assets::DefineTemplate("Piece", fmt::format("import QtQuick; import Corvanta; {0}", qml));
    for (int i = 0; i < count; ++i)
        Assets::LoadTemplate("Piece").Instantiate();
}

/// Runs frames as fast as they are drawn, and reports the time and the drawings for each.
void MeasureRun(benchmark::State& state, Engine& engine) {
    if (!HasDisplay())
        return state.SkipWithError("There is no display");
    // With vertical sync on, a frame would wait for the display, and the figure would show its
    // refresh interval.
    Screen::SetVerticalSync(false);
    Screen::SetFrameRateLimit(1000);
    int frames = 0;
    TimeSpan start;
    int64_t drawnBefore = 0;
    // The callback holds references to this function's locals, so the engine must not run again
    // once MeasureRun has returned.
    engine.OnBetweenFrames.Add(nullptr, [&] {
        // Counting starts at frame 30 and ends at frame 230, which spans 200 whole frames. If they
        // take 1.6 s, the reported time is 8 ms.
        if (++frames == kWarmUpFrames) {
            start = Clock::SinceStartup();
            drawnBefore = Screen::DrawCount();
        } else if (frames == kWarmUpFrames + kMeasuredFrames) {
            state.SetIterationTime((Clock::SinceStartup() - start).TotalSeconds() / kMeasuredFrames);
            // A value of 1 means one drawing for each frame; a lower one means that some frames
            // drew nothing new.
            state.counters["drawings"] = double(Screen::DrawCount() - drawnBefore) / kMeasuredFrames;
            Application::Quit();
        }
    });
    // One iteration is the whole run, until the callback quits. In a second one `frames` would
    // already be past 230, and nothing would quit, hence Iterations(1) below.
    for ([[maybe_unused]] const auto iteration : state)
        engine.Run();
}

void DrawnFrameOf400MovingPieces(benchmark::State& state) {
    Engine engine(Options());
    // Circler moves each piece in every frame, so there is always something new to draw.
    AddMany(400, R"(Picture { width: 64; height: 24; fit: Art.Stretch; sprite: "Token_BaseCarriageA_Colour"
                              tint: Theme.coral; Script { type: "Circler" } })");
    MeasureRun(state, engine);
}

void FrameOfIdleGallery(benchmark::State& state) {
    Engine engine(Options());
    Scenes::Load("Gallery", LoadSceneMode::Single);
    MeasureRun(state, engine);
}

void UndrawnFrameOf1000Buttons(benchmark::State& state) {
    Engine engine(Options());
    AddMany(1000, R"(Button { text: "Depart" })");
    if (HasDisplay())
        return state.SkipWithError("Tests step without a display");
    for ([[maybe_unused]] const auto iteration : state)
        engine.Step();
}

void MakingAndDestroyingAButton(benchmark::State& state) {
    Engine engine(Options());
    for ([[maybe_unused]] const auto iteration : state) {
        Assets::LoadTemplate("Button").Instantiate().Destroy();
        // The step is timed too, so the figure holds a frame as well as the button's making and
        // destroying.
        engine.Step();
    }
}

// Manual time takes the mean that MeasureRun sets; the library's own clock would count the warm-up
// frames as well.
BENCHMARK(DrawnFrameOf400MovingPieces)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfIdleGallery)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UndrawnFrameOf1000Buttons)->Unit(benchmark::kMicrosecond);
BENCHMARK(MakingAndDestroyingAButton)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Corvanta

BENCHMARK_MAIN();
