#include "frontend/maps/ScrollView.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

// The scroller of four maps: its position stays within them, a drag settles on the nearest, and a scroll
// to a map outside them is no scroll at all.
TEST(CarouselScroller, StaysWithinItsItemsAndSettlesOnTheNearest) {
    ScrollController scroller;
    scroller.totalCount = 4;
    std::vector<float> positions;
    std::vector<int> selections;
    scroller.onValueChanged = [&](float position) { positions.push_back(position); };
    scroller.onSelectionChanged = [&](int index) { selections.push_back(index); };

    scroller.Drag(10);
    EXPECT_EQ(scroller.Position(), 3);
    scroller.Drag(-10);
    EXPECT_EQ(scroller.Position(), 0);
    scroller.Drag(1.6f);
    scroller.EndDrag(0.35f);
    EXPECT_THAT(selections, testing::ElementsAre(2));
    for (int frame = 0; frame < 30; ++frame)
        scroller.Update(1 / 60.0f);
    EXPECT_FLOAT_EQ(scroller.Position(), 2);
    EXPECT_FLOAT_EQ(positions.back(), 2);

    scroller.ScrollTo(-1, 0.35f, Ease::OutCubic);
    scroller.ScrollTo(4, 0.35f, Ease::OutCubic);
    EXPECT_THAT(selections, testing::ElementsAre(2));
}

} // namespace
} // namespace Corvanta
