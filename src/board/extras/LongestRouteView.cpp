#include "board/extras/LongestRouteView.h"

#include "app/audio/SFXController.h"
#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/IBoardHud.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/TrainPlacingView.h"
#include "core/async/Wait.h"
#include "endgame/BonusCardImageProvider.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(LongestRouteView)

void LongestRouteView::Construct(BoardView& board, TrainPlacingView& trains, IBoardHud& hud,
                                 GameState& gameState, SFXController& sfx, BonusCardImageProvider& bonusCards,
                                 ScreenPositioningService& positioning, LocalPlayerManager& localPlayer) {
    m_BoardView = &board;
    m_TrainPlacingView = &trains;
    m_Hud = &hud;
    m_GameState = &gameState;
    m_SfxController = &sfx;
    m_BonusCardImageProvider = &bonusCards;
    m_ScreenPositioningService = &positioning;
    m_LocalPlayerManager = &localPlayer;
}

void LongestRouteView::ReadFields(const Fields& fields) {
    fields.Require("infoLabelTemplate", m_InfoLabelTemplate);
    fields.Read("trainPlacingInterval", m_TrainPlacingInterval);
    fields.Read("routeAnimationInterval", m_RouteAnimationInterval);
    fields.Read("ticketMoveDelay", m_TicketMoveDelay);
    fields.Read("ticketMoveDuration", m_TicketMoveDuration);
    fields.Read("hideDelay", m_HideDelay);
    fields.Read("networkHighlightInterval", m_NetworkHighlightInterval);
    fields.Read("nodeAppearDuration", m_NodeAppearDuration);
    fields.Read("nodeAppearCurve", m_NodeAppearCurve);
    fields.Read("nodePunchScale", m_NodePunchScale);
    fields.Read("nodePunchScaleDuration", m_NodePunchScaleDuration);
    fields.Read("nodePunchScaleDelay", m_NodePunchScaleDelay);
    fields.Read("nodePunchWaitTime", m_NodePunchWaitTime);
}

Task<> LongestRouteView::ShowLongestRoute(Seats players) {
    Open(LocKeys::InGame::TEXT_TOAST_LONGEST_ROUTE);
    const auto pathOf = [&](PlayerIdType seat) {
        return LongestRoutePath(*m_GameState, *m_BoardView, seat,
                                DestinationTicketUtilities::GetLongestRoute(*m_GameState, seat));
    };
    const auto paths = SortedBy(Transform(players, pathOf), &LongestRoutePath::Length);

    for (const int length : Distinct(Transform(paths, &LongestRoutePath::Length))) {
        std::vector<Task<>> group;
        for (const LongestRoutePath& path : paths)
            if (length > 0 && path.Length() == length)
                group.push_back(ShowPath(path, length == paths.back().Length()));
        co_await WhenAll(group);
        co_await WaitForSeconds(m_RouteAnimationInterval);
    }
    co_await Close({paths.begin(), paths.end()});
}

Task<> LongestRouteView::ShowPath(LongestRoutePath path, bool isWinner) {
    const SceneObject parent =
        m_TrainPlacingView->CreateRouteParent(fmt::format("longestRoute_{0}", int(path.PlayerId)));
    co_await PlaceTrains(path.PlayerId, parent, path.Locators);
    ShowLongestRouteLabel(path.FinalCityId, path.PlayerId, path.Length(), isWinner);
    if (isWinner)
        m_Hud->SetCelebrating(path.PlayerId, true);
}

Task<> LongestRouteView::ShowLargestNetwork(Seats players) {
    Open(LocKeys::InGame::TEXT_TOAST_EXPLORER_BONUS);
    const auto networkOf = [&](PlayerIdType seat) {
        return ExplorerNetwork(*m_GameState, *m_BoardView, seat,
                               DestinationTicketUtilities::GetLargestNetwork(*m_GameState, seat));
    };
    // A network without a single branch takes no part, not even in setting the size to beat.
    const auto networks =
        SortedBy(Filter(Transform(players, networkOf),
                        [](const ExplorerNetwork& network) { return !network.Locators.empty(); }),
                 &ExplorerNetwork::Size);

    for (const ExplorerNetwork& network : networks)
        co_await ShowNetwork(network, networks.back().Size);
    co_await WaitForSeconds(m_RouteAnimationInterval);
    m_BoardView->HideCityHighlights();
    co_await Close({networks.begin(), networks.end()});
}

Task<> LongestRouteView::ShowNetwork(ExplorerNetwork network, int largestSize) {
    const SceneObject parent =
        m_TrainPlacingView->CreateRouteParent(fmt::format("explorerNetwork_{0}", int(network.PlayerId)));
    co_await PlaceBranches(network.PlayerId, parent, network.Locators);
    co_await WaitForSeconds(m_RouteAnimationInterval);
    m_BoardView->HideCityHighlights();
    co_await HighlightCityNetwork(network, largestSize);
    co_await WaitForSeconds(m_NodePunchWaitTime);
    if (network.Size == largestSize)
        m_Hud->SetCelebrating(network.PlayerId, true);
}

Task<> LongestRouteView::PlaceBranches(PlayerIdType seat, SceneObject parent,
                                       const std::vector<LocatorBranch>& branches) {
    return WhenAll(
        Transform(branches, [&](const LocatorBranch& branch) { return PlaceBranch(seat, parent, branch); }));
}

