#include "app/libs/storage/PersistentStorage.h"
#include "board/ScaleText.h"
#include "board/pins/MapPinManager.h"
#include "board/pins/MapPinViewManager.h"
#include "rules/content/BoardGeometry.h"
#include "rules/queries/RouteStateUtilities.h"
#include "support/game/BoardTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;

class EveryBoard : public BoardTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Shipped, EveryBoard,
                         testing::Values("Brennor", "Dunmarrow", "Eskervale", "Grisvald", "Kettrim",
                                         "Rookhallow", "Yarrowin"));

TEST_P(EveryBoard, APressReachesExactlyTheTrackOrCityUnderIt) {
    OpenBoard(GetParam());
    Board().SetNoDoubleGreyRoutes(false);
    Board().ValidateCityNodes();
    for (const Route& route : RouteStateUtilities::GetAllRoutes(State())) {
        const RouteView* view = Board().GetRouteView(route);
        ASSERT_TRUE(view) << route.ToString();
        const auto& slots = view->Locators();
        EXPECT_TRUE(HitTest::Reaches(OnScreen(view->LocatorMidPoint()), view->Object())) << route.ToString();
        if (slots.size() > 1)
            EXPECT_TRUE(
                HitTest::Reaches(OnScreen((slots[0].Position + slots[1].Position) / 2.0f), view->Object()))
                << "the gap of " << route.ToString();
    }
    for (const std::string& id : Board().CityIds())
        EXPECT_TRUE(HitTest::Reaches(OnScreen(Board().GetCityData(id).CityLocator()),
                                     Board().GetCityData(id).Object()))
            << id;
}

// Three pins on every city at once, as many as a hand of tickets rarely passes, zoomed out and zoomed in on a
// wide screen and on a square one: no head or flag lies over any name, its city's own or a neighbour's.
TEST_P(EveryBoard, TicketPinsAndTheirFlagsCoverNoCitysName) {
    OpenBoard(GetParam());
    auto& pins = Get<MapPinViewManager>();
    // Only a ticket between two countries flags its pin.
    for (const BoardCity& city : BoardGeometry::Load(State().BaseMap).Cities)
        for (int i = 0; i < 3; ++i)
            pins.CreatePin(city.Name, {MapPinType(1 + i), MapPinColour(1 + i)},
                           city.Kind == BoardNodeKind::Country);
    pins.SetAllPinsActive(true);
    for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}}) {
        Screen::SetResolution(size, false);
        const Vector2 middle = Vector2(size) / 2.0f;
        for (const float steps : {-30.0f, 30.0f}) {
            User.Pointer(VirtualInput::Stroke::Move, middle);
            User.Wheel(middle, steps);
            Step(120);
            ASSERT_NEAR(BoardCamera().NormalizedZoomLevel(), steps < 0 ? 1 : 0, 0.01f);
            const std::string where =
                fmt::format("{0}x{1}, {2}", size.x, size.y, steps < 0 ? "zoomed out" : "zoomed in");
            std::vector<std::pair<std::string, Rect>> names;
            for (const ScaleText* name : Board().Object().GetComponentsInChildren<ScaleText>())
                names.emplace_back(name->Object().PropertyAs<std::string>("text"), name->ScreenRect());
            for (const MapPinView* pin : Board().PinsParent().GetComponentsInChildren<MapPinView>())
                for (const Rect& head : pin->HeadRects())
                    for (const auto& [name, rect] : names)
                        EXPECT_FALSE(head.Overlaps(rect))
                            << where << ": a pin in " << pin->CityId << ", slot " << pin->PinPosition()
                            << ", covers " << name;
        }
    }
}

using Clicks = BoardTest;

TEST_F(Clicks, NameTheirTrackOrCity) {
    OpenBoard("Brennor");
    std::vector<std::string> clicks;
    Board().OnRouteClicked.Add(nullptr,
                               [&](const Route& route, const auto&) { clicks.push_back(route.ToString()); });
    Board().OnCityClicked.Add(nullptr, [&](const std::string& city, const auto&) { clicks.push_back(city); });
    const Route second{
        FindRoute([](const auto& row) { return row.HasSecondTrack() && !row.IsPairedRoute(); }).RouteId,
        RouteTrackType::Track2};
    const std::string city = State().RouteRow(second.RouteId).CityId1;
    Click(OnScreen(Board().GetRouteView(second)->LocatorMidPoint()));
    Click(OnScreen(Board().GetCityData(city).CityLocator()));
    EXPECT_THAT(clicks, ElementsAre(second.ToString(), city));
}

using Sea = BoardTest;

