/*
 * Keeps a map from route key to track view and puts the state of the routes onto those views:
 * selection, highlights, transparency and hiding. The map is filled from the board's child objects
 * once the route table is loaded, on first use through Routes() or again when the double grey
 * setting changes. Calls about a single route go through GetRouteView, which logs a route that it
 * cannot find and returns null, so they then do nothing. Claimed routes are dimmed at once or over
 * time, and under the rule against double routes the other track disappears with them.
 */
#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "board/ScreenPositioningService.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"
#include "hud/cards/TrainCardLocator.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

constexpr float kFadeTime = 0.5f;

/// Both tracks of a grey double route look alike, unless they cost different numbers of carriages.
bool IsSpareGreyTrack(const RouteRawData& row, const Route& route) {
    // A mountain row with extra costs of 2 and 3 keeps both grey tracks, since the player has a
    // real choice between them; with 2 and 2 the second is spare.
    const bool costsDiffer =
        row.TrackType == SpecialTrackType::MountainRoute && row.ExtraTrainCost1 != row.ExtraTrainCost2;
    return route.Track == RouteTrackType::Track2 && row.TrackColour2 == TrainColourType::Grey && !costsDiffer;
}

std::optional<Route> TwinOf(const Route& route, const RouteRawData& row) {
    if (!row.HasSecondTrack())
        return std::nullopt;
    const bool isFirst = route.Track == RouteTrackType::Track1;
    return Route{route.RouteId, isFirst ? RouteTrackType::Track2 : RouteTrackType::Track1};
}

/// The track that a claim of `route` closes, if any.
std::optional<Route> ClosedBy(const GameState& state, const Route& route) {
    // Without this rule both tracks can be claimed separately, so a claim closes nothing.
    if (!state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes))
        return std::nullopt;
    return TwinOf(route, state.RouteRow(route.RouteId));
}

} // namespace

// An empty map counts as not yet built, so calls made before the route table is loaded simply try
// again next time.
const BoardView::RouteViews& BoardView::Routes() {
    if (m_RouteViews.empty())
        InitialiseRouteViews();
    return m_RouteViews;
}

// The flag has to be set before the rebuild, as the pass over the views reads it to choose which
// tracks to fade.
void BoardView::SetNoDoubleGreyRoutes(bool isOn) {
    m_IsNoDoubleRoutes = isOn;
    InitialiseRouteViews();
}

void BoardView::InitialiseRouteViews() {
    // Cleared ahead of the check below, so that a call without a route table leaves the map empty
    // and Routes() knows to try again.
    m_RouteViews.clear();
    // The board is loaded before the game that says which tables to read.
    if (!m_DataProvider->m_RouteData)
        return;
    const auto views = m_RoutesParent.GetComponentsInChildren<RouteView>(true);
    Log::Info(fmt::format("InitialiseRouteViews: Found {0} RouteView components. m_IsNoDoubleRoutes=={1}",
                          views.size(), m_IsNoDoubleRoutes ? "True" : "False"));

    for (RouteView* view : views) {
        // A view whose name is no route gets a warning from RouteNamed and is left out: no cost,
        // no click handler and no entry in the map.
        const auto route = RouteNamed(view->Object().Name());
        if (!route)
            continue;
        const RouteRawData& row = m_DataProvider->m_RouteData->GetRouteRawData(route->RouteId);
        view->ShowCost(row, route->Track);
        // Clicks go through OnTapped rather than straight to the board's own callback, so that a
        // lit neighbour can take a tap that landed on an unlit track.
        view->OnRouteClicked = [this](const std::string& colliderId, const PointerEvent& event) {
            if (const auto clicked = RouteNamed(colliderId))
                OnTapped(*clicked, event);
        };
        // Indexed even if it is about to fade, so that GetRouteView still finds it. Two views with
        // the same key would leave only the later one here.
        m_RouteViews[BuildRouteKey(*route)] = view;
        if (m_IsNoDoubleRoutes && IsSpareGreyTrack(row, *route))
            FadeAway(*view);
    }
}

void BoardView::FadeAway(RouteView& view) {
    const SceneObject track = view.Object();
    // The object is switched off only when the fade ends; from then on ShownRoutes and the
    // nearest-track search pass over it.
    Tweens::Property(track, "trackAlpha", 0, kFadeTime).SetEase(Ease::Linear).OnComplete([track] {
        track.SetActive(false);
    });
}

std::optional<Route> BoardView::RouteNamed(const std::string& colliderId) const {
    if (Route route; RouteStateUtilities::ConvertColliderIdToRoute(*m_DataProvider, colliderId, route))
        return route;
    Log::Warning("WARNING - RouteView (" + colliderId + ") has invalid colliderId");
    return std::nullopt;
}

