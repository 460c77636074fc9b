/*
 * Shows the map's pictures, marks cities and records which of them show souvenir piles. SetMap()
 * checks the map id, loads the pictures unless that is already done, then marks the Tormun cities
 * and gathers the tracks. Work on cities goes through Cities(), which fills a cache on first use,
 * and GetCityData(), which throws for an unknown id. Start() and SetMap() may come in either
 * order, because Start() looks at m_MapName before it touches the map layers.
 */
#include "board/BoardView.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/logging/LoggingManager.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(BoardView)

void BoardView::Construct(DataProvider& data, SettingsManager& settings, PlayerAssetManager& assets,
                          Camera& camera) {
    m_DataProvider = &data;
    m_SettingsManager = &settings;
    m_PlayerAssetManager = &assets;
    m_Camera = &camera;
}

void BoardView::ReadFields(const Fields& fields) {
    fields.Require("fullMapParent", m_FullMapParent);
    fields.Require("simplifiedMapParent", m_SimplifiedMapParent);
    fields.Require("vfxParent", m_VFXParent);
    fields.Require("simplifiedMapRenderParent", m_SimplifiedMapRenderParent);
    fields.Require("routesParent", m_RoutesParent);
    fields.Require("trainsParent", m_TrainsParent);
    fields.Require("cityNodesParent", m_CityNodesParent);
    fields.Require("stationsParent", m_StationsParent);
    fields.Require("pinsParent", m_PinsParent);
    fields.Read("mainAppSpecificElements", m_MainAppSpecificElements);
    fields.Read("companionAppSpecificElements", m_CompanionAppSpecificElements);
    fields.Read("pinsZoomedOutMaxScale", m_PinsZoomedOutMaxScale);
    fields.Read("pinOffsetWithSouvenir", m_PinOffsetWithSouvenir);
    fields.Read("pinRotationWithSouvenir", m_PinRotationWithSouvenir);
    fields.Read("souvenirOffsetWithPin", m_SouvenirOffsetWithPin);
}

void BoardView::Start() {
    Cities();
    // If SetMap() has already run, its choice of layer must stand; showing the render here would
    // hide pictures that are in place.
    if (m_MapName.empty())
        ShowSimplifiedMapRender();
    for (const SceneObject& element : m_MainAppSpecificElements)
        element.SetActive(!ScriptingDefineChecker::IsCompanionApp());
    for (const SceneObject& element : m_CompanionAppSpecificElements)
        element.SetActive(ScriptingDefineChecker::IsCompanionApp());
}

void BoardView::SetMap(const std::string& mapId) {
    if (mapId == m_MapName)
        return;
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(mapId);
    // Thrown before m_MapName changes, so a failed call leaves the former map's name and pictures
    // as they were.
    if (!map)
        throw std::out_of_range(fmt::format("There is no map \"{0}\"", mapId));

    m_MapName = mapId;
    if (!m_AreMapsLoaded) {
        // The render stands in until LoadMaps() has all the pictures and switches to one of them.
        ShowSimplifiedMapRender();
        if (ScriptingDefineChecker::IsCompanionApp())
            m_AreMapsLoaded = true;
        else
            LoadMaps(map->BaseMapId);
    }
    SetTormuns(map->TormunNodes);
    // Called for its side effect: the track views are gathered now, not at the first lookup.
    Routes();
}

