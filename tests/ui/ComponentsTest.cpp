/*
 * Checks three separate parts of the interface: the classing of screen shapes with the backdrop
 * that follows it, the dropdown's memory of its choice, and the drawing of QR codes. The first two
 * run on the engine fixture and need a Step before the scene is read. The QR test needs no engine
 * and looks at single pixels.
 */
#include "engine/system/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/game/MemoryStorage.h"
#include "ui/components/DropdownSelect.h"
#include "ui/components/QrCodeGenerator.h"
#include "ui/screen/AspectRatioManager.h"

namespace Corvanta {
namespace {

using ComponentsTest = EngineTest;

// The menus' backdrop comes closer on a near-square screen, as a camera would with a narrower view.
TEST_F(ComponentsTest, ScreensAreClassedByTheirShapeAndTheBackdropFollows) {
    using enum AspectRatioType;
    const SceneObject backdrop = Make("Backdrop {}");
    // The shape is width over height: 1450 x 1000 is 1.45 and still counts as FourThree, 1920 x
    // 1080 is about 1.78 and 2340 x 1080 about 2.17. The first case comes again at the end to show
    // that the backdrop also returns from the wide view, and the zoom below is read in that state.
    const std::tuple<int, int, AspectRatioType, float> cases[] = {{1024, 768, FourThree, 42},
                                                                  {1450, 1000, FourThree, 42},
                                                                  {1920, 1080, Default, 55},
                                                                  {2340, 1080, WideScreen, 55},
                                                                  {1024, 768, FourThree, 42}};
    for (const auto& [width, height, type, fieldOfView] : cases) {
        Screen::SetResolution({width, height}, false);
        Step();
        EXPECT_EQ(AspectRatioManager::GetAspectRatioType(), type) << width;
        EXPECT_EQ(backdrop.PropertyAs<float>("fieldOfView"), fieldOfView) << width;
    }
    // 1.356 is tan(27.5°) / tan(21°), from the halves of the 55 and 42 degree views.
    EXPECT_NEAR(backdrop.PropertyAs<float>("zoom"), 1.356F, 0.001F);
}

TEST_F(ComponentsTest, ADropdownRemembersItsChoiceForEachPrefix) {
    // The choices go to the persistent storage, so a new one in memory keeps earlier choices out
    // of this test.
    VLW::Storage::PersistentStorage::Init(std::make_shared<MemoryStorage>());
    auto& dropdown = *Make(R"(Column { id: root
        BindingManager { name: 'Speed'; absent: ['CurrentOptionText', 'OptionValueLumoraText', 'CurrentOptionValueLumora'] }
        Script { type: 'DropdownSelect'; fields: ({ optionsCollection: list, showOptionsButton: root }) }
        Button { BindButton { name: 'ShowOptions' } }
        Column { id: list; BindSceneObject { name: 'OptionsPopoutContainer' }
            BindCollection { name: 'Options'; row: Component { Button {
                BindingManager { absent: ['OptionName', 'OptionValueText', 'OptionSelectedBG', 'OptionSelectedTick'] }
                BindButton { name: 'OptionSelectBtn' } } } } } })")
                          .GetComponent<DropdownSelect>();
    Step();
    std::string seen;
    dropdown.OnValueChanged = [&](const SelectOption& option) { seen += option.Value; };
    const std::vector<SelectOption> options{{.Value = "a"}, {.Value = "b"}};

    dropdown.SetupOptions(options, "Online");
    User.Press("ShowOptions");
    // Rows are named by their index, so this picks the second option, "b".
    User.Press("1/OptionSelectBtn");
    EXPECT_FALSE(dropdown.IsOpen());
    dropdown.SetupOptions(options, "Local");
    dropdown.SetupOptions(options, "Online");
    // Online starts on its first option, "a", and the press gives "b". Local has no choice yet and
    // gives "a"; Online then recalls "b". Each setup reports its value too.
    EXPECT_EQ(seen, "abab");
}

TEST(QrCode, HasItsFinderInTheCornerOrBehindTheQuietZone) {
    // Reads the pixel at column and row `at`, on the diagonal: for size 29 and at 4 that is index
    // 4 * 29 + 4 = 120.
    const auto isDark = [](int size, bool disableQuietZone, int at) {
        return VLW::QrCodeGenerator::Encode("ABCD", size, size, 1, disableQuietZone).at(at * size + at).R ==
               0;
    };
    // The smallest QR code is 21 modules wide, and a quiet zone of 4 on each side makes 29. The
    // finder's outer ring is dark and the ring inside it light, so the first dark pixel is at 0
    // without the zone and at 4 with it.
    EXPECT_TRUE(isDark(21, true, 0));
    EXPECT_FALSE(isDark(21, true, 1));
    EXPECT_FALSE(isDark(29, false, 3));
    EXPECT_TRUE(isDark(29, false, 4));
}

} // namespace
} // namespace Corvanta