TEST_F(Sea, ShowsBeyondTheMapsEdgesAndFillsTheScreenWhileNoMapIs) {
    OpenBoard("Brennor");
    // Upright, the board is fitted to the screen's width, and the sea shows above and below it.
    Screen::SetResolution({1080, 1920}, false);
    BoardCamera().ForceCameraPosition({0, 40, 0});
    Step(5);
    const Colour backdrop = BoardGeometry::Load("Brennor").Backdrop;
    const glm::vec3 sea = glm::vec3(backdrop.R, backdrop.G, backdrop.B) * 255.0f;
    const auto seen = [](Vector2 point) {
        const Screen::Picture picture = Screen::TakePicture();
        const Colour colour = picture.At(int(point.x), picture.Height - 1 - int(point.y));
        return glm::vec3(colour.R, colour.G, colour.B) * 255.0f;
    };
    // The maps cover 27 by 19 units about the middle.
    for (const Vector3& edge : {Vector3(0, 0, -9.5f), Vector3(0, 0, 9.5f), Vector3(-8, 0, 9.5f)}) {
        const Vector3 out = edge * Vector3(1, 1, 1.03f);
        const Vector2 shown = OnScreen(out);
        ASSERT_TRUE(shown.y > 0 && shown.y < float(Screen::Height())) << shown.y;
        EXPECT_LT(glm::distance(seen(shown), sea), 3) << edge.x << ", " << edge.z;
    }
    // Over the bare map in the middle, until no map is shown.
    for (const SceneObject& layer : {Board().RoutesParent(), Board().CityNodesParent(),
                                     Board().TrainsParent(), Board().Object().Find("plane/cityNames")})
        layer.SetActive(false);
    const Vector2 middle(float(Screen::Width()) / 2, float(Screen::Height()) / 2);
    EXPECT_GT(glm::distance(seen(middle), sea), 3);
    for (const char* maps : {"plane/fullMap", "plane/simplifiedMap"})
        Board().Object().Find(maps).SetActive(false);
    EXPECT_LT(glm::distance(seen(middle), sea), 3);
}

using Names = BoardTest;

TEST_F(Names, AreDrawnInTheRectanglesTheyGiveAtEveryHeight) {
    OpenBoard("Brennor");
    // Over the bare sea, one name at a time.
    for (const SceneObject& layer :
         {Board().RoutesParent(), Board().CityNodesParent(), Board().TrainsParent(),
          Board().Object().Find("plane/fullMap"), Board().Object().Find("plane/simplifiedMap")})
        layer.SetActive(false);
    const Colour backdrop = BoardGeometry::Load("Brennor").Backdrop;
    const std::vector<ScaleText*> names = Board().Object().GetComponentsInChildren<ScaleText>();
    // Clear of the HUD at the sides.
    const Vector2 size(Screen::Width(), Screen::Height());
    const Rect clear{size * Vector2(0.2f, 0.2f), size * Vector2(0.8f, 0.8f)};
    for (const float height : {5.0f, 12.0f, 22.0f}) {
        BoardCamera().ForceCameraPosition({0, height, 0});
        Step();
        int checked = 0;
        for (const ScaleText* name : names) {
            const Rect box = name->ScreenRect();
            // The search reaches an em beyond the box on every side.
            const float em = box.Size().y / 0.84f, outline = em / 16;
            const Rect around{box.Min - Vector2(em), box.Max + Vector2(em)};
            if (!clear.Contains(around) || checked == 4)
                continue;
            ++checked;
            for (const ScaleText* other : names)
                other->Object().SetActive(other == name);
            const Screen::Picture picture = Screen::TakePicture();
            Rect drawn{Vector2(float(picture.Width)), Vector2()};
            for (int y = int(around.Min.y); y < int(around.Max.y); ++y)
                for (int x = int(around.Min.x); x < int(around.Max.x); ++x) {
                    const Colour pixel = picture.At(x, picture.Height - 1 - y);
                    if (glm::distance(glm::vec3(pixel.R, pixel.G, pixel.B),
                                      glm::vec3(backdrop.R, backdrop.G, backdrop.B)) < 0.1f)
                        continue;
                    const Vector2 point{float(x), float(y)};
                    drawn = {glm::min(drawn.Min, point), glm::max(drawn.Max, point + Vector2(1))};
                }
            const std::string what =
                fmt::format("{0} from {1}", name->Object().PropertyAs<std::string>("text"), height);
            // The outline reaches a sixteenth of an em beyond the box, and the glyphs a little above and
            // below.
            EXPECT_NEAR(drawn.Centre().x, box.Centre().x, 2) << what;
            EXPECT_NEAR(drawn.Size().x, box.Size().x + 2 * outline, outline + 2) << what;
            EXPECT_NEAR(drawn.Centre().y, box.Centre().y, 0.15f * em + 2) << what;
            EXPECT_GT(drawn.Size().y, box.Size().y / 2) << what;
            EXPECT_LT(drawn.Size().y, box.Size().y * 1.5f + 2 * outline + 2) << what;
        }
        EXPECT_GE(checked, 1) << height;
        for (const ScaleText* name : names)
            name->Object().SetActive(true);
    }
}

