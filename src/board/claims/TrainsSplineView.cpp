#include "board/claims/TrainsSplineView.h"

#include "board/BoardView.h"
#include "board/FlightToBoard.h"
#include "board/IBoardHud.h"
#include "board/RouteView.h"
#include "board/claims/TrainTokenView.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainsSplineView)

void TrainsSplineView::Construct(IBoardHud& hud, BoardView& board, ScreenPositioningService& positioning,
                                 TrainTokenView& tokens) {
    m_Hud = &hud;
    m_BoardView = &board;
    m_ScreenPositioningService = &positioning;
    m_TrainTokenView = &tokens;
}

void TrainsSplineView::ReadFields(const Fields& fields) {
    fields.Read("runDuration", m_RunDuration);
    fields.Read("landingDuration", m_LandingDuration);
    fields.Read("tokenScale", m_TokenScale);
}

Task<> TrainsSplineView::PlaceTrains(const Route& route, PlayerIdType seat, bool isLocal,
                                     int carriagesBefore) {
    RouteView* view = m_BoardView->GetRouteView(route);
    const std::string parentName = "trains_" + (view ? view->Object().Name() : std::string());
    if (!view || m_BoardView->TrainsParent().Find(parentName))
        return CompletedTask();
    const SceneObject parent = SceneObject::Create(parentName, m_BoardView->TrainsParent());
    const Spline path = m_Hud->GetPlayerTrainSpline(seat, isLocal);
    // Tokens keep their spacing whatever the length of the path.
    const float spacingDelay = path.Length() > 0 ? m_RunDuration * kTokenSpacing / path.Length() : 0;

    const Sequence placing(parent.AsTarget());
    for (int index = 0; const BoardPose& locator : view->Locators()) {
        const SceneObject token = m_TrainTokenView->GetTrainTokenForPlayer(seat, index, Object());
        if (!token) {
            ++index;
            continue;
        }
        const float delay = spacingDelay * float(index);
        const int carriagesAfter = carriagesBefore - ++index;
        const auto count = WhileAlive(this, [=, this] { m_Hud->UpdateTrainCount(seat, carriagesAfter); });
        const auto settle = [=] {
            token.SetParent(parent, false);
            token.SetLocalScale({1, 1});
            BoardSpace::Place(token, locator);
        };
        placing.Insert(0, RunAlong(token, path, delay)
                              .InsertCallback(delay + m_RunDuration * kCountedAtFraction, count)
                              .Append(FlyToBoard(token, locator.Position, m_TokenScale,
                                                 *m_ScreenPositioningService, m_LandingDuration))
                              .OnComplete(settle));
    }
    return placing.Done();
}

Sequence TrainsSplineView::RunAlong(SceneObject token, const Spline& path, float delay) const {
    const float scale = m_TokenScale * m_ScreenPositioningService->BoardScale();
    token.SetLocalScale({0, 0});
    token.SetWorldPosition(Vector2(path.PositionAt(0)));
    const auto run = [=](float t) {
        token.SetWorldPosition(Vector2(path.PositionAt(t)));
        const Vector3 heading = path.DirectionAt(t);
        token.SetLocalRotation(glm::degrees(std::atan2(heading.y, heading.x)));
    };
    return Sequence(token.AsTarget())
        .AppendInterval(delay)
        .AppendCallback([=] { token.SetLocalScale(Vector2(scale)); })
        .Append(Tween(token.AsTarget(), m_RunDuration, run).SetEase(Ease::InOutSine));
}

} // namespace Corvanta
