/*
 * Checks the geometry of each shipped board against its map tables and against itself. EveryBoard
 * loads one board per parameter and turns its cities, labels and slots into Footprint shapes on a
 * plane of complex numbers, with X as the real part and Z as the imaginary part. Those shapes then
 * tell whether two things touch and whether they fit on the opening screen. The plain tests at the
 * end cover parsing, relative positions and error messages.
 */
#include "rules/content/BoardGeometry.h"

#include "core/data/Strings.h"
#include "rules/content/ShippedMap.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>
#include <set>

namespace Corvanta {
namespace {

using namespace testing;
using Point = std::complex<float>;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Point ToPoint(BoardPoint point) {
    return {point.X, point.Z};
}

/// A rectangle or a disc on the board.
struct Footprint {
    std::string Owner;
    // A disc has a Radius and no Size, a rectangle a Size and no Radius. Along must have length 1,
    // because Reach divides by it and Touches projects onto it.
    Point Middle, Size, Along = 1;
    float Radius = 0;

    /// How far it reaches from its middle in a direction.
    float Reach(Point direction) const {
        // Dividing by Along turns the direction into the shape's own frame. A 4 by 2 rectangle
        // with Along 1 reaches (0.6 * 4 + 0.8 * 2) / 2 = 2 in the direction (0.6, 0.8).
        const Point local = direction / Along;
        return Radius + (std::abs(local.real()) * Size.real() + std::abs(local.imag()) * Size.imag()) / 2;
    }

    // Two shapes are apart as soon as one axis shows a gap between their projections. The side
    // directions settle two rectangles, and the line between the middles settles two discs. Shapes
    // that just meet count as touching.
    bool Touches(const Footprint& other) const {
        const Point apart = other.Middle - Middle, quarterTurn(0, 1);
        const Point axes[] = {Along, Along * quarterTurn, other.Along, other.Along * quarterTurn,
                              std::polar(1.0f, std::arg(apart))};
        return std::ranges::all_of(axes, [&](Point axis) {
            return std::abs((apart / axis).real()) <= Reach(axis) + other.Reach(axis);
        });
    }
};

class EveryBoard : public TestWithParam<std::string> {
protected:
    std::vector<Footprint> Footprints() const {
        std::vector<Footprint> all;
        for (const BoardCity& city : board.Cities) {
            all.push_back({.Owner = city.Name, .Middle = ToPoint(city.Position), .Radius = board.CityRadius});
            if (city.Label)
                all.push_back({"the label of " + city.Name,
                               ToPoint(city.Position) + ToPoint(city.Label->Offset),
                               ToPoint(city.Label->Size)});
        }
        for (const BoardTrack& track : board.Tracks)
            for (const BoardSlot& slot : track.Slots)
                all.push_back({track.Name, ToPoint(slot.Position), ToPoint(board.SlotSize),
                               std::polar(1.0f, slot.Heading * kRadiansPerDegree)});
        return all;
    }

    // Slots must run from CityId1 to CityId2. A failed ASSERT leaves just this function, so the
    // caller goes on to the next track.
    void ExpectTrack(const std::string& name, const RouteRawData& route) const {
        SCOPED_TRACE(name);
        const auto track = std::ranges::find(board.Tracks, name, &BoardTrack::Name);
        ASSERT_NE(track, board.Tracks.end());
        EXPECT_EQ(track->Kind, route.TrackType);
        ASSERT_THAT(track->Slots, SizeIs(route.TrackLength));
        EXPECT_LT(
            std::abs(ToPoint(track->Slots.front().Position) - ToPoint(board.GetCity(route.CityId1).Position)),
            0.52f);
        EXPECT_LT(
            std::abs(ToPoint(track->Slots.back().Position) - ToPoint(board.GetCity(route.CityId2).Position)),
            0.52f);
        // Each slot must lie about 0.4 further along the heading of the slot before it: with
        // heading 0, the step must be within 0.08 of (0.4, 0).
        for (size_t i = 1; i < track->Slots.size(); i++) {
            const BoardSlot& last = track->Slots[i - 1];
            const Point step = ToPoint(track->Slots[i].Position) - ToPoint(last.Position);
            EXPECT_LT(std::abs(step - std::polar(0.4f, last.Heading * kRadiansPerDegree)), 0.08f);
        }
    }

