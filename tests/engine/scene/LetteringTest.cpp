/*
 * Draws names into a small window and judges them by the pixels of the picture taken. `LookOf`
 * reduces a picture to the box around all that is not black and to counts of pixels near four
 * known colours. The tests change properties of the items, take another picture and compare its
 * look with what the text's measured size, scale and place predict. Both work on the same scene of
 * two names, one of them hidden at first.
 */
#include "engine/system/Screen.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

// Must match the colours written in the scene below. They are far enough apart that no pixel can
// count for two of them.
constexpr Colour kFill{1, 0, 0}, kOutline{0, 1, 0}, kDimmedFill{0, 0, 1}, kDimmedOutline{1, 1, 0};
// Matches `outline` in the scene: at an em of 20 it is 2 pixels on each side.
constexpr float kOutlineEms = 0.1f;

/// Two names over black, in the middle of a window of 480 by 270; "Far" starts hidden.
constexpr std::string_view kNames = R"(Rectangle { anchors.fill: parent; color: "black"
    Lettering {
        objectName: "Names"
        x: 240; y: 135
        Inscription {
            objectName: "Holt"
            text: "Holt"; em: 20; outline: 0.1; lineHeight: 0.84
            color: "#FF0000"; styleColor: "#00FF00"; dimmedColor: "#0000FF"; dimmedStyleColor: "#FFFF00"
            font { family: Theme.titleFont; weight: Font.Bold }
        }
        Inscription { objectName: "Far"; x: -200; y: -110; text: "Far"; em: 20; color: "#FF0000"; visible: false }
    } })";

struct Look {
    int Left = 0, Top = 0, Right = -1, Bottom = -1; ///< Of every pixel that is not black.
    std::map<std::string, int> Counts;              ///< Of the pixels near each of the four colours.

    // The far edge of a pixel lies one beyond its index: pixels 10 to 19 have their centre at 15
    // and are 10 wide.
    float CentreX() const { return (Left + Right + 1) / 2.0f; }
    float CentreY() const { return (Top + Bottom + 1) / 2.0f; }
    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
};

Look LookOf(const Screen::Picture& picture) {
    // The box starts inside out, so the first pixel that is not black sets all four sides. A black
    // picture 480 wide keeps a width of -480, which the checks for a positive width catch.
    Look look{picture.Width, picture.Height, -1, -1, {}};
    const std::pair<const char*, Colour> colours[] = {{"fill", kFill},
                                                      {"outline", kOutline},
                                                      {"dimmed fill", kDimmedFill},
                                                      {"dimmed outline", kDimmedOutline}};
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const Colour pixel = picture.At(x, y);
            if (pixel.R + pixel.G + pixel.B < 0.05f)
                continue;
            look.Left = std::min(look.Left, x);
            look.Right = std::max(look.Right, x);
            look.Top = std::min(look.Top, y);
            look.Bottom = std::max(look.Bottom, y);
            // Adds 0 or 1 for every colour, so each has an entry as soon as one pixel is lit, and
            // `at` finds even a colour that does not occur. Blended pixels at the edges of letters
            // may count for none.
            for (const auto& [name, colour] : colours)
                look.Counts[name] += glm::distance(glm::vec3(pixel.R, pixel.G, pixel.B),
                                                   glm::vec3(colour.R, colour.G, colour.B)) < 0.1f;
        }
    return look;
}

struct LetteringTest : EngineTest {
    // With the reference size equal to the resolution, one unit of the scene is one pixel, and the
    // tests can compare the two directly.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetReferenceSize({480, 270});
        Screen::SetResolution({480, 270}, false);
    }
};

