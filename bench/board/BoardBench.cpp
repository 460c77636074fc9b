// Run under a display: `xvfb-run -s "-screen 0 1920x1080x24"` will do.

#include "app/startup/CorvantaApp.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

constexpr int kLateGameTrains = 220, kMeasuredFrames = 600;

double MillisecondsSince(TimeSpan start) {
    return (Clock::SinceStartup() - start).TotalMilliseconds();
}

void FillWithTrains(BoardView& board) {
    const Colour tints[] = {
        {0, 0.6f, 0.6f}, {0.5f, 0.3f, 0.8f}, {0.9f, 0.3f, 0.2f}, {0.2f, 0.3f, 0.7f}, {0.9f, 0.6f, 0.1f}};
    for (int trains = 0, seat = 0;
         RouteView * track : board.RoutesParent().GetComponentsInChildren<RouteView>()) {
        seat = (seat + 1) % Count(tints);
        track->SetTrackAlpha(BoardView::CLAIMED_ROUTE_ALPHA);
        for (const BoardPose& locator : track->Locators()) {
            const SceneObject token = Assets::LoadTemplate(fmt::format("PF_BaseCarriage{0}", "ABCDA"[seat]))
                                          .Instantiate(board.TrainsParent());
            token.SetProperty("tint", tints[seat]);
            BoardSpace::Place(token, locator);
            if (++trains == kLateGameTrains)
                return;
        }
    }
}

/// Up to and including the first picture.
Container& LoadBoard(Engine& engine, const std::string& mapId) {
    const TimeSpan start = Clock::SinceStartup();
    for (const SceneLoad load = Scenes::Load("MAP_" + mapId, LoadSceneMode::Single); load.Done().IsRunning();)
        engine.Step();
    Container& services = Scenes::Active().SceneContainer();
    services.Resolve<DataProvider>().InitializeMapSpecificData(mapId);
    services.Resolve<BoardView>().SetMap(mapId);
    services.Resolve<BoardView>().SetNoDoubleGreyRoutes(false);
    Screen::TakePicture();
    fmt::print("{0} loads in {1:.0f} ms\n", mapId, MillisecondsSince(start));
    return services;
}

/// The camera circles, and swoops from its highest to its lowest and back twice.
void PanAndZoom(Engine& engine, PositionBoardCamera& camera) {
    Screen::SetVerticalSync(false);
    Screen::SetFrameRateLimit(1000);
    std::vector<double> frames;
    TimeSpan last = Clock::SinceStartup();
    const int64_t drawnBefore = Screen::DrawCount();
    engine.OnBetweenFrames.Add(nullptr, [&] {
        frames.push_back(MillisecondsSince(std::exchange(last, Clock::SinceStartup())));
        const float turn = glm::radians(720.0f) * float(frames.size()) / kMeasuredFrames;
        camera.ForceCameraPosition(
            {5 * std::sin(2 * turn), 13.5f + 8.5f * std::cos(turn), 3 * std::cos(2 * turn)});
        if (frames.size() == kMeasuredFrames)
            Application::Quit();
    });
    engine.Run();
    std::ranges::sort(frames);
    fmt::print(
        "Pan and zoom, {0} drawings in {1} frames: median {2:.1f} ms, 95% {3:.1f} ms, worst {4:.1f} ms\n",
        Screen::DrawCount() - drawnBefore, frames.size(), frames[frames.size() / 2],
        frames[frames.size() * 95 / 100], frames.back());
}

} // namespace

} // namespace Corvanta

int main() {
    using namespace Corvanta;
    CorvantaApp app({.DataFolder = std::filesystem::temp_directory_path() / "corvanta-bench",
                     .WindowSize = glm::ivec2(1920, 1080),
                     .FirstScene = "SceneCanvas"});
    app.GetEngine().Step(2);
    for (const char* mapId : {"Brennor", "Dunmarrow", "Eskervale", "Grisvald", "Rookhallow", "Yarrowin"})
        LoadBoard(app.GetEngine(), mapId);
    Container& services = LoadBoard(app.GetEngine(), "Kettrim");
    FillWithTrains(services.Resolve<BoardView>());
    PanAndZoom(app.GetEngine(), services.Resolve<PositionBoardCamera>());
}
