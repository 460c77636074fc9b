/*
 * Opens a real game scene, then swaps in a position played out separately, so that tests can call
 * the board's views with nobody taking turns. `OpenBoard` comes first and prepares the state, HUD,
 * colours and camera; `ShowPosition` then draws what that state holds. The other methods find or
 * count things on the resulting board, or click on it.
 */
#include "support/game/BoardTest.h"

#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/claims/TrainTokenView.h"
#include "board/claims/TrainsSplineView.h"
#include "board/extras/LongestRouteView.h"
#include "board/extras/MandalaView.h"
#include "engine/automation/VirtualInput.h"
#include "hud/cards/themes/ThemeManager.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/rules/TestGame.h"

namespace Corvanta {

void BoardTest::OpenBoard(const std::string& mapId, Stage stage, Edition edition) {
    LaunchToMenus(edition);
    DataProvider& data = Get<DataProvider>();
    const int seats = data.m_Maps.GetMapData(mapId)->MaxPlayerCount;
    // As many seats as the game that takes its place, so that the opening leaves the same tracks.
    StartLocalGame(GameModeType::PassAndPlay, seats, mapId);
    HoldTheTable();
    // Played out on a local object that ends with this method, hence the deep copy into the app's
    // own state, which `State()` goes on returning.
    TestGame game(mapId, seats, 1, data);
    stage == Stage::End ? game.PlayToEnd() : game.PlayToFirstTurn();
    State() = game.State.DeepCopy();
    State().Construct(data);
    Get<LocalPlayerManager>().PlayerId = PlayerIdType::Player1;
    Get<ThemeManager>().LoadThemeAssetsForMap(mapId);

    Container& container = Scenes::Loaded().back().SceneContainer();
    // The recording HUD takes over the binding before the views below are injected again, so that
    // this second injection finds it and not the real one.
    container.Unbind<IBoardHud>();
    container.BindInstance<IBoardHud>(Hud);
    container.Inject(Hud);
    container.Inject(Get<TrainPlacingView>());
    container.Inject(Get<TrainsSplineView>());
    container.Inject(Get<LongestRouteView>());
    container.Inject(Get<MandalaView>());

    for (const PlayerIdType seat : State().PlayerTurnOrder) {
        // The seat's number picks both colour and model: seat 1 takes colour row 0 and model B,
        // while seat 4 takes row 3 and, as 4 % 4 is 0, model A.
        const auto& colour = *data.m_PlayerColourData.GetAllPlayerColourRawData().at(int(seat) - 1);
        const char model = "ABCD"[int(seat) % 4];
        State().LobbyData->GetPlayerData(seat)->ColourId = colour.ColourId;
        Get<TrainTokenView>().SetCarriage(seat, colour.TokenTintColour,
                                          Assets::LoadTemplate(fmt::format("PF_BaseCarriage{0}", model)));
        Get<TrainTokenView>().SetLocomotive(seat, colour.TokenTintColour,
                                            Assets::LoadTemplate(fmt::format("PF_BaseLocomotive{0}", model)));
        Get<StationTokenProvider>().SetPlayerColour(seat, colour.TokenTintColour);
    }
    Get<HudView>().ShowHud(true);
    Get<HudView>().AddPlayers(State().PlayerTurnOrder, PlayerIdType::Player1, false);
    Board().SetMap(mapId);
    Board().SetNoDoubleGreyRoutes(State().IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes));
    Step();
    BoardCamera().SetInteractionEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return BoardCamera().IsUnderPlayerControl(); }));
}

void BoardTest::ShowPosition() {
    Board().SetClaimedRoutes(State());
    Board().UpdateSouvenirPiles(State().SouvenirPiles, true);
    for (const PlayerIdType seat : State().PlayerTurnOrder) {
        for (const Route& route : State().Player(seat).ClaimedRoutes)
            Get<TrainPlacingView>().PlaceTrainsInstant(Board().GetRouteView(route), seat);
        for (const std::string& city : State().Player(seat).ClaimedStations)
            Get<StationPlacingView>().PlaceStationInstant(city, seat);
    }
}

// Returns the first matching row, always with its first track. No match throws, so a test cannot
// go on with an empty route.
Route BoardTest::FindRoute(const std::function<bool(const RouteRawData&)>& matches) {
    for (const auto& row : State().Routes().GetAllRouteRawData())
        if (matches(*row))
            return {row->RouteId, RouteTrackType::Track1};
    throw std::out_of_range("The board has no such route");
}

// Adds up two levels, the groups under the parent and the children in each, so groups of 3 and 4
// count as 7.
int BoardTest::TrainsOnBoard() {
    return Sum(Board().TrainsParent().Children(),
               [](const SceneObject& train) { return Count(train.Children()); });
}

// Knows the dimmer by its `brightness` property, and returns an empty object if no child has one.
SceneObject BoardTest::Dimmer() {
    for (const SceneObject& child : Board().RoutesParent().Children())
        if (child.HasProperty("brightness"))
            return child;
    return {};
}

void BoardTest::Click(Vector2 screenPoint) {
    VirtualInput::Mouse(VirtualInput::Stroke::Down, screenPoint);
    VirtualInput::Mouse(VirtualInput::Stroke::Up, screenPoint);
    VirtualInput::Deliver();
}

} // namespace Corvanta