RouteView* BoardView::GetRouteView(const Route& route) {
    const RouteViews& views = Routes();
    std::string key = BuildRouteKey(route);
    if (views.contains(key))
        return views.at(key);

    // The colour completes the fallback key and is also reported in the error below. If the key of
    // a second track begins with "x|" and the colour is grey, the retry looks for route id
    // "x|grey" on the first track. An id that is not in the table, or a missing table, leaves the
    // colour uninitialised instead of reading a row that does not exist.
    const auto& routes = m_DataProvider->m_RouteData;
    const auto colour = routes && routes->IsRouteIdValid(route.RouteId) ? routes->GetRouteColour(route)
                                                                        : TrainColourType::Uninitialised;
    // The second track of a paired route is the first of its partner's row.
    if (const size_t bar = key.find('|'); bar != key.npos && route.Track == RouteTrackType::Track2)
        key = BuildRouteKey(
            {key.substr(0, bar + 1) + Strings::ToLower(ToString(colour)), RouteTrackType::Track1});
    if (views.contains(key))
        return views.at(key);
    Log::Error(fmt::format("Can't find route with key {0} on board: {1} {2}", key, route.RouteId, colour));
    return nullptr;
}

// Deselecting ignores `route` and clears each view, so a caller need not remember which one was
// selected. Selecting does not clear the others first.
void BoardView::ShowRouteSelected(const Route& route, bool isSelected) {
    if (!isSelected)
        for (const auto& [key, view] : Routes())
            view->SetSelected(false);
    else if (RouteView* view = GetRouteView(route))
        view->SetSelected(true);
}

void BoardView::ShowRouteHighlight(const Route& route, bool isShow) {
    if (RouteView* view = GetRouteView(route))
        view->SetHighlightedIndicator(isShow);
}

void BoardView::ResetSelectionHighlights() {
    for (const auto& [key, view] : Routes())
        view->SetHighlightedIndicator(false);
    HideStationSelectors();
}

// An empty list switches the highlight off everywhere. A list with routes only adds to what is
// lit, so moving the highlight takes an empty call first.
void BoardView::SetMandalaHighlight(const std::vector<Route>& routes) {
    if (routes.empty())
        for (const auto& [key, view] : Routes())
            view->SetMandalaHighlight(false);
    for (const Route& route : routes)
        if (RouteView* view = GetRouteView(route))
            view->SetMandalaHighlight(true);
}

void BoardView::HideRoute(const Route& route, bool isHidden) {
    if (RouteView* view = GetRouteView(route))
        view->Object().SetActive(!isHidden);
}

void BoardView::SetRouteAlpha(const Route& route, float alpha) {
    if (RouteView* view = GetRouteView(route))
        view->SetTrackAlpha(alpha);
}

// Only dims and hides: routes that are not claimed keep whatever look they had.
void BoardView::SetClaimedRoutes(const GameState& state) {
    for (const Route& route : state.GetAllClaimedRoutes()) {
        SetRouteAlpha(route, CLAIMED_ROUTE_ALPHA);
        if (const auto twin = ClosedBy(state, route))
            HideRoute(*twin, true);
    }
}

Task<bool> BoardView::FadeOutRoute(const GameState& state, const Route& route) {
    // Worked out before the tween starts, so that its callbacks hold copies of the routes and do
    // not reach for `state`, which may be gone by then.
    const auto twin = ClosedBy(state, route);
    const Promise<bool> faded;
    Tween(this, kFadeTime, [=, this](float t) {
        // The claimed track stops at its resting alpha while the twin goes on to nothing. Were
        // that alpha 0.3, then at t 0.8 the track would show 0.3 and the twin 0.2.
        SetRouteAlpha(route, std::max(1 - t, CLAIMED_ROUTE_ALPHA));
        if (twin)
            SetRouteAlpha(*twin, 1 - t);
    }).OnComplete([=, this] {
        // The twin is switched off before the task completes, so code that awaits the fade finds
        // the board in its final state.
        if (twin)
            HideRoute(*twin, true);
        faded.SetResult(true);
    });
    return faded.GetTask();
}

void BoardView::SetupTrainCardLocators(const ScreenPositioningService& positioning, SceneObject canvas) {
    // The flag is set only when a controller is in use, because the first test cuts the second
    // short. Later calls then return here and make no second set of locators.
    if (!ScriptingDefineChecker::IsVlwUseController() || std::exchange(m_TrainCardLocatorsSetupDone, true))
        return;
    for (const auto& [key, view] : Routes()) {
        // The result is used unchecked because a view enters the map only after its name was
        // resolved; renaming its object later would break this.
        const SceneObject locator = SceneObject::Create(RouteNamed(view->Object().Name())->RouteId, canvas);
        locator.AddComponent<TrainCardLocator>();
        locator.SetLocalPosition(positioning.GameToPointInUI(view->LocatorMidPoint(), canvas));
    }
}

} // namespace Corvanta