void BoardView::LoadMaps(const std::string& baseMapId) {
    LoggingManager::Log(LogFlags::AssetManagement, "Loading maps for " + baseMapId);
    const std::pair<std::string, SceneObject> pictures[] = {
        {"_Map", m_FullMapParent}, {"_Simplified_Map", m_SimplifiedMapParent}, {"_VFX", m_VFXParent}};
    const int total = Count(pictures);
    int loaded = 0;
    // Reports 0 of 3 first, so a listener knows the total before any picture arrives.
    m_OnMapLoaded(loaded, total);
    for (const auto& [suffix, parent] : pictures) {
        if (!m_PlayerAssetManager->InstantiateAsset(baseMapId + suffix, parent))
            continue;
        // True only at the last success. If one of the three pictures is not created, the count
        // ends at 2 of 3, the flag stays false and the render remains on show.
        m_AreMapsLoaded = ++loaded == total;
        LoggingManager::Log(LogFlags::AssetManagement,
                            fmt::format("BoardView.LoadMapsAsync OnAssetLoaded {0}/{1}", loaded, total));
        m_OnMapLoaded(loaded, total);
    }
    // The effects lie just over the map, with its bounds, and are shown and hidden with it: rendered into the
    // map's own tiles, they cost no blending over it in every drawing.
    if (!m_FullMapParent.Children().empty() && !m_VFXParent.Children().empty()) {
        m_FullMapParent.Children().front().SetProperty("overlay", baseMapId + "_VFX");
        m_IsVFXInMap = true;
    }
    if (m_AreMapsLoaded)
        ToggleSimplifiedMap(m_SettingsManager->IsSimplifiedMap());
}

void BoardView::ToggleSimplifiedMap(bool isSimplified) {
    // A phone loads no pictures, and would be left with none.
    if (m_FullMapParent.Children().empty())
        return;
    m_FullMapParent.SetActive(!isSimplified);
    // Once the effects are drawn as the map's overlay, their own layer stays off, or they would be
    // drawn twice.
    m_VFXParent.SetActive(!isSimplified && !m_IsVFXInMap);
    m_SimplifiedMapParent.SetActive(isSimplified);
    m_SimplifiedMapRenderParent.SetActive(false);
}

void BoardView::ShowSimplifiedMapRender() {
    for (const SceneObject& parent : {m_FullMapParent, m_SimplifiedMapParent, m_VFXParent})
        parent.SetActive(false);
    m_SimplifiedMapRenderParent.SetActive(true);
}

// Checks every ticket and logs each missing end instead of stopping at the first.
void BoardView::ValidateCityNodes() {
    for (const auto& ticket : m_DataProvider->m_DestinationCardData->GetAllDestinationCardRawData()) {
        // For a ticket to countries, the countries take the place of the second city and are
        // looked up among the city ids too. One with countries X and Y and first city A checks X,
        // Y and A.
        Ids ends = ticket->ConnectsToCountries() ? ticket->Countries() : Ids{ticket->CityId2};
        ends.push_back(ticket->CityId1);
        for (const std::string& end : ends)
            if (!Cities().contains(end))
                Log::Mistake(fmt::format("The board lacks \"{0}\" of the ticket {1}", end, ticket->UniqueId));
    }
}

// Searches the scene until it has found at least one city, then returns the same map each time.
// Cities added after that are not picked up, and the stored pointers are valid only while the
// views exist.
const BoardView::CityViews& BoardView::Cities() {
    if (m_CityNodeViews.empty())
        for (CityNodeView* city : m_CityNodesParent.GetComponentsInChildren<CityNodeView>()) {
            // Inside the lambda, OnCityClicked is the board's own event, so one subscription to
            // the board covers clicks on all cities. The captured pointer means the board must
            // outlive these handlers.
            city->OnCityClicked = [this](const std::string& id, const PointerEvent& event) {
                OnCityClicked(id, event);
            };
            m_CityNodeViews[city->CityName()] = city;
        }
    return m_CityNodeViews;
}

BoardView::Ids BoardView::CityIds() {
    return Cities().Keys();
}

CityNodeView& BoardView::GetCityData(const std::string& cityId) {
    if (const auto* city = Cities().Find(cityId))
        return **city;
    throw std::out_of_range(fmt::format("The board has no city \"{0}\"", cityId));
}

std::pair<Vector3, Vector3> BoardView::MapBounds() {
    // Starting from inverted infinities lets the first city set both corners, without a special
    // case for it.
    Vector3 min(INFINITY), max(-INFINITY);
    for (const auto& [id, city] : Cities()) {
        min = glm::min(min, city->CityLocator());
        max = glm::max(max, city->CityLocator());
    }
    return {min, max};
}

// Maps x and z linearly onto the cities' rectangle and ignores height. With cities from x = 2 to x
// = 10, a point at x = 4 gives (4 - 2) / (10 - 2) = 0.25. The result is not clamped: x = 12 gives
// 1.25.
Vector2 BoardView::GetRelativePosition(Vector3 point) {
    const auto [min, max] = MapBounds();
    return {(point.x - min.x) / (max.x - min.x), (point.z - min.z) / (max.z - min.z)};
}

