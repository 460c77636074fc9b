/*
 * Shows souvenir icons over a route's cities and runs the choice between its two ends.
 * TryShow2DSouvenirForNode makes or reuses one icon per city and enters it in m_NodesInHoverState;
 * PutBack and ClearNodeSouvenirIcons later shrink those icons and refresh the board's own piles.
 * SetupSouvenirButtons needs icons at both ends already, and OnChoiceMade ends the choice that it
 * set up. While m_UpdatePositions is set, LateUpdate keeps the icons over their cities.
 */
#include "board/extras/SouvenirView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScreenPositioningService.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "rules/state/GameState.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

CORVANTA_COMPONENT(SouvenirView)

void SouvenirView::Construct(GameState& gameState, BoardView& board, ScreenPositioningService& positioning,
                             IBoardHud& hud, GameSpeedManager& gameSpeed, SFXController& sfx,
                             PositionBoardCamera& camera, ICorvantaInput& input) {
    m_GameState = &gameState;
    m_BoardView = &board;
    m_ScreenPositioningService = &positioning;
    m_Hud = &hud;
    m_GameSpeedManager = &gameSpeed;
    m_SfxController = &sfx;
    m_PositionBoardCamera = &camera;
    m_Input = &input;
}

void SouvenirView::ReadFields(const Fields& fields) {
    fields.Require("souvenirIconTemplate", m_SouvenirIconTemplate);
    fields.Read("initialSpacing", m_InitialSpacing);
    fields.Read("initialVerticalOffset", m_InitialVerticalOffset);
    fields.Read("initialMiddleTargetScale", m_InitialMiddleTargetScale);
    fields.Read("initialMoveToMiddleDuration", m_InitialMoveToMiddleDuration);
    fields.Read("initialIdleTime", m_InitialIdleTime);
    fields.Read("initialMoveToMiddleCurve", m_InitialMoveToMiddleCurve);
    fields.Read("initialMoveToNodeCurve", m_InitialMoveToNodeCurve);
    fields.Read("opponent2dIconScale", m_Opponent2dIconScale);
    fields.Read("opponent2dAnimSec", m_Opponent2dAnimSec);
    fields.Read("opponent2dIdleSec", m_Opponent2dIdleSec);
    fields.Read("opponentPlacing3DSequenceSec", m_OpponentPlacing3DSequenceSec);
    fields.Read("opponentPanelInitialMovementCurve", m_OpponentPanelInitialMovementCurve);
    fields.Read("opponentPanelInitialScaleCurve", m_OpponentPanelInitialScaleCurve);
    fields.Read("opponentPanelPlacingCurve", m_OpponentPanelPlacingCurve);
    fields.Read("moveToMiddleDuration", m_MoveToMiddleDuration);
    fields.Read("toMiddleMovementEase", m_ToMiddleMovementEase);
    fields.Read("toMiddleScalingEase", m_ToMiddleScalingEase);
    fields.Read("targetScale", m_TargetScale);
    fields.Read("idleTime", m_IdleTime);
    fields.Read("moveToPanelDuration", m_MoveToPanelDuration);
    fields.Read("toPanelMovementEase", m_ToPanelMovementEase);
    fields.Read("toPanelScalingEase", m_ToPanelScalingEase);
    fields.Read("zoomThresholdForScaleUpAnimation", m_zoomThresholdForScaleUpAnimation);
    fields.Read("zoomedOut2DHoverScale", m_ZoomedOut2DHoverScale);
    fields.Read("zoomedIn2dHoverScale", m_ZoomedIn2dHoverScale);
    fields.Read("hoverScaleCurve", m_HoverScaleCurve);
    fields.Read("hoverScaleDuration", m_HoverScaleDuration);
    fields.Read("hoverOutScaleCurve", m_HoverOutScaleCurve);
    fields.Read("hoverOutScaleDuration", m_HoverOutScaleDuration);
}

