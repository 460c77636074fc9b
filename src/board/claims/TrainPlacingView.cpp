/*
 * Lays a seat's trains on a claimed track and runs waves of swelling carriages along trains
 * already laid. PlaceTrains and PlaceTrainsInstant both go through CreateTrains, which enters the
 * track in m_PlacedRoutes; that map blocks a second laying and later gives the waves their
 * carriages. Endless waves are kept in m_ActiveHighlightSequences under the name of the view's
 * object, so that they can be stopped and their carriages put back to normal size. Construct must
 * run first, as the methods work through the pointers it sets.
 */
#include "board/claims/TrainPlacingView.h"

#include "app/audio/SFXController.h"
#include "app/logging/LoggingManager.h"
#include "app/settings/GameSpeedManager.h"
#include "board/BoardView.h"
#include "board/IBoardHud.h"
#include "board/claims/ClaimSounds.h"
#include "board/claims/TrainTokenView.h"
#include "core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainPlacingView)

void TrainPlacingView::Construct(IBoardHud& hud, BoardView& board, TrainTokenView& tokens, SFXController& sfx,
                                 GameState& gameState, GameSpeedManager& gameSpeed) {
    m_Hud = &hud;
    m_BoardView = &board;
    m_TrainTokenView = &tokens;
    m_SfxController = &sfx;
    m_GameState = &gameState;
    m_GameSpeedManager = &gameSpeed;
}

void TrainPlacingView::ReadFields(const Fields& fields) {
    fields.Require("trainCardViewTemplate", m_TrainCardViewTemplate);
    fields.Require("cardFanSpline", m_CardFanSpline);
    fields.Require("discardDeck", m_DiscardDeck);
    fields.Read("trainDropHeight", m_TrainDropHeight);
    fields.Read("highlight", m_Highlight);
    fields.Read("mandalaHighlight", m_MandalaHighlight);
    fields.Read("highlightAnimationType", m_HighlightAnimationType);
}

// CarriageDuration is not read here, so both wave styles keep its default of 0.3 s.
void TrainPlacingView::WaveStyle::ReadFields(const Fields& fields) {
    fields.Read("maxScale", MaxScale);
    fields.Read("delayBetweenCarriages", DelayBetweenCarriages);
    fields.Read("scaleCurve", ScaleCurve);
}

// The returned task covers the dropping trains; the sounds and the flash are started beside it and
// are not waited for. A route without a view, or one already laid, gives a completed task and
// leaves the counter alone.
Task<> TrainPlacingView::PlaceTrains(const Route& route, PlayerIdType seat, bool, int carriagesBefore) {
    LoggingManager::Log(LogFlags::TrainPlacement,
                        fmt::format("Placing trains for {0} on route {1}", seat, route.RouteId));
    RouteView* view = m_BoardView->GetRouteView(route);
    if (!view)
        return CompletedTask();
    if (m_PlacedRoutes.contains(view)) {
        Log::Warning(
            fmt::format("Skipped duplicate train placement anim for {0} on route {1}", seat, route.RouteId));
        return CompletedTask();
    }
    PlayPlacingSounds(route, Count(view->Locators()));
    view->PlayClaimAnimation(m_routePlacementFlashTime, m_routePlacementFlashLoops);

    // Trains laid at once, after a reload or in a reveal, keep their rim; those that drop here have none.
    const auto tokens = CreateTrains(*view, seat, false);
    // The lookup with at() relies on CreateTrains having just entered this view. The sequence is
    // tied to the route's parent object, not to this component, which is why the counter callback
    // below is wrapped in WhileAlive.
    const Sequence placing(m_PlacedRoutes.at(view).AsTarget());
    for (int i = 0; i < Count(tokens); ++i) {
        // With 45 carriages before the claim and three trains, the counter shows 44, 43 and 42. At
        // the default times the drops start at 0, 0.1 and 0.2 s and the last ends at 1.2 s.
        const auto count =
            WhileAlive(this, [=, this] { m_Hud->UpdateTrainCount(seat, carriagesBefore - i - 1); });
        placing.Insert(float(i) * m_TrainPlacementInterval, Drop(tokens[i]).OnComplete(count));
    }
    return placing.Done();
}

Sequence TrainPlacingView::Drop(SceneObject token) const {
    // Set while the sequence is being built, so a train that waits for its turn is hidden until
    // its own drop starts.
    token.SetLocalScale({0, 0});
    // Half of the placement time lifts the train and half lets it bounce down. The growth to full
    // size runs alongside the lift and, at the default 0.2 s of 0.5 s, is over well before the
    // top.
    return Sequence(token.AsTarget())
        .Append(Tweens::Property(token, "lift", m_TrainDropHeight, m_TrainPlacementTime / 2))
        .Join(Tweens::Scale(token, {1, 1}, m_TrainFadeInTime).SetEase(Ease::InExpo))
        .Append(Tweens::Property(token, "lift", 0, m_TrainPlacementTime / 2).SetEase(Ease::OutBounce));
}