Task<> LongestRouteView::PlaceBranch(PlayerIdType seat, SceneObject parent, LocatorBranch branch) {
    co_await PlaceTrains(seat, parent, branch.LocatorList);
    co_await PlaceBranches(seat, parent, branch.ConnectedBranches);
}

Task<> LongestRouteView::PlaceTrains(PlayerIdType seat, SceneObject parent,
                                     const std::vector<BoardPose>& locators) {
    const Sequence laying(parent.AsTarget());
    for (int i = 0; i < Count(locators); ++i)
        laying.AppendInterval(m_TrainPlacingInterval)
            .AppendCallback(WhileAlive(this, [=, this, locator = locators[i]] {
                if (const SceneObject token =
                        m_TrainPlacingView->CreateTrainTokenForPlayer(seat, i, true, parent))
                    BoardSpace::Place(token, locator);
            }));
    return laying.Done();
}

Task<> LongestRouteView::HighlightCityNetwork(const ExplorerNetwork& network, int largestSize) {
    const Sequence lighting(this), punch(this);
    const auto byDistance = SortedBy(network.CityDistanceFromStart, &std::pair<std::string, int>::second);
    for (int count = 1; const auto& [cityId, distance] : byDistance) {
        CityNodeView& city = m_BoardView->GetCityData(cityId);
        const SceneObject node = city.Object();
        const auto light = [=, this, &city, seat = network.PlayerId, start = network.StartCityId] {
            city.SetHighlightGlow(true);
            ShowLargestNetworkLabel(start, seat, count, count == largestSize);
        };
        lighting.Insert(float(distance) * m_NetworkHighlightInterval,
                        Tween(
                            node.AsTarget(), m_NodeAppearDuration,
                            [node](float t) { node.SetLocalScale(Vector2(t)); }, light)
                            .SetEase(m_NodeAppearCurve));
        punch.Join(Tweens::Scale(node, Vector2(1 + m_NodePunchScale), m_NodePunchScaleDuration / 2)
                       .SetLoops(2, LoopType::Yoyo));
        ++count;
    }
    return lighting.AppendInterval(m_NodePunchScaleDelay).Append(punch).Done();
}

void LongestRouteView::Open(const std::string& toast) {
    m_BoardView->HideCityHighlights();
    m_Hud->ShowToast(toast, IBoardHud::kUntilClosed);
    m_Hud->ShowEndGameHud(true, m_LocalPlayerManager->PlayerId);
    m_TrainPlacingView->ClearPlacedRoutes();
}

Task<> LongestRouteView::Close(std::vector<EndGameBonusPath> paths) {
    for (const EndGameBonusPath& path : paths)
        for (const Route& route : m_GameState->Player(path.PlayerId).ClaimedRoutes)
            if (!Contains(path.RoutesUsed, route))
                m_TrainPlacingView->PlaceTrainsInstant(m_BoardView->GetRouteView(route), path.PlayerId);
    co_await WaitForSeconds(m_TicketMoveDelay);

    const auto panelOf = [this](PlayerIdType seat) {
        return m_Hud->GetPlayerHudPanelPos(seat, m_LocalPlayerManager->IsLocalPlayer(seat));
    };
    for (const auto& [cityId, label] : m_InfoLabels)
        label->MoveTicketsToHud(panelOf, m_TicketMoveDuration);
    co_await WaitForSeconds(m_TicketMoveDuration + m_HideDelay);

    for (const EndGameBonusPath& path : paths)
        m_Hud->SetCelebrating(path.PlayerId, false);
    for (const auto& [cityId, label] : std::exchange(m_InfoLabels, {}))
        label->Object().Destroy();
    m_Hud->CloseToast();
}

void LongestRouteView::ShowLongestRouteLabel(const std::string& cityId, PlayerIdType seat, int count,
                                             bool isWinner) {
    const Sprite ticket =
        m_BonusCardImageProvider->GetLongestRouteTicketSprite(m_GameState->MapRow().ThemeId);
    TryAddLabel(cityId).AddLongestRouteInfo({seat, count, isWinner}, *m_GameState, ticket);
    if (isWinner)
        m_SfxController->Play("SFX_EndGameLongestRouteReveal", 1, false);
}

void LongestRouteView::ShowLargestNetworkLabel(const std::string& cityId, PlayerIdType seat, int count,
                                               bool isWinner) {
    const Sprite ticket = m_BonusCardImageProvider->GetExplorerTicketSprite(m_GameState->MapRow().ThemeId);
    TryAddLabel(cityId).AddLargestNetworkInfo({seat, count, isWinner}, *m_GameState, ticket);
    if (isWinner)
        m_SfxController->Play("SFX_EndGameExplorerBonus", 1, false);
}

LongestRouteLabel& LongestRouteView::TryAddLabel(const std::string& cityId) {
    LongestRouteLabel*& label = m_InfoLabels[cityId];
    if (!label)
        label = m_InfoLabelTemplate.Instantiate(Object()).GetComponent<LongestRouteLabel>();
    return *label;
}

void LongestRouteView::LateUpdate() {
    for (const auto& [cityId, label] : m_InfoLabels)
        label->UpdateLayout(
            m_ScreenPositioningService->WorldToUIPosition(m_BoardView->GetCityData(cityId).CityLocator()));
}

} // namespace Corvanta