    const BoardGeometry board = BoardGeometry::Load(GetParam());
};
INSTANTIATE_TEST_SUITE_P(Shipped, EveryBoard, ValuesIn(kShippedBoards),
                         [](const auto& info) { return info.param; });

TEST_P(EveryBoard, HasExactlyTheCitiesAndTracksOfItsTable) {
    const ShippedMap map(GetParam());
    // Numbered cities share one further place: "X1" and "X2" give X1, X2 and X, and of these just
    // X carries a label. A name without a digit yields itself twice, and the set drops the repeat.
    std::set<std::string> places;
    for (const std::string& city : map.Cities())
        places.insert({city, city.substr(0, city.find_first_of("123456789"))});
    EXPECT_EQ(board.Cities.size(), places.size());
    for (const std::string& place : places)
        EXPECT_EQ(board.GetCity(place).Label.has_value(), !std::isdigit(place.back())) << place;

    size_t tracks = 0;
    for (const auto& route : map.Routes()) {
        const auto name = [&](TrainColourType colour) {
            return Strings::ToLower(fmt::format("track_{0}_{1}", route->RouteId, colour));
        };
        ExpectTrack(name(route->TrackColour1), *route);
        // A second track in Grey gets a suffix, since its name would otherwise equal that of a
        // first track in Grey.
        if (route->HasSecondTrack())
            ExpectTrack(name(route->TrackColour2) +
                            (route->TrackColour2 == TrainColourType::Grey ? "_b" : ""),
                        *route);
        tracks += route->HasSecondTrack() ? 2 : 1;
    }
    EXPECT_EQ(board.Tracks.size(), tracks);
}

// The gaps between slots are narrower than a track, so tracks that cross also touch.
TEST_P(EveryBoard, NothingTouchesAnythingElse) {
    const auto all = Footprints();
    for (size_t i = 0; i < all.size(); i++)
        for (size_t j = 0; j < i; j++)
            EXPECT_FALSE(all[i].Touches(all[j])) << all[i].Owner << " touches " << all[j].Owner;
}

TEST_P(EveryBoard, StartsClearOfThePanelsAndLetsTheCameraReachEveryCity) {
    const BoardCameraSettings& camera = board.Camera;
    // This treats the camera as looking straight down on a screen 1080 pixels high. At height 10
    // with a field of view of 90 degrees it sees 20 units from top to bottom, so one unit takes 54
    // pixels.
    const float pixelsPerUnit =
        1080 / (2 * camera.StartHeight * std::tan(camera.FieldOfView / 2 * kRadiansPerDegree));
    for (const Footprint& thing : Footprints()) {
        SCOPED_TRACE(thing.Owner);
        // conj flips Z, because pixels count downwards while Z grows upwards.
        const Point pixel = Point(960, 540) + std::conj(thing.Middle - ToPoint(camera.Start)) * pixelsPerUnit;
        const float across = thing.Reach(1) * pixelsPerUnit, down = thing.Reach({0, 1}) * pixelsPerUnit;
        // Moving the limits inwards by the reach keeps the whole shape in the free area, not just
        // its middle.
        EXPECT_THAT(pixel.real(), AllOf(Gt(280 + across), Lt(1730 - across)));
        EXPECT_THAT(pixel.imag(), AllOf(Gt(80 + down), Lt(890 - down)));
    }
    const auto& [min, max] = camera.BoundsAtMinHeight;
    for (const BoardCity& city : board.Cities) {
        EXPECT_THAT(city.Position.X, AllOf(Gt(min.X), Lt(max.X))) << city.Name;
        EXPECT_THAT(city.Position.Z, AllOf(Gt(min.Z), Lt(max.Z))) << city.Name;
    }
}

TEST(BoardGeometry, PlacesCitiesWithinTheRectangleThatTheySpan) {
    const auto board = BoardGeometry::Parse(R"({"Cities": [{"Name": "A", "Position": {"X": -2, "Z": 3}},
        {"Name": "B", "Position": {"X": 6, "Z": -1}}, {"Name": "C", "Position": {"X": 0, "Z": 2}}]})");
    // The cities span X from -2 to 6 and Z from -1 to 3, so C lies at (0 + 2) / 8 and (2 + 1) / 4.
    EXPECT_THAT(board.GetRelativePosition("A"), FieldsAre(0, 1));
    EXPECT_THAT(board.GetRelativePosition("C"), FieldsAre(0.25, 0.75));
    EXPECT_THROW(board.GetCity("D"), std::out_of_range);
}

TEST(BoardGeometry, SaysWhatIsWrongWithABoard) {
    EXPECT_THAT([] { BoardGeometry::Load("Nowhere"); },
                ThrowsMessage<std::exception>(HasSubstr("Nowhere.json")));
    EXPECT_THROW(BoardGeometry::Load("../boards/Kettrim"), std::invalid_argument);
    EXPECT_THAT([] { BoardGeometry::Parse("{}"); }, ThrowsMessage<std::exception>(HasSubstr("Cities")));
    EXPECT_THAT([] { BoardGeometry::Parse(R"({"Tracks": [{"Kind": "Canal"}]})"); },
                ThrowsMessage<std::exception>(HasSubstr("Tracks[0].Kind")));
}

} // namespace
} // namespace Corvanta
