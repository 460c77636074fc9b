/*
 * Checks a pinhole camera that looks straight down on a board, and the hit test that works through
 * it. Board items are placed in QML units, 100 to a world unit and with y downwards, so the city
 * at (300, -200) stands at x 3, z 2. Screen positions count y upwards.
 */
#include "engine/board/Camera.h"

#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

struct RouteTarget : Component, ITarget {
    void DescribeTarget(TargetDescription& target) const override { target.Kind = "route"; }
};

} // namespace

CORVANTA_COMPONENT(RouteTarget)

struct CameraTest : EngineTest {
    const SceneObject Root = Make(R"(Item { anchors.fill: parent
        Scrim {}
        Item { id: board
            Box { x: -800; y: -500; width: 1600; height: 1000 }
            Item { id: route
                Script { type: "RouteTarget" }
                Item { id: track; x: 200; y: -100; rotation: -45; Script { type: "Collider"; property size size: "300x20" } }
            }
            Item { id: city; x: 300; y: -200; Script { type: "Collider"; property real radius: 30 } }
        }
        Panel { width: 200; height: 200 }
        Script { type: "Camera"; property Item board: board; property real fieldOfView: 90
                 property vector3d position: Qt.vector3d(1, 5.4, 0) } })");
    Camera& View = *Root.GetComponent<Camera>();

    std::string HitAt(float x, float z) const {
        const SceneObject hit = HitTest::Topmost(View.BoardToScreen({x, 0, z}));
        return hit ? hit.Name() : "nothing";
    }
};

TEST_F(CameraTest, TheBoardIsDrawnWhereThePinholeSeesIt) {
    // From a height of 5.4 with a 90 degree view, half the window shows 5.4 units: 540 / 5.4 = 100
    // pixels each.
    EXPECT_NEAR(View.PixelsPerUnit(), 100, 1e-3);
    View.SetPosition({2, 2.7f, 1});
    // At height 2.7 a unit takes 200 pixels. The city is one unit right of and above the camera's
    // point, hence (960 + 200, 540 + 200).
    const Vector2 city = Root.Find("board/city").ScreenPosition();
    EXPECT_LT(glm::distance(city, Vector2(1160, 740)), 0.01);
    EXPECT_LT(glm::distance(View.ScreenToBoard(city), Vector3(3, 0, 2)), 1e-4);
    // A plane at half the camera's height halves the offset: 2 + 0.5 and 1 + 0.5.
    EXPECT_LT(glm::distance(View.ScreenToBoard(city, 1.35f), Vector3(2.5f, 1.35f, 1.5f)), 1e-4);
}

TEST_F(CameraTest, OnTheBoardOnlyCollidersAreHitAndTheTopmostWins) {
    EXPECT_EQ(HitAt(2.5f, 1.5f), "track");
    EXPECT_EQ(HitAt(2.5f, 0.5f), "nothing");
    // The track runs diagonally through this point too, so the city wins by lying on top. The
    // point tested next is 0.35 from the city's centre: inside a square around it, but outside its
    // radius of 0.3.
    EXPECT_EQ(HitAt(3, 2), "city");
    EXPECT_EQ(HitAt(3.25f, 1.75f), "nothing");
    EXPECT_FALSE(HitTest::IsOverUI(View.BoardToScreen({3, 0, 2})));
    EXPECT_TRUE(HitTest::IsOverUI({100, 1000}));
    // The route has no collider of its own; its bounds come from the track inside it.
    EXPECT_EQ(HitTest::Topmost(User.FindTarget("route").value().Bounds.Centre()).Name(), "track");

    // The look's frozen search answers as the live one, the end of the board included.
    View.SetPosition({2, 2.7f, 1});
    const HitTest::Frozen frozen;
    for (float y = 10; y < 1080; y += 20)
        for (float x = 10; x < 1920; x += 20)
            EXPECT_TRUE(frozen.Topmost({x, y}) == HitTest::Topmost({x, y})) << "at " << x << ", " << y;
}

} // namespace Corvanta
