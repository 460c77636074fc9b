#include "engine/system/Screen.h"
#include "frontend/decor/BoatFollowPath.h"
#include "frontend/decor/MainMenuCamZoom.h"
#include "frontend/decor/ScrollRectFadingEdges.h"
#include "frontend/maps/GlobeManager.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using MenuSceneryTest = EngineTest;

constexpr std::string_view kGlobe = R"(Item { width: 400; height: 400
    Item { id: world; width: 0; height: 0 }
    Rectangle { id: ringA; visible: false; width: 10; height: 10; color: 'red' }
    Rectangle { id: markA; visible: false; width: 10; height: 10; color: 'red' }
    Rectangle { id: ringB; visible: false; width: 10; height: 10; color: 'red' }
    Script { type: 'GlobeManager'; fields: ({ globe: world, pixelsPerDegree: 4, countries: [
        { rotation: Qt.vector3d(10, -20, 0), highlight: ringA, landmark: markA },
        { rotation: Qt.vector3d(-30, 40, 0), scale: Qt.vector3d(36, 36, 36), highlight: ringB },
        { rotation: Qt.vector3d(0, 90, 0) } ] }) } })";

TEST_F(MenuSceneryTest, TheGlobeTurnsToARegionInItsTimeAndFadesInOnlyThatRegion) {
    const SceneObject root = Make(kGlobe);
    Step();
    GlobeManager& globe = *root.GetComponent<GlobeManager>();
    const CountryData& first = globe.GetCountryData(MapPositions::Kettrim);
    const CountryData& second = globe.GetCountryData(MapPositions::Brennor);
    const SceneObject world = root.Children().front();
    EXPECT_EQ(world.LocalPosition(), globe.PanFor(first)) << "it starts at the first region, unturned";

    globe.RotateGlobe(MapPositions::Kettrim);
    StepSeconds(0.2);
    EXPECT_TRUE(first.Highlight.IsActive());
    EXPECT_EQ(first.Highlight.Alpha(), 0) << "the outline waits before it fades in";
    // A second turn before the first ends hides the first region at once and starts where the globe stands.
    globe.RotateGlobe(MapPositions::Brennor);
    EXPECT_FALSE(first.Highlight.IsActive());
    EXPECT_FALSE(first.Landmark.IsActive());
    StepSeconds(0.5);
    const Vector2 halfway = world.LocalPosition();
    EXPECT_NE(halfway, globe.PanFor(second) * 2.0f);
    StepSeconds(2.5);
    EXPECT_NEAR(world.LocalScale().x, 2.0f, 0.05f);
    EXPECT_LT(glm::distance(world.LocalPosition(), globe.PanFor(second) * 2.0f), 2.0f);
    EXPECT_GT(second.Highlight.Alpha(), 0.95f);

    // A region with neither outline nor landmark only turns.
    globe.RotateGlobe(MapPositions::Yarrowin);
    StepSeconds(1.5);
    EXPECT_FALSE(second.Highlight.IsActive());
    EXPECT_LT(
        glm::distance(world.LocalPosition(), globe.PanFor(globe.GetCountryData(MapPositions::Yarrowin))),
        2.0f);
}

// A near-square screen sees the scenery through the narrower view, and a wide one through the default; each
// change of the screen's class is applied once.
TEST_F(MenuSceneryTest, TheMainMenusViewNarrowsOnANearSquareScreenOnly) {
    const SceneObject root = Make(R"(Item { width: 400; height: 400; property real fieldOfView: 55
        Script { type: 'MainMenuCamZoom'; fields: ({ defaultCamFoV: 55, fourThreeCamZFoV: 42 }) } })");
    const MainMenuCamZoom& zoom = *root.GetComponent<MainMenuCamZoom>();
    const struct {
        glm::ivec2 Screen;
        float FieldOfView;
    } cases[] = {
        {{1920, 1080}, 55}, {{1024, 768}, 42}, {{2400, 1080}, 55}, {{1024, 768}, 42}, {{1920, 1080}, 55}};
    for (const auto& [screen, fieldOfView] : cases) {
        Screen::SetResolution(screen, false);
        Step();
        EXPECT_EQ(zoom.FieldOfView(), fieldOfView) << screen.x << "x" << screen.y;
        EXPECT_EQ(root.PropertyAs<float>("fieldOfView"), fieldOfView) << screen.x << "x" << screen.y;
    }
}