using Tracks = BoardTest;

TEST_F(Tracks, AreDrawnBeforeAnyViewStateHasSetTheBoardUp) {
    LaunchToMenus();
    StartLocalGame(GameModeType::PassAndPlay, 2);
    const Route red = FindRoute([](const auto& row) {
        return row.TrackColour1 == TrainColourType::Red && row.TrackType == SpecialTrackType::Normal;
    });
    const Screen::Picture picture = Screen::TakePicture();

    // Beside the symbol in the slot's middle.
    const BoardPose slot = Board().GetRouteView(red)->Locators().front();
    const float heading = glm::radians(slot.Heading);
    const Vector2 point = OnScreen(slot.Position + 0.1f * Vector3(std::cos(heading), 0, std::sin(heading)));
    const Colour seen = picture.At(int(point.x), picture.Height - 1 - int(point.y));
    EXPECT_GT(seen.R, 2 * seen.G);
}

TEST_F(Tracks, AreFoundFromNearbyUnlessHidden) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) { return row.TrackLength == 4; });
    const auto& slots = Board().GetRouteView(route)->Locators();
    const Vector3 along = glm::normalize(slots[2].Position - slots[1].Position),
                  middle = (slots[1].Position + slots[2].Position) / 2.0f;
    const auto isFoundFrom = [&](float distance) {
        Route found;
        return Board().GetRouteUnderCursor(OnScreen(middle + Vector3(-along.z, 0, along.x) * distance),
                                           {route}, found) &&
               found == route;
    };
    EXPECT_TRUE(isFoundFrom(0.2f));
    EXPECT_FALSE(isFoundFrom(0.3f));
    Board().HideRoute(route, true);
    EXPECT_FALSE(isFoundFrom(0));
}

TEST_F(Tracks, AClaimPalesItsTrackAndTakesTheTwinAway) {
    OpenBoard("Brennor");
    State().ExtraGameRules.SetRule(ExtraGameRuleType::NoDoubleRoutes);
    const Route route = FindRoute([](const auto& row) { return row.HasSecondTrack(); });
    ASSERT_TRUE(Ends(Board().FadeOutRoute(State(), route)));
    EXPECT_FLOAT_EQ(Board().GetRouteView(route)->TrackAlpha(), BoardView::CLAIMED_ROUTE_ALPHA);
    EXPECT_FALSE(Board().GetRouteView({route.RouteId, RouteTrackType::Track2})->Object().IsActive());
}

