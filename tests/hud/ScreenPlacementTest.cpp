/*
 * Checks where popups are put on the screen: BesidePoint for a bubble by a point, AwayFrom for a
 * sheet about an item, and the helpers LeastCovering and KeptInside. Screen y grows upwards, so a
 * place is above a point when its Min.y is the greater. The tables of cases check what must hold
 * for a place, and exact coordinates where one answer is right.
 */
#include "hud/popups/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using namespace ScreenPlacement;

const Rect kScreen{{0, 0}, {1920, 1080}};
const Vector2 kBubble{300, 80};

bool CoversAny(const Rect& place, const std::vector<Rect>& boxes) {
    return std::ranges::any_of(boxes, [&](const Rect& box) { return place.Overlaps(box); });
}

/// A track of `count` carriages from `from`, each `step` on from the one before, 40 pixels a side.
std::vector<Rect> Track(Vector2 from, Vector2 step, int count) {
    // With a step of 40 the squares meet edge to edge: Track({780, 500}, {40, 0}, 7) is a solid
    // strip from x 760 to 1040 and y 480 to 520.
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(from + step * float(i));
    return SquaresAround(points, 40);
}

TEST(ScreenPlacement, ABubbleStandsAboveItsPointUnlessThatCoversTheTrackOrLeavesTheScreen) {
    const struct {
        const char* what;
        Vector2 point;
        std::vector<Rect> track;
        bool isAbove;
    } cases[] = {
        {"nothing in the way", {900, 500}, {}, true},
        {"a level track", {900, 500}, Track({780, 500}, {40, 0}, 7), true},
        {"a track that climbs", {900, 500}, Track({900, 380}, {0, 40}, 7), false},
        // Up to the right: the corner above and to the left is free.
        {"a diagonal track", {900, 500}, Track({780, 380}, {40, 40}, 7), true},
        {"a point at the top edge", {900, 1070}, {}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The point at y 1070 has only 10 pixels above it, too few for a bubble 80 high, so its
        // bubble may not stand above.
        const Rect place = BesidePoint(test.point, kBubble, test.track, kScreen);
        EXPECT_FALSE(CoversAny(place, test.track));
        EXPECT_TRUE(kScreen.Contains(place));
        EXPECT_EQ(place.Size(), kBubble);
        EXPECT_EQ(place.Min.y > test.point.y, test.isAbove);
        // Beside the point means near it: within a few bubbles.
        EXPECT_LT(glm::distance(place.Centre(), test.point), 400);
    }
}

TEST(ScreenPlacement, ABubbleAtACrossroadsFindsACornerAndOneThatFitsNowhereCoversTheLeast) {
    // Four arms of 12 carriages leave the point, each reaching 11 * 40 + 20 = 460 pixels, so near
    // the point only the corners between them are free.
    std::vector<Rect> tracks;
    for (const Vector2 step : {Vector2(40, 0), Vector2(-40, 0), Vector2(0, 40), Vector2(0, -40)}) {
        const std::vector<Rect> track = Track({900, 500}, step, 12);
        tracks.insert(tracks.end(), track.begin(), track.end());
    }
    const Rect place = BesidePoint({900, 500}, kBubble, tracks, kScreen);
    EXPECT_TRUE(kScreen.Contains(place));
    EXPECT_FALSE(CoversAny(place, tracks));

    // The box covers 10000, 7000 and 3000 square pixels of the three places. None is clear, so the
    // last is chosen.
    const std::vector<Rect> places = {{{0, 0}, {100, 100}}, {{50, 0}, {150, 100}}, {{90, 0}, {190, 100}}};
    EXPECT_EQ(LeastCovering(places, {{{0, 0}, {120, 100}}}).Min, Vector2(90, 0));
}

TEST(ScreenPlacement, ASheetStandsInTheHalfAwayFromWhatItSpeaksOf) {
    const Vector2 sheet{800, 400};
    const struct {
        const char* what;
        Rect screen;
        Rect item;
        Vector2 centre;
    } cases[] = {
        {"an item on the left", kScreen, {{400, 300}, {520, 400}}, {1440, 540}},
        {"an item on the right", kScreen, {{1500, 700}, {1600, 760}}, {480, 540}},
        {"an item low on a phone", {{0, 0}, {1080, 1920}}, {{300, 200}, {500, 300}}, {540, 1440}},
        {"an item high on a phone", {{0, 0}, {1080, 1920}}, {{300, 1500}, {500, 1600}}, {540, 480}},
        // Reaching past the middle from the right, it is missed by the half it reaches into least.
        {"a long item", kScreen, {{800, 100}, {1700, 200}}, {480, 540}},
    };
    // The sheet is centred in a half: 1920 pixels split at 960 into halves centred on 480 and
    // 1440, across a wide screen and up a tall one. The long item reaches 160 pixels into the left
    // half and 740 into the right, so its sheet goes left.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Rect place = AwayFrom(test.item, sheet, test.screen);
        EXPECT_EQ(place.Centre(), test.centre);
        EXPECT_FALSE(place.Overlaps(test.item));
        EXPECT_TRUE(test.screen.Contains(place));
    }
}

TEST(ScreenPlacement, ASheetThatFitsNowhereClearStaysOnTheScreen) {
    // The item leaves a margin of 100 pixels, so a sheet of 800 by 400 has to cover some of it.
    const Rect everywhere = {{100, 100}, {1820, 980}};
    const Rect place = AwayFrom(everywhere, {800, 400}, kScreen);
    EXPECT_TRUE(kScreen.Contains(place));
    // Wider than the screen, it keeps its left edge in sight.
    EXPECT_EQ(KeptInside({{-50, 10}, {2950, 210}}, kScreen).Min, Vector2(12, 12));
}

} // namespace
} // namespace Corvanta
