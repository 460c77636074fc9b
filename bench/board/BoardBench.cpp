// Run under a display: `xvfb-run -s "-screen 0 1920x1080x24"` will do.
//
// The pan and zoom is measured against the floor, a bare scene of 400 moving rectangles in the same window,
// in turns of 200 frames each, so that both see the same load. The main thread's own processor time in each
// frame is given too; for the rest of the frame it waits for the software rasteriser's threads.
// `--size 1440x1080` sets the window, and `--pictures FOLDER` saves the board at rest, zoomed out, half way
// and closest in, and half way dimmed, for comparing looks. `--hide fullMap,trains` hides the board's layers
// of those names (the ids in `Board.qml`), to see what each one costs.

#include "../engine/Circler.h"
#include "app/startup/CorvantaApp.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "rules/content/DataProvider.h"

namespace Corvanta {
namespace {

constexpr int kLateGameTrains = 220, kMeasuredFrames = 600, kTurnFrames = 200, kWarmUpFrames = 20;

double MillisecondsSince(TimeSpan start) {
    return (Clock::SinceStartup() - start).TotalMilliseconds();
}

double ProcessorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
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

/// 400 plain rectangles that circle about the middle of the window, hidden until their turn.
SceneObject MakeFloor() {
    const SceneObject floor = SceneObject::Create("Floor", SceneObject::Create("FloorLayer"));
    floor.Parent().StretchOverParent();
    floor.SetScreenPosition({float(Screen::Width()) / 2, float(Screen::Height()) / 2});
    Assets::DefineTemplate("FloorPiece", R"(import QtQuick; import Corvanta;
        Rectangle { width: 64; height: 24; color: Theme.coral; Script { type: "Circler" } })");
    for (int i = 0; i < 400; ++i)
        Assets::LoadTemplate("FloorPiece").Instantiate(floor);
    floor.Parent().SetActive(false);
    return floor.Parent();
}

struct Percentiles {
    double Median = 0, P95 = 0, Worst = 0;
};

Percentiles Of(std::vector<double> frames) {
    std::ranges::sort(frames);
    return {frames[frames.size() / 2], frames[frames.size() * 95 / 100], frames.back()};
}

void PlaceCamera(PositionBoardCamera& camera, int frame) {
    const float turn = glm::radians(720.0f) * float(frame) / kMeasuredFrames;
    camera.ForceCameraPosition(
        {5 * std::sin(2 * turn), 13.5f + 8.5f * std::cos(turn), 3 * std::cos(2 * turn)});
}

/// Runs frames as fast as they are drawn, in turns: the floor, then the board, until the board's camera has
/// circled and swooped from its highest to its lowest and back twice. Each turn starts with frames that are
/// not counted, while the other scene leaves the window.
void PanAndZoom(Engine& engine, PositionBoardCamera& camera, SceneObject floor) {
    Screen::SetVerticalSync(false);
    Screen::SetFrameRateLimit(1000);
    std::vector<SceneObject> board;
    for (const SceneObject& root : floor.Parent().Children())
        if (root != floor && root.IsActive())
            board.push_back(root);
    const auto showFloor = [&](bool isFloor) {
        for (const SceneObject& root : board)
            root.SetActive(!isFloor);
        floor.SetActive(isFloor);
    };
    std::vector<double> floorFrames, boardFrames, floorWork, boardWork, floorAll, boardAll;
    int64_t boardDrawings = 0, floorDrawings = 0, drawnBefore = 0;
    bool isFloorTurn = true;
    int inTurn = 0, boardFrame = 0;
    TimeSpan last = Clock::SinceStartup();
    double lastWork = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    double lastAll = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    showFloor(true);
    engine.OnBetweenFrames.Add(nullptr, [&] {
        const double frame = MillisecondsSince(std::exchange(last, Clock::SinceStartup()));
        const double work = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - lastWork;
        lastWork += work;
        const double all = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - lastAll;
        lastAll += all;
        if (inTurn == kWarmUpFrames)
            drawnBefore = Screen::DrawCount();
        if (inTurn > kWarmUpFrames) {
            (isFloorTurn ? floorFrames : boardFrames).push_back(frame);
            (isFloorTurn ? floorWork : boardWork).push_back(work);
            (isFloorTurn ? floorAll : boardAll).push_back(all);
        }
        if (!isFloorTurn && inTurn >= kWarmUpFrames)
            PlaceCamera(camera, boardFrame++);
        if (++inTurn < kWarmUpFrames + kTurnFrames + 1)
            return;
        (isFloorTurn ? floorDrawings : boardDrawings) += Screen::DrawCount() - drawnBefore;
        if (!isFloorTurn && boardFrame >= kMeasuredFrames)
            return Application::Quit();
        isFloorTurn = !isFloorTurn;
        inTurn = 0;
        showFloor(isFloorTurn);
        if (!isFloorTurn)
            PlaceCamera(camera, boardFrame);
    });
    engine.Run();
    showFloor(false);
    const Percentiles bare = Of(floorFrames), drawn = Of(boardFrames);
    fmt::print("Floor, 400 moving rectangles, {0} drawings in {1} frames: median {2:.1f} ms, 95% {3:.1f} ms, "
               "worst {4:.1f} ms\n",
               floorDrawings, floorFrames.size(), bare.Median, bare.P95, bare.Worst);
    fmt::print(
        "Pan and zoom, {0} drawings in {1} frames: median {2:.1f} ms, 95% {3:.1f} ms, worst {4:.1f} ms\n",
        boardDrawings, boardFrames.size(), drawn.Median, drawn.P95, drawn.Worst);
    fmt::print(
        "Main thread's processor time in a frame: floor median {0:.1f} ms, 95% {1:.1f} ms; board median "
        "{2:.1f} ms, 95% {3:.1f} ms\n",
        Of(floorWork).Median, Of(floorWork).P95, Of(boardWork).Median, Of(boardWork).P95);
    fmt::print(
        "Every thread's processor time in a frame: floor median {0:.1f} ms, 95% {1:.1f} ms; board median "
        "{2:.1f} ms, 95% {3:.1f} ms\n",
        Of(floorAll).Median, Of(floorAll).P95, Of(boardAll).Median, Of(boardAll).P95);
    fmt::print("Board against floor: median {0:.2f}, 95% {1:.2f}\n", drawn.Median / bare.Median,
               drawn.P95 / bare.P95);
}

/// The board at rest at a few heights, each picture taken once its drawing has settled.
void SavePictures(Engine& engine, BoardView& board, PositionBoardCamera& camera, SceneObject floor,
                  const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const struct {
        const char* Name;
        Vector3 Position;
    } shots[] = {{"out", {0, 22, 3}}, {"half", {2, 13.5f, 0}}, {"in", {5, 5, 0}}, {"in-west", {-5, 5, -2}}};
    for (const auto& shot : shots) {
        camera.ForceCameraPosition(shot.Position);
        engine.Step(30);
        Screen::SavePicture(
            folder / fmt::format("board-{0}x{1}-{2}.png", Screen::Width(), Screen::Height(), shot.Name));
    }
    // Half way once more, dimmed as while a card is carried, which turns the names' colours round.
    for (const SceneObject& child : board.RoutesParent().Children())
        if (child.HasProperty("brightness"))
            child.SetProperty("brightness", 0.0f);
    camera.ForceCameraPosition(shots[1].Position);
    engine.Step(30);
    Screen::SavePicture(folder /
                        fmt::format("board-{0}x{1}-half-dimmed.png", Screen::Width(), Screen::Height()));
    for (const SceneObject& root : floor.Parent().Children())
        root.SetActive(root == floor);
    engine.Step(5);
    Screen::SavePicture(folder / fmt::format("floor-{0}x{1}.png", Screen::Width(), Screen::Height()));
}

} // namespace

} // namespace Corvanta

