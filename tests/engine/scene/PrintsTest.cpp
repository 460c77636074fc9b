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
    // The middle of a city's disc, in the window's pixels from its top left.
    const auto middleOf = [](int index) { return glm::ivec2(60 * index + 20, 40 * index + 20); };
    const auto drawnFor = [this](int frames) {
        Screen::Picture picture;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            picture = Screen::TakePicture();
        }
        return picture;
    };
    const auto at = [](const Screen::Picture& picture, glm::ivec2 point) {
        return picture.At(point.x, point.y);
    };
    const Screen::Picture printed = drawnFor(30);
    // Pictures go, and the mural draws on without them, keeping the others.
    for (const char* city : {"Layer/City3", "Layer/City7"})
        root.Find(city).Destroy();
    const Screen::Picture after = drawnFor(30);
    for (const int gone : {3, 7})
        EXPECT_NE(at(after, middleOf(gone)), at(printed, middleOf(gone))) << "City" << gone;
    for (const int kept : {2, 5})
        EXPECT_EQ(at(after, middleOf(kept)), at(printed, middleOf(kept))) << "City" << kept;
    root.Destroy();
    Step();
}

} // namespace
} // namespace Corvanta