Vector2 BoardView::GetCityRelativePosition(const std::string& cityId) {
    return GetRelativePosition(GetCityData(cityId).CityLocator());
}

// Selecting adds one city to those already selected. Deselecting clears them all, and then the id
// is not looked up.
void BoardView::ShowCitySelected(const std::string& cityId, bool isSelected) {
    if (isSelected)
        GetCityData(cityId).SetSelected(true);
    else
        HideStationSelectors();
}

void BoardView::HideStationSelectors() {
    for (const auto& [id, city] : Cities())
        city->SetSelected(false);
}

// Clears the selection in both cases, so a city that becomes a destination does not keep its
// selector.
static void ShowAsDestination(CityNodeView& city, bool isDestination) {
    city.SetSelected(false);
    city.SetHighlightGlow(isDestination);
    city.SetIsDestination(isDestination);
}

void BoardView::HideCityHighlights() {
    for (const auto& [id, city] : Cities())
        ShowAsDestination(*city, false);
}

void BoardView::SetHighlightForNodes(const Ids& cityIds, bool isGlowing) {
    for (const std::string& id : cityIds)
        GetCityData(id).SetHighlightGlow(isGlowing);
}

// Completed tickets must be handled first. A city that ends both a completed and an open ticket is
// switched off by the first loop and on again by the second, so it still glows.
void BoardView::UpdateCityHighlights(const PlayerGameState& player) {
    for (const std::string& id : NodesOfTickets(player.CompletedDestinationCardIds))
        ShowAsDestination(GetCityData(id), false);
    for (const std::string& id : NodesOfTickets(player.GetIncompleteDestinationCardIds()))
        ShowAsDestination(GetCityData(id), true);
}

// Gives both ends of a city ticket, but only the first city of one that leads to countries.
// Unknown ticket ids are skipped, and a city shared by several tickets appears once for each.
BoardView::Ids BoardView::NodesOfTickets(const Ids& ticketIds) const {
    Ids nodes;
    for (const std::string& id : ticketIds)
        if (const auto* ticket = m_DataProvider->m_DestinationCardData->GetDestinationCardRawData(id)) {
            nodes.push_back(ticket->CityId1);
            if (!ticket->ConnectsToCountries())
                nodes.push_back(ticket->CityId2);
        }
    return nodes;
}

void BoardView::SetTormuns(const Ids& cityIds) {
    for (const std::string& id : cityIds)
        GetCityData(id).SetTormun(true);
}

// Changes only the cities named in the given piles; others keep their pile and visibility.
void BoardView::UpdateSouvenirPiles(const OrderedMap<std::string, SouvenirPile>& piles,
                                    bool shouldBeVisible) {
    for (const auto& [cityId, pile] : piles) {
        // The count is set even when the pile is to stay hidden, so it is right whenever the pile
        // is shown later.
        UpdateSouvenirPileCountOnNode(cityId, pile.SouvenirType, pile.PileSize);
        // A pile that was put back after a reload makes room for pins like any other.
        SetNodeSouvenirPileVisible(cityId, shouldBeVisible && pile.PileSize > 0);
    }
}

void BoardView::UpdateSouvenirPileCountOnNode(const std::string& cityId, SouvenirType type, int count) {
    GetCityData(cityId).SetSouvenirPile(type, count);
}

void BoardView::SetNodeSouvenirPileVisible(const std::string& cityId, bool isVisible) {
    // The city lookup comes first, so an unknown id throws before the list changes.
    GetCityData(cityId).SetSouvenirPileVisible(isVisible);
    if (isVisible)
        AppendIfAbsent(m_NodesWithVisibleSouvenirs, cityId);
    else
        RemoveFirst(m_NodesWithVisibleSouvenirs, cityId);
}

void BoardView::SetSouvenirOffsetForNode(const std::string& cityId, float offset) {
    GetCityData(cityId).SetSouvenirZOffset(offset);
}

} // namespace Corvanta