TEST_F(MenuSceneryTest, TheBoatSailsItsClosedPathOnceALapAndFacesItsWay) {
    const SceneObject root = Make(R"(Item { width: 800; height: 400
        Item { width: 20; height: 20
            Script { type: 'BoatFollowPath'; fields: ({ time: 4, waypoints: [Qt.vector2d(0, 0), Qt.vector2d(-200, 0),
                Qt.vector2d(-300, 40), Qt.vector2d(200, 40)] }) } } })");
    Step();
    const SceneObject boat = root.Children().front();
    const BoatFollowPath& path = *boat.GetComponent<BoatFollowPath>();
    const Vector2 start = path.PointAt(0);
    EXPECT_LT(glm::distance(boat.WorldPosition(), start), 10.0f) << "it starts on the first point";
    StepSeconds(1);
    EXPECT_GT(glm::distance(boat.WorldPosition(), start), 50.0f);
    EXPECT_EQ(boat.Flip(), 180) << "heading left, it shows its other side";
    StepSeconds(3);
    EXPECT_LT(glm::distance(boat.WorldPosition(), start), 10.0f) << "one lap takes its time, and it goes on";
    EXPECT_LT(glm::distance(path.PointAt(1), start), 0.01f);
}

// A slow boat far off is moved only a few times a second, in whole pixels, so that an idle menu is drawn
// only then; it still keeps its time round the lap.
TEST_F(MenuSceneryTest, ASlowBoatMovesOnInAFewWholePixelStepsASecond) {
    const SceneObject root = Make(R"(Item { width: 800; height: 400
        Item { width: 20; height: 20
            Script { type: 'BoatFollowPath'; fields: ({ time: 40, stepsPerSecond: 4, waypoints: [Qt.vector2d(0, 0),
                Qt.vector2d(-200, 0), Qt.vector2d(-300, 40), Qt.vector2d(200, 40)] }) } } })");
    Step();
    const SceneObject boat = root.Children().front();
    int moves = 0;
    Vector2 last = boat.WorldPosition();
    for (int frame = 0; frame < 2 * 60; ++frame) {
        Step();
        const Vector2 now = boat.WorldPosition();
        moves += now != last;
        EXPECT_EQ(now, glm::round(now));
        last = now;
    }
    EXPECT_GE(moves, 6);
    EXPECT_LE(moves, 9) << "moved on more often than four times a second";
    const BoatFollowPath& path = *boat.GetComponent<BoatFollowPath>();
    EXPECT_LT(glm::distance(boat.WorldPosition(), glm::round(path.PointAt(path.Elapsed() / 40))), 12.0f);
}

TEST(ScrollRectFadingEdges, AnEdgeFadesInAsTheContentGoesOnBeyondIt) {
    using Alphas = ScrollRectFadingEdges::Alphas;
    const auto alphas = [](Vector2 position) {
        return ScrollRectFadingEdges::EdgeAlphas(position, {400, 1000}, {400, 200}, 50);
    };
    const std::pair<Vector2, Alphas> cases[] = {
        {{0, 0}, {.Bottom = 1}},
        {{0, 25}, {.Top = 0.5f, .Bottom = 1}},
        {{0, 800}, {.Top = 1}},
        {{-25, 780}, {.Left = 0.5f, .Top = 1, .Bottom = 0.4f}},
    };
    for (const auto& [position, expected] : cases) {
        const Alphas got = alphas(position);
        EXPECT_FLOAT_EQ(got.Left, expected.Left) << position.y;
        EXPECT_FLOAT_EQ(got.Right, expected.Right) << position.y;
        EXPECT_FLOAT_EQ(got.Top, expected.Top) << position.y;
        EXPECT_FLOAT_EQ(got.Bottom, expected.Bottom) << position.y;
    }
}

} // namespace
} // namespace Corvanta