void TrainPlacingView::PlayPlacingSounds(const Route& route, int trainCount) {
    // The sound name is captured by copy because the call runs after this method has returned.
    const auto playAfter = [this](float delay, std::string sound) {
        return Tween::DelayedCall(this, delay, [this, sound] { m_SfxController->Play(sound); });
    };
    const RouteRawData& row = m_GameState->RouteRow(route.RouteId);
    m_SfxController->Play("SFX_TrainTravel");
    if (const auto extra = ClaimSounds::GetExtraTrainTravelSfx(row.TrackType, trainCount))
        playAfter(extra->m_Delay, extra->m_SfxName);
    // This delay alone is switched to unscaled time; the one for the extra travel sound is not.
    playAfter(m_TrainPlacementSFXDelay, ClaimSounds::GetTrainPlacementSfx(row, route.Track))
        .SetUnscaledTime();
}

// A null view or a track that already has trains is skipped. These trains are outlined and appear
// without sound, flash or a change to the seat's counter.
void TrainPlacingView::PlaceTrainsInstant(RouteView* routeView, PlayerIdType seat) {
    if (routeView && !m_PlacedRoutes.contains(routeView))
        CreateTrains(*routeView, seat, true);
}

std::vector<SceneObject> TrainPlacingView::CreateTrains(RouteView& routeView, PlayerIdType seat,
                                                        bool isOutlined) {
    const SceneObject parent =
        m_PlacedRoutes.Add(&routeView, CreateRouteParent("trains_" + routeView.Object().Name()));
    // The index advances even when no token comes back, so a token's index stays that of its
    // locator. The returned children then hold just the tokens that were made.
    for (int index = 0; const BoardPose& locator : routeView.Locators())
        if (const SceneObject token = CreateTrainTokenForPlayer(seat, index++, isOutlined, parent))
            BoardSpace::Place(token, locator);
    routeView.Carry(parent);
    return parent.Children();
}

SceneObject TrainPlacingView::CreateRouteParent(const std::string& name) const {
    return SceneObject::Create(name, m_BoardView->TrainsParent());
}

SceneObject TrainPlacingView::CreateTrainTokenForPlayer(PlayerIdType seat, int index, bool isOutlined,
                                                        SceneObject parent) {
    const SceneObject token = m_TrainTokenView->GetTrainTokenForPlayer(seat, index, parent);
    // Tokens are remembered here rather than in CreateTrains, so those made for no track also
    // follow SetAllTrainOutlinesActive.
    if (token)
        m_SpawnedTrains.emplace_back(token).SetProperty("outlined", isOutlined);
    return token;
}

void TrainPlacingView::SetAllTrainOutlinesActive(bool isActive) {
    // ClearPlacedRoutes does not touch this list, so entries equal to an empty SceneObject are
    // dropped here before the property is set on the rest.
    std::erase(m_SpawnedTrains, SceneObject());
    for (const SceneObject& token : m_SpawnedTrains)
        token.SetProperty("outlined", isActive);
}

float TrainPlacingView::GetTotalTravelTime(int trainCount) const {
    return m_GameSpeedManager->GetPlacingTime(m_TrainPlacementTime * float(trainCount) +
                                              m_TrainPlacementInterval * float(trainCount - 1));
}

/// The trains that a reveal has laid go too, or the next reveal would lay its own on top of them.
void TrainPlacingView::ClearPlacedRoutes() {
    // Stopping a wave sets its carriages back to scale 1, so it has to happen while they still
    // exist.
    StopAllClaimedRouteHighlights();
    m_PlacedRoutes.clear();
    // Parents made through CreateRouteParent for trains of no track hang here too, and are
    // destroyed with the others.
    for (const SceneObject& parent : m_BoardView->TrainsParent().Children())
        parent.Destroy();
}

// A view with no entry in m_PlacedRoutes, null included, gives an empty list.
std::vector<SceneObject> TrainPlacingView::GetCarriagesInRouteView(const RouteView* routeView) const {
    const SceneObject* parent = m_PlacedRoutes.Find(routeView);
    return parent ? parent->Children() : std::vector<SceneObject>();
}

