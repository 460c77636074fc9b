#pragma once

#include "board/CityNodeView.h"
#include "board/RouteView.h"
#include "core/data/OrderedMap.h"
#include "rules/Route.h"

#include <map>

namespace Corvanta {

class DataProvider;
class GameState;
class PlayerAssetManager;
class ScreenPositioningService;
class SettingsManager;
struct PlayerGameState;
struct SouvenirPile;

/// The board: it finds cities and tracks, by id or under the pointer, reports clicks on them, and changes
/// their looks. It follows no game by itself; the view states tell it what to show.
///
/// A tap means the track that the player aimed at: the one under it if that is lit or nothing is, else the
/// lit track nearest to it, so that a tap a few pixels off a track, or on the twin of a lit one, still
/// counts. A tap that is near no track is reported as one on nothing.
class BoardView : public Component {
public:
    using Ids = std::vector<std::string>;
    static constexpr float CLAIMED_ROUTE_ALPHA = 0.4f;
    static constexpr float MAX_MIN_ROUTE_DISTANCE_FROM_CURSOR = 0.25f;

    Event<const Route&, const PointerEvent&> OnRouteClicked;
    Event<const std::string&, const PointerEvent&> OnCityClicked;
    /// A tap on the board that is on no city and near no track.
    Event<const PointerEvent&> OnNothingClicked;
    /// How many of the map's pictures are in place, and of how many.
    Event<int, int> m_OnMapLoaded;

    void Construct(DataProvider& data, SettingsManager& settings, PlayerAssetManager& assets, Camera& camera);

    // The map. Its pictures are loaded once; a later map changes only the Tormun cities.
    void SetMap(const std::string& mapId);
    bool AreMapsLoaded() const { return m_AreMapsLoaded; }
    void ToggleSimplifiedMap(bool isSimplified);
    void ShowSimplifiedMapRender();
    /// Records a mistake for each end of a ticket that the board lacks.
    void ValidateCityNodes();
    /// In the controller edition, once: a place for a card over each track.
    void SetupTrainCardLocators(const ScreenPositioningService& positioning, SceneObject canvas);

    // Cities. An unknown id throws.
    Ids CityIds();
    CityNodeView& GetCityData(const std::string& cityId);
    /// From 0 to 1 across the rectangle that the cities span.
    Vector2 GetCityRelativePosition(const std::string& cityId);
    Vector2 GetRelativePosition(Vector3 point);
    std::pair<Vector3, Vector3> MapBounds();
    float MapWidth() { return MapBounds().second.x - MapBounds().first.x; }

    void ShowCitySelected(const std::string& cityId, bool isSelected);
    void HideStationSelectors();
    void HideCityHighlights();
    void SetHighlightForNodes(const Ids& cityIds, bool isGlowing);
    /// The ends of the player's open tickets glow; those of completed ones no longer do.
    void UpdateCityHighlights(const PlayerGameState& player);
    void SetTormuns(const Ids& cityIds);

    // Tracks. One that is not on the board is logged, gives null, and is otherwise ignored.
    RouteView* GetRouteView(const Route& route);
    /// Selecting leaves the others as they are; deselecting clears them all.
    void ShowRouteSelected(const Route& route, bool isSelected);
    void ShowRouteHighlight(const Route& route, bool isShow);
    void ResetSelectionHighlights();
    /// An empty list clears them all.
    void SetMandalaHighlight(const std::vector<Route>& routes);

    // Claimed tracks turn pale. Where only one track of two may be claimed, the other goes.
    void SetNoDoubleGreyRoutes(bool isOn);
    void SetClaimedRoutes(const GameState& state);
    Task<bool> FadeOutRoute(const GameState& state, const Route& route);
    void HideRoute(const Route& route, bool isHidden);
    void SetRouteAlpha(const Route& route, float alpha);