void SouvenirView::ShowSouvenirsForRoute(const PlayerGameState& player, const std::string& routeId) {
    const RouteRawData& route = m_GameState->RouteRow(routeId);
    for (const std::string& city : {route.CityId1, route.CityId2})
        if (m_GameState->CanClaimSouvenirFromPile(player, city))
            TryShow2DSouvenirForNode(city, true);
    // Icons left from an earlier route go back, while one over an end that both routes share stays
    // up.
    for (SouvenirIcon* icon : m_NodesInHoverState)
        if (icon->NodeName != route.CityId1 && icon->NodeName != route.CityId2)
            PutBack(*icon);
}

bool SouvenirView::TryShow2DSouvenirForNode(const std::string& cityId, bool followsCity) {
    const SouvenirPile* pile = m_GameState->SouvenirPiles.Find(cityId);
    if (!pile)
        return false;
    // A reference into the map, so the icon created below is stored under its city and reused at
    // the next call.
    SouvenirIcon*& icon = m_Souvenirs[cityId];
    if (!icon) {
        icon = &SouvenirIcon::Create(m_SouvenirIconTemplate, Object(), pile->SouvenirType, cityId);
        icon->Object().SetName(fmt::format("{0} 2D icon", pile->SouvenirType));
    }
    // A reused icon can still carry the handler and highlight of an earlier choice.
    icon->SetButton({});
    icon->ShowHighlight(false);
    Grow(*icon);
    PlaceOverCity(*icon);
    AppendIfAbsent(m_NodesInHoverState, icon);
    // One flag serves all icons, so the latest call decides. The claim animation passes false, or
    // LateUpdate would drag its icon back to the city in mid-flight.
    m_UpdatePositions = followsCity;
    return true;
}

void SouvenirView::Grow(SouvenirIcon& icon) {
    const SceneObject object = icon.Object();
    const float zoom = m_PositionBoardCamera->NormalizedZoomLevel();
    // Zoom 0 gives m_ZoomedIn2dHoverScale and 1 gives m_ZoomedOut2DHoverScale: with the defaults 1
    // and 1.2, a zoom of 0.5 gives 1.1.
    const Vector2 scale(Lerp(m_ZoomedIn2dHoverScale, m_ZoomedOut2DHoverScale, zoom));
    // A Shrink still running would switch the object off when it ends, so it is killed before the
    // object is switched on.
    Tween::KillAll(object.AsTarget());
    object.SetActive(true);

    // At or below the threshold the icon appears at once. So does one already at its full size,
    // which would otherwise collapse to zero and grow again.
    if (zoom <= m_zoomThresholdForScaleUpAnimation || Approximately(object.LocalScale().x, scale.x)) {
        icon.IsVisible = true;
        icon.SetCanvasGroupTransparency(1);
        return object.SetLocalScale(scale);
    }
    object.SetLocalScale({0, 0});
    icon.FadeIn(m_HoverScaleDuration);
    // The board's pile is refreshed only once the icon has reached its full size.
    Tweens::Scale(object, scale, m_HoverScaleDuration).SetEase(m_HoverScaleCurve).OnComplete([this, &icon] {
        ShowPile(icon.NodeName);
    });
}

void SouvenirView::Shrink(SouvenirIcon& icon) const {
    const SceneObject object = icon.Object();
    Tween::KillAll(object.AsTarget());
    // The handler goes before the fade starts, so an icon on its way out can no longer be chosen.
    icon.SetButton({});
    icon.FadeOut(m_HoverOutScaleDuration);
    // Switching the object off waits for the end of the scaling, or the animation would not be
    // seen.
    Tweens::Scale(object, {0, 0}, m_HoverOutScaleDuration).SetEase(m_HoverOutScaleCurve).OnComplete([object] {
        object.SetActive(false);
    });
}

void SouvenirView::PutBack(SouvenirIcon& icon) const {
    ShowPile(icon.NodeName);
    // The pile is refreshed in any case, but an icon already hidden is not shrunk a second time.
    if (icon.IsVisible)
        Shrink(icon);
}

