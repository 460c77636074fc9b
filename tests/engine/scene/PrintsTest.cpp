#include "engine/system/Screen.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using PrintsTest = EngineTest;

// A mural prints the still pictures of the layer it names into its tiles. One that goes must be forgotten
// there: its item's own destructor, which leaves the parent after the picture's has run, once noted it as
// moved, and the mural then read a picture that was no more (the sanitizers' build tells).
TEST_F(PrintsTest, APrintedPictureThatGoesIsForgottenByTheMural) {
    const SceneObject root = Make(R"(
        Item {
            width: 960; height: 540
            Mural { width: 960; height: 540; sprite: "Brennor_Simplified_Map"; prints: [layer] }
            Item {
                id: layer
                objectName: "Layer"
                Repeater {
                    objectName: "Cities"
                    model: 12
                    Art { objectName: "City" + index; x: 60 * index; y: 40 * index; width: 40; height: 40; sprite: "City_Disc"; printable: true }
                }
            }
        })");
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Screen::TakePicture();
    }
    // Pictures go, and the mural draws on.
    for (const char* city : {"Layer/City3", "Layer/City7"})
        root.Find(city).Destroy();
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Screen::TakePicture();
    }
    root.Destroy();
    Step();
}

} // namespace
} // namespace Corvanta