    // What lies at a screen point, whatever covers it.
    /// The candidate that is hit, or else the nearest that is near enough.
    bool GetRouteUnderCursor(Vector2 screenPoint, const std::vector<Route>& candidates, Route& route);
    bool GetCityUnderCursor(Vector2 screenPoint, std::string& cityId) const;
    /// Those whose highlight is on.
    std::vector<Route> LitRoutes() const;
    /// Those drawn on the board now.
    std::vector<Route> ShownRoutes() const;
    /// The ground's taps: those between and beside the tracks' colliders (`BoardGround`).
    void OnGroundClicked(const PointerEvent& event);
    /// Draws the lines that the search measures to.
    void RouteSelectionDebug(bool isOn) { m_DebugEnabled = isOn; }

    // Souvenir piles.
    void UpdateSouvenirPiles(const OrderedMap<std::string, SouvenirPile>& piles, bool shouldBeVisible);
    void UpdateSouvenirPileCountOnNode(const std::string& cityId, SouvenirType type, int count);
    void SetNodeSouvenirPileVisible(const std::string& cityId, bool isVisible);
    void SetSouvenirOffsetForNode(const std::string& cityId, float offset);
    const Ids& NodesWithVisibleSouvenirs() const { return m_NodesWithVisibleSouvenirs; }

    // How pins and piles share a city.
    float PinsZoomedOutMaxScale() const { return m_PinsZoomedOutMaxScale; }
    float PinOffsetWithSouvenir() const { return m_PinOffsetWithSouvenir; }
    float PinRotationWithSouvenir() const { return m_PinRotationWithSouvenir; }
    float SouvenirOffsetWithPin() const { return m_SouvenirOffsetWithPin; }

    // The layers, from the bottom up; see `BoardSpace`.
    SceneObject RoutesParent() const { return m_RoutesParent; }
    SceneObject TrainsParent() const { return m_TrainsParent; }
    SceneObject CityNodesParent() const { return m_CityNodesParent; }
    SceneObject StationsParent() const { return m_StationsParent; }
    SceneObject PinsParent() const { return m_PinsParent; }

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    using CityViews = OrderedMap<std::string, CityNodeView*>;
    using RouteViews = std::map<std::string, RouteView*>;

    void LoadMaps(const std::string& baseMapId);
    const CityViews& Cities();
    Ids NodesOfTickets(const Ids& ticketIds) const;

    static std::string BuildRouteKey(const Route& route) { return route.RouteId + ToString(route.Track); }
    const RouteViews& Routes();
    void InitialiseRouteViews();
    std::optional<Route> RouteNamed(const std::string& colliderId) const;
    void OnTapped(std::optional<Route> hit, const PointerEvent& event);
    void FadeAway(RouteView& view);
    float DistanceToTrack(Vector3 point, const RouteView& view, float best) const;
    void DrawDebugLine(Vector3 from, Vector3 to, bool isBest) const;

    DataProvider* m_DataProvider = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    Camera* m_Camera = nullptr;

    SceneObject m_FullMapParent, m_SimplifiedMapParent, m_VFXParent, m_SimplifiedMapRenderParent;
    bool m_IsVFXInMap = false; ///< The effects are drawn as the full map's overlay.
    SceneObject m_RoutesParent, m_TrainsParent, m_CityNodesParent, m_StationsParent, m_PinsParent;
    std::vector<SceneObject> m_MainAppSpecificElements, m_CompanionAppSpecificElements;
    float m_PinsZoomedOutMaxScale = 1, m_PinOffsetWithSouvenir = 0.5f, m_PinRotationWithSouvenir = 10;
    float m_SouvenirOffsetWithPin = -0.5f;

    CityViews m_CityNodeViews;
    RouteViews m_RouteViews;
    Ids m_NodesWithVisibleSouvenirs;
    std::string m_MapName;
    bool m_AreMapsLoaded = false, m_IsNoDoubleRoutes = false;
    bool m_TrainCardLocatorsSetupDone = false, m_DebugEnabled = false;
};

} // namespace Corvanta