int main(int argc, char** argv) {
    using namespace Corvanta;
    glm::ivec2 size(1920, 1080);
    std::filesystem::path pictures;
    std::string hidden;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string_view(argv[i]) == "--size")
            std::sscanf(argv[i + 1], "%dx%d", &size.x, &size.y);
        else if (std::string_view(argv[i]) == "--pictures")
            pictures = argv[i + 1];
        else if (std::string_view(argv[i]) == "--hide")
            hidden = fmt::format(",{0},", argv[i + 1]);
    }
    CorvantaApp app({.DataFolder = std::filesystem::temp_directory_path() / "corvanta-bench",
                     .WindowSize = size,
                     .FirstScene = "SceneCanvas"});
    app.GetEngine().Step(2);
    for (const char* mapId : {"Brennor", "Dunmarrow", "Eskervale", "Grisvald", "Rookhallow", "Yarrowin"})
        LoadBoard(app.GetEngine(), mapId);
    Container& services = LoadBoard(app.GetEngine(), "Kettrim");
    FillWithTrains(services.Resolve<BoardView>());
    if (!hidden.empty())
        for (const SceneObject& layer : services.Resolve<BoardView>().RoutesParent().Parent().Children())
            if (hidden.find(fmt::format(",{0},", layer.Name())) != std::string::npos)
                layer.SetActive(false);
    const SceneObject floor = MakeFloor();
    if (!pictures.empty())
        return SavePictures(app.GetEngine(), services.Resolve<BoardView>(),
                            services.Resolve<PositionBoardCamera>(), floor, pictures),
               0;
    PanAndZoom(app.GetEngine(), services.Resolve<PositionBoardCamera>(), floor);
}