void TrainPlacingView::HighlightClaimedRoute(const Route& route) {
    const RouteView* view = m_BoardView->GetRouteView(route);
    if (!view)
        return;
    auto carriages = GetCarriagesInRouteView(view);
    if (m_HighlightAnimationType == HighlightAnimationType::FromTheBack)
        std::ranges::reverse(carriages);
    // On the first highlight the lookup creates an empty wave, and stopping that touches no
    // carriage. On a repeat the old wave is killed and its carriages are reset, so two waves never
    // pull at the same scale.
    Wave& wave = m_ActiveHighlightSequences[view->Object().Name()];
    StopClaimedRouteHighlightSequence(wave);
    wave = {AnimateTrains(carriages, m_Highlight).SetLoops(Tween::kForever), carriages};
}

// Builds one pass; the caller decides whether it loops. With three carriages and the default style
// they start at 0, 0.15 and 0.3 s, each taking 0.3 s to swell and 0.3 s to shrink. The last is
// done at 0.9 s, and the closing pause makes the pass 1.2 s long.
Sequence TrainPlacingView::AnimateTrains(const std::vector<SceneObject>& carriages,
                                         const WaveStyle& style) const {
    const Sequence pass(this);
    for (int i = 0; const SceneObject& carriage : carriages) {
        // The unclamped interpolation lets a curve that leaves the range 0 to 1 push the scale
        // past the peak or below 1.
        const auto swell = [carriage, peak = style.MaxScale](float t) {
            carriage.SetLocalScale(Vector2(LerpUnclamped(1.0f, peak, t)));
        };
        pass.Insert(float(i++) * style.DelayBetweenCarriages,
                    Tween(carriage.AsTarget(), style.CarriageDuration, swell)
                        .SetEase(style.ScaleCurve)
                        .SetLoops(2, LoopType::Yoyo));
    }
    return pass.AppendInterval(m_DelayBetweenHighlightLoops);
}

void TrainPlacingView::StopClaimedRouteHighlightSequence(const Wave& wave) {
    wave.Motion.Kill();
    for (const SceneObject& carriage : wave.Carriages)
        carriage.SetLocalScale({1, 1});
}

void TrainPlacingView::StopClaimedRouteHighlight(const std::string& routeViewName) {
    if (const Wave* wave = m_ActiveHighlightSequences.Find(routeViewName))
        StopClaimedRouteHighlightSequence(*wave);
    else
        Log::Info("StopClaimedRouteHighlight No route highlight for route " + routeViewName +
                  " to be stopped.");
    m_ActiveHighlightSequences.erase(routeViewName);
}

void TrainPlacingView::StopAllClaimedRouteHighlights() {
    // The map is emptied before the loop, which then works on the old contents.
    for (const auto& [name, wave] : std::exchange(m_ActiveHighlightSequences, {}))
        StopClaimedRouteHighlightSequence(wave);
}

// Lines up the carriages of the whole loop in walking order and sends a single wave along them.
// The wave is not entered in m_ActiveHighlightSequences, so the stop methods do not reach it.
void TrainPlacingView::HighlightMandalaRoutes(const std::optional<Route>& start,
                                              const std::vector<Route>& routes, Action onComplete) {
    // Routes without a view come back as null and are filtered out. If none is left, onComplete
    // runs at once so that the caller is not kept waiting.
    const auto views =
        Filter(Transform(routes, [&](const Route& route) { return m_BoardView->GetRouteView(route); }),
               std::identity());
    if (views.empty())
        return Invoke(onComplete);
    const int first = start ? std::max(IndexOf(Transform(routes, &Route::RouteId), start->RouteId), 0) : 0;
    // The step wraps around: with four views and first at 2, the visits go 2, 3, 0, 1. With a
    // single view, step 1 is that same view.
    const auto viewAt = [&](int step) { return views[(first + step) % views.size()]; };
    const auto nearestFirst = [&](int step, Vector2 from) {
        return SortedBy(GetCarriagesInRouteView(viewAt(step)), [&](const SceneObject& carriage) {
            return glm::distance(carriage.LocalPosition(), from);
        });
    };

    // The wave sets out from the end that is further from the next route, and enters each at its nearer end.
    Vector2 reached = BoardSpace::ToLayer(viewAt(1)->LocatorMidPoint());
    // Carriages at x = 0, 1 and 2 with the next track's middle at x = 5 sort as 2, 1, 0, so the
    // start becomes 0. The loop below then sorts them again from there and walks 0, 1, 2 towards
    // the next track.
    if (const auto carriages = nearestFirst(0, reached); !carriages.empty())
        reached = carriages.back().LocalPosition();
    std::vector<SceneObject> walk;
    for (int step = 0; step < Count(views); ++step) {
        Append(walk, nearestFirst(step, reached));
        // The next track is sorted from the last carriage walked. A track without carriages adds
        // nothing and leaves that point where it was.
        if (!walk.empty())
            reached = walk.back().LocalPosition();
    }
    AnimateTrains(walk, m_MandalaHighlight).OnComplete(std::move(onComplete));
}

} // namespace Corvanta
