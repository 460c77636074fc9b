#include "engine/system/Screen.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

// A desktop window of 1920 by 1080 on a screen too small for it opens in the screen's middle, in the
// screen's shape; one that fits is left to the system.
TEST(WindowPlace, OneTooLargeTakesNineTenthsOfTheScreenInItsMiddle) {
    using Place = Screen::WindowPlace;
    const struct {
        glm::ivec2 size, origin, area;
        std::optional<Place> place;
    } cases[] = {
        {{1920, 1080}, {0, 0}, {1440, 1080}, Place{{72, 54}, {1296, 972}}},
        {{1920, 1080}, {0, 32}, {1280, 688}, Place{{64, 66}, {1152, 619}}},
        {{1920, 1080}, {1920, 0}, {1080, 1920}, Place{{1974, 96}, {972, 1728}}},
        {{1920, 1080}, {0, 0}, {2560, 1440}, std::nullopt},
        {{1920, 1080}, {0, 0}, {1920, 1080}, std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Screen::PlaceTooLargeWindow(test.size, test.origin, test.area), test.place)
            << test.area.x << "x" << test.area.y << " at " << test.origin.x << ", " << test.origin.y;
}

} // namespace
} // namespace Corvanta
