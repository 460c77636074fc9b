#include "engine/scene/Scenes.h"
#include "frontend/decor/BoatFollowPath.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using IdleMenuTest = AppTest;

// A menu that waits for the player is drawn again only when something on it moves, and each drawing of the
// whole window costs dearly without a graphics card: the boat at the foot of the menus, the one thing that
// moves there, moves on once a second, and still sails.
TEST_F(IdleMenuTest, TheBoatAtTheFootOfTheMenusMovesOnOnceASecond) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    BoatFollowPath* boat = nullptr;
    for (const Scene& scene : Scenes::Loaded())
        if (!boat)
            boat = scene.Root().GetComponentInChildren<BoatFollowPath>();
    ASSERT_TRUE(boat);
    const SceneObject sail = boat->Object();
    int moves = 0;
    Vector2 last = sail.WorldPosition();
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Step();
        moves += sail.WorldPosition() != last;
        last = sail.WorldPosition();
    }
    EXPECT_GE(moves, 8) << "the boat stood still";
    EXPECT_LE(moves, 11) << "the idle menu was drawn more often than once a second";
}

} // namespace
} // namespace Corvanta