/// As the game has it now; an empty pile goes.
void SouvenirView::ShowPile(const std::string& cityId) const {
    const SouvenirPile* pile = m_GameState->SouvenirPiles.Find(cityId);
    if (pile)
        m_BoardView->UpdateSouvenirPileCountOnNode(cityId, pile->SouvenirType, pile->PileSize);
    m_BoardView->SetNodeSouvenirPileVisible(cityId, !pile || pile->PileSize > 0);
}

void SouvenirView::ClearNodeSouvenirIcons() {
    // The list is emptied before the loop, so a second call finds nothing to put back.
    for (SouvenirIcon* icon : std::exchange(m_NodesInHoverState, {}))
        PutBack(*icon);
}

void SouvenirView::PlaceOverCity(const SouvenirIcon& icon) const {
    icon.Object().SetWorldPosition(
        m_ScreenPositioningService->WorldToUIPosition(m_BoardView->GetCityData(icon.NodeName).CityLocator()));
}

void SouvenirView::LateUpdate() {
    if (m_UpdatePositions)
        for (const auto& [cityId, icon] : m_Souvenirs)
            PlaceOverCity(*icon);
}

void SouvenirView::HighlightSouvenirsForRoute(const RouteRawData& route) {
    HideHighlights();
    TryHighlightIcon(route.CityId1);
    TryHighlightIcon(route.CityId2);
}

void SouvenirView::TryHighlightIcon(const std::string& cityId) {
    if (SouvenirIcon** icon = m_Souvenirs.Find(cityId))
        (*icon)->ShowHighlight(true);
}

void SouvenirView::HideHighlights() {
    for (const auto& [cityId, icon] : m_Souvenirs)
        icon->ShowHighlight(false);
}

void SouvenirView::SetupSouvenirButtons(const RouteRawData& route,
                                        std::function<void(std::string)> onChosen) {
    HighlightSouvenirsForRoute(route);
    SouvenirIcon *first = m_Souvenirs.at(route.CityId1), *second = m_Souvenirs.at(route.CityId2);
    m_CurrentSouvenirChoices = {first, second};
    // Each handler holds its own copy of onChosen, since it runs after this method has returned.
    for (SouvenirIcon* icon : m_CurrentSouvenirChoices)
        icon->SetButton([icon, onChosen] {
            icon->SetConsoleTooltipVisible(false);
            Invoke(onChosen, icon->NodeName);
        });
    // With a controller the two buttons are linked both ways and the first is selected, for which
    // m_CurrentSouvenirChoices must already be filled.
    if (ScriptingDefineChecker::IsVlwUseController()) {
        LinkChoices(*first, *second);
        LinkChoices(*second, *first);
        RestoreSouvenirChoiceHighlighting();
    }
}

void SouvenirView::LinkChoices(SouvenirIcon& from, SouvenirIcon& to) {
    const Vector2 way = to.Object().WorldPosition() - from.Object().WorldPosition();
    // Fresh links drop any earlier ones. If `to` lies at (3, -2) from `from`, it is reached by
    // Down and by Right, and the reverse call gives Up and Left. A difference of zero counts as
    // Down or Left.
    Navigation& links = from.GetButton().Links = {.Mode = Navigation::ModeType::Explicit};
    (way.y > 0 ? links.Up : links.Down) = &to.GetButton();
    (way.x > 0 ? links.Right : links.Left) = &to.GetButton();
}

void SouvenirView::OnChoiceMade(const std::string& cityId) {
    if (cityId.empty())
        return;
    // The chosen icon stays up without its handler, where ShowSouvenirClaimAnimation can take it
    // over; the other one shrinks away.
    for (SouvenirIcon* icon : m_CurrentSouvenirChoices)
        if (icon->NodeName == cityId)
            icon->SetButton({});
        else
            Shrink(*icon);
}

void SouvenirView::RestoreSouvenirChoiceHighlighting() {
    if (!m_CurrentSouvenirChoices.empty())
        m_Input->SelectSceneObject(m_CurrentSouvenirChoices.front()->GetButton().Object());
}

} // namespace Corvanta
