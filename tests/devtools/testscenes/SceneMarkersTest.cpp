#include "devtools/testscenes/SceneMarkers.h"

#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

class SceneMarkers : public EngineTest {};

// A scene names its markers like any other component, and a tool finds them there.
TEST_F(SceneMarkers, AreFoundOnTheScenesThatCarryThem) {
    const SceneObject root = Make(R"(Item {
        Script { type: "TestServerHelper" }
        Item { objectName: "Counter"; Script { type: "FPSDisplay" } }
    })");
    EXPECT_NE(root.GetComponent<TestServerHelper>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<FPSDisplay>(), nullptr);
    EXPECT_EQ(root.GetComponent<FPSDisplay>(), nullptr);
}

} // namespace
} // namespace Corvanta