TEST_F(Tracks, ArePrintedIntoTheMapWhileStillAndEachChangeShowsAtOnce) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) {
        return row.TrackColour1 == TrainColourType::Red && row.TrackType == SpecialTrackType::Normal &&
               !row.HasSecondTrack();
    });
    RouteView& view = *Board().GetRouteView(route);
    std::vector<SceneObject> pictures;
    for (const SceneObject& slot : view.Object().Children())
        for (const SceneObject& part : slot.Children())
            if (part.HasProperty("printable"))
                pictures.push_back(part);
    ASSERT_EQ(pictures.size(), view.Locators().size());
    const auto arePrinted = [&] {
        return std::ranges::all_of(
            pictures, [](auto& picture) { return picture.template PropertyAs<bool>("printed"); });
    };
    // Beside the symbol in the first slot's middle.
    const BoardPose slot = view.Locators().front();
    const float heading = glm::radians(slot.Heading);
    const Vector2 point = OnScreen(slot.Position + 0.1f * Vector3(std::cos(heading), 0, std::sin(heading)));
    const auto seen = [&] {
        const Screen::Picture picture = Screen::TakePicture();
        const Colour colour = picture.At(int(point.x), picture.Height - 1 - int(point.y));
        return glm::vec3(colour.R, colour.G, colour.B) * 255.0f;
    };
    const auto drawnApart = [&] {
        for (const SceneObject& picture : pictures)
            picture.SetProperty("printable", false);
        const glm::vec3 colour = seen();
        EXPECT_FALSE(arePrinted());
        for (const SceneObject& picture : pictures)
            picture.SetProperty("printable", true);
        return colour;
    };

    const Screen::Picture before = Screen::TakePicture();
    const glm::vec3 plain = seen();
    EXPECT_TRUE(arePrinted());
    EXPECT_GT(plain.r, 2 * plain.g);
    EXPECT_LT(glm::distance(plain, drawnApart()), 3);

    // Lit, a track lies over its halo, and so is drawn by itself; then it is printed again.
    Board().ShowRouteHighlight(route, true);
    Screen::TakePicture();
    EXPECT_FALSE(arePrinted());
    Board().ShowRouteHighlight(route, false);
    const Screen::Picture after = Screen::TakePicture();
    EXPECT_TRUE(arePrinted());
    int differing = 0;
    for (size_t i = 0; i < before.Pixels.size(); ++i)
        differing +=
            glm::distance(glm::vec3(before.Pixels[i].R, before.Pixels[i].G, before.Pixels[i].B),
                          glm::vec3(after.Pixels[i].R, after.Pixels[i].G, after.Pixels[i].B)) > 3 / 255.0f;
    EXPECT_LT(differing, 100) << "the whole board is as it was";

    ASSERT_TRUE(Ends(Board().FadeOutRoute(State(), route)));
    const glm::vec3 pale = seen();
    EXPECT_TRUE(arePrinted());
    EXPECT_GT(glm::distance(pale, plain), 40) << "a claimed track is pale";
    EXPECT_LT(glm::distance(pale, drawnApart()), 3);

    Board().HideRoute(route, true);
    const glm::vec3 hidden = seen();
    Board().RoutesParent().SetActive(false);
    EXPECT_LT(glm::distance(hidden, seen()), 3) << "a hidden track leaves the map bare";
}