TEST_F(LetteringTest, ANameLiesOnItsPointAtItsScaleAndDrawnSizeInItsColoursOrDimmed) {
    const SceneObject root = Make(kNames);
    const SceneObject names = root.Find("Names"), holt = names.Find("Holt");
    Screen::TakePicture();
    const float width = holt.PropertyAs<float>("contentWidth"),
                height = holt.PropertyAs<float>("contentHeight");
    // Without a real size to start from, the comparisons below would say little, as they are all
    // multiples of it.
    ASSERT_GT(width, 20);
    ASSERT_GT(height, 10);

    // `size` and `drift` act as drawn, over the item's own place and scale.
    const struct {
        float X, Y, Scale;
        bool IsDimmed;
        float Size = 1;
        Vector2 Drift{};
    } cases[] = {{0, 0, 1, false},
                 {-120, 50, 2, false},
                 {150, -80, 0.5f, false},
                 {30, 20, 1.5f, true},
                 {-60, 30, 1, false, 2, {20, -10}},
                 {-20, -40, 2, true, 0.5f, {40, 10}}};
    // One name goes through all cases, so every property is set anew each time; otherwise a size
    // or drift would leak from one case into the next.
    for (const auto& [x, y, itemScale, isDimmed, size, drift] : cases) {
        const std::string what =
            fmt::format("at ({0}, {1}), {2} times, {3}, size {4}, drift ({5}, {6})", x, y, itemScale,
                        isDimmed ? "dimmed" : "as it is", size, drift.x, drift.y);
        holt.SetProperty("x", x);
        holt.SetProperty("y", y);
        holt.SetProperty("scale", itemScale);
        holt.SetProperty("size", size);
        holt.SetProperty("drift", drift);
        names.SetProperty("dimmed", isDimmed);
        const Look look = LookOf(Screen::TakePicture());
        const float scale = itemScale * size;
        // Drift is scaled along with the text, the item's place is not. In the fifth case the
        // place is (180, 165) and the drift (20, -10) doubles, which gives (220, 145); in the
        // last, size 0.5 and scale 2 cancel out, and (220, 95) moves by the plain drift to (260,
        // 105).
        const Vector2 centre = Vector2(240 + x, 135 + y) + drift * size * itemScale;

        // The outline reaches a tenth of an em beyond the text's box, left and right.
        EXPECT_NEAR(look.CentreX(), centre.x, 1.5f) << what;
        EXPECT_NEAR(look.Width(), (width + 2 * kOutlineEms * 20) * scale, 2.5f) << what;
        // Looser than the horizontal check, since letters do not fill the height of their line
        // evenly. The slack grows with the scale: 4 pixels at 1 and 7 at 2.
        EXPECT_NEAR(look.CentreY(), centre.y, 0.15f * 20 * scale + 1) << what;
        EXPECT_LE(look.Height(), (height + 2 * kOutlineEms * 20) * scale + 2) << what;
        // For the same reason the letters need only fill half of the line's height.
        EXPECT_GE(look.Height(), height * scale / 2) << what;

        // Shares of the box, not bare counts, so that one limit serves every scale.
        const int area = look.Width() * look.Height();
        const auto share = [&](const char* colour) { return float(look.Counts.at(colour)) / float(area); };
        EXPECT_GT(share(isDimmed ? "dimmed fill" : "fill"), 0.15f) << what;
        EXPECT_GT(share(isDimmed ? "dimmed outline" : "outline"), 0.05f) << what;
        // Dimming must exchange both colours completely: a single pixel of the other pair fails
        // the test.
        EXPECT_EQ(look.Counts.at(isDimmed ? "fill" : "dimmed fill"), 0) << what;
        EXPECT_EQ(look.Counts.at(isDimmed ? "outline" : "dimmed outline"), 0) << what;
    }
    root.Destroy();
    Step();
}

TEST_F(LetteringTest, ANewTextOrAShownNameIsDrawnAtOnce) {
    const SceneObject root = Make(kNames);
    const SceneObject holt = root.Find("Names/Holt");
    const Look first = LookOf(Screen::TakePicture());
    ASSERT_GT(first.Width(), 0);

    holt.SetProperty("text", std::string("Holt Junction"));
    // No step lies between the change and the picture, so taking it must bring the new text along
    // by itself.
    const Look longer = LookOf(Screen::TakePicture());
    EXPECT_GT(longer.Width(), 2 * first.Width());
    // The longer text grows to both sides and stays centred on its point.
    EXPECT_NEAR(longer.CentreX(), 240, 1.5f);
    // The measured width leaves the outline out, so its 2 pixels on either side come off the drawn
    // one.
    EXPECT_NEAR(float(holt.PropertyAs<float>("contentWidth")), float(longer.Width()) - 2 * kOutlineEms * 20,
                2.5f);

    // The hidden name, at the top left, comes in sight with the rest.
    root.Find("Names/Far").SetProperty("visible", true);
    const Look both = LookOf(Screen::TakePicture());
    // The far name is centred near (40, 25), as its place counts from the parent's (240, 135).
    EXPECT_LT(both.Left, 60);
    EXPECT_LT(both.Top, 45);
    // The new name must not shift or redraw the other differently: its right edge stays on the
    // same pixel.
    EXPECT_EQ(both.Right, longer.Right);
    holt.SetProperty("visible", false);
    EXPECT_LT(LookOf(Screen::TakePicture()).Right, 100) << "only the far one is left";
    root.Destroy();
    Step();
}

} // namespace
} // namespace Corvanta