TEST_F(Tracks, StayPrintedInWhicheverMapIsShown) {
    OpenBoard("Brennor");
    const Route route = FindRoute([](const auto& row) {
        return row.TrackColour1 == TrainColourType::Red && row.TrackType == SpecialTrackType::Normal;
    });
    const BoardPose slot = Board().GetRouteView(route)->Locators().front();
    const float heading = glm::radians(slot.Heading);
    const Vector2 point = OnScreen(slot.Position + 0.1f * Vector3(std::cos(heading), 0, std::sin(heading)));
    const auto redAt = [&](const Screen::Picture& picture) {
        const Colour seen = picture.At(int(point.x), picture.Height - 1 - int(point.y));
        return seen.R > 2 * seen.G;
    };
    const auto differing = [](const Screen::Picture& a, const Screen::Picture& b) {
        int count = 0;
        for (size_t i = 0; i < a.Pixels.size(); ++i)
            count += glm::distance(glm::vec3(a.Pixels[i].R, a.Pixels[i].G, a.Pixels[i].B),
                                   glm::vec3(b.Pixels[i].R, b.Pixels[i].G, b.Pixels[i].B)) > 3 / 255.0f;
        return count;
    };
    const Screen::Picture full = Screen::TakePicture();
    ASSERT_TRUE(redAt(full));

    Board().ToggleSimplifiedMap(true);
    const Screen::Picture simplified = Screen::TakePicture();
    EXPECT_GT(differing(full, simplified), 100'000);
    EXPECT_TRUE(redAt(simplified)) << "the simplified map prints it";
    Board().ToggleSimplifiedMap(false);
    EXPECT_LT(differing(full, Screen::TakePicture()), 100);
}

using Cities = BoardTest;

TEST_F(Cities, ArePrintedIntoTheMapUnlessLitChosenOrOverTheDimmer) {
    OpenBoard("Brennor");
    CityNodeView& city = Board().GetCityData(Board().CityIds().front());
    SceneObject disc;
    for (const SceneObject& part : city.Object().Children())
        for (const SceneObject& piece : part.Children())
            if (piece.PropertyAs<bool>("printable") && !disc)
                disc = piece;
    ASSERT_TRUE(disc);
    const Vector2 point = OnScreen(city.CityLocator());
    const auto seen = [&] {
        const Screen::Picture picture = Screen::TakePicture();
        const Colour colour = picture.At(int(point.x), picture.Height - 1 - int(point.y));
        return glm::vec3(colour.R, colour.G, colour.B) * 255.0f;
    };
    const glm::vec3 plain = seen();
    EXPECT_TRUE(disc.PropertyAs<bool>("printed"));

    city.SetHighlightGlow(true);
    seen();
    EXPECT_FALSE(disc.PropertyAs<bool>("printed")) << "the glow lies under it";
    city.SetHighlightGlow(false);
    city.SetSelected(true);
    seen();
    EXPECT_FALSE(disc.PropertyAs<bool>("printed")) << "the ring lies under it";
    city.SetSelected(false);
    EXPECT_LT(glm::distance(seen(), plain), 3);
    EXPECT_TRUE(disc.PropertyAs<bool>("printed"));

    // The dimmer darkens the map and the tracks, and leaves the cities bright.
    const SceneObject dimmer = Dimmer();
    ASSERT_TRUE(dimmer);
    dimmer.SetProperty("brightness", 0.0f);
    StepSeconds(0.5);
    EXPECT_LT(glm::distance(seen(), plain), 3);
    EXPECT_FALSE(disc.PropertyAs<bool>("printed"));
}

using Pins = BoardTest;

// A pin whose city's name lies straight above it hangs straight down, and the phone's upright table shows it
// at every zoom: drawing its stem so once crashed the software renderer at some zooms and places.
TEST_F(Pins, OneHangingStraightDownIsDrawnBelowItsCityAtEveryZoomAndPlace) {
    OpenBoard("Brennor");
    Screen::SetResolution({720, 1280}, false);
    auto& pins = Get<MapPinViewManager>();
    const std::string city = Board().CityIds().front();
    pins.CreatePin(city, {MapPinType(1), MapPinColour(1)}, false);
    pins.SetAllPinsActive(true);
    const auto views = pins.ViewsOn(city);
    ASSERT_EQ(views.size(), 1u);
    views.front()->SetHeading(180);
    const Vector3 point = Board().GetCityData(city).CityLocator();
    for (int i = 0; i < 40; ++i) {
        BoardCamera().ForceCameraPosition({point.x + 0.031f * float(i), 12 + 0.97f * float(i), point.z});
        Step();
        Screen::TakePicture();
        const Vector2 cityOnScreen = OnScreen(point);
        const std::vector<Rect> head = views.front()->HeadRects();
        ASSERT_FALSE(head.empty());
        EXPECT_NEAR(head.front().Centre().x, cityOnScreen.x, 2) << "at height " << 12 + 0.97f * float(i);
        EXPECT_LT(head.front().Max.y, cityOnScreen.y) << "at height " << 12 + 0.97f * float(i);
    }
}

TEST_F(Pins, DifferAndAreHandedOutAgainWhenFreed) {
    OpenBoard("Brennor");
    auto& pins = Get<MapPinManager>();
    const auto& tickets = State().Tickets().GetAllDestinationCardRawData();
    std::vector<MapPin> given;
    for (int i = 0; i < 11; ++i)
        given.push_back(pins.GetPinForTicket(tickets[i]->UniqueId));
    EXPECT_EQ(given[1], (MapPin{MapPinType::Crescent, MapPinColour::Pink}));
    EXPECT_EQ(given[10], (MapPin{MapPinType::FivePtdStar, MapPinColour::Pink}));
    EXPECT_EQ(pins.GetPinForTicket(tickets[1]->UniqueId), given[1]);
    EXPECT_EQ(pins.RemovePins(tickets[0]->UniqueId), given[0]);
    EXPECT_EQ(pins.GetPinForTicket(tickets[11]->UniqueId), given[0]);
}

TEST_F(Pins, ThoseSwitchedOnSurviveARestart) {
    OpenBoard("Brennor");
    const DestinationCardRawData ticket =
        State().TicketRow(State().Player(PlayerIdType::Player1).DestinationCardIds.back());
    Get<MapPinManager>().RestorePlayerPins(PlayerIdType::Player1);
    EXPECT_THAT(Get<MapPinViewManager>().GetNodesWithPins(), testing::IsEmpty());
    Get<MapPinManager>().SetPinsActiveForTicket(ticket.UniqueId, true, true);

    OpenBoard("Brennor");
    Get<MapPinManager>().RestorePlayerPins(PlayerIdType::Player1);
    EXPECT_THAT(Get<MapPinViewManager>().GetNodesWithPins(), ElementsAre(ticket.CityId1, ticket.CityId2));

    const std::string gameId = State().LobbyData->GameId, key = MapPinDataManager::GetSaveKeyForGame(gameId);
    PersistentStorage::SetString(
        key, Strings::Replace(PersistentStorage::GetString(key), "Corvanta.List", "Corvanta.Other"));
    EXPECT_ANY_THROW(Get<MapPinDataManager>().GetSavedHighlightsForGame(gameId));
}

} // namespace

} // namespace Corvanta
