#include "hud/ClaimRoutePreview.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"
#include "engine/system/Screen.h"
#include "rules/state/GameState.h"
#include "session/GameManager.h"

#include <limits>
#include <tuple>

namespace Corvanta {

namespace {

/// Bigger where it is read from the sofa, or on a phone. It grows about its middle, in its place beside the
/// face-up cards: moved further right, a long claim's points ran off the edge of a phone.
constexpr float kLargePanelScale = 1.28f;
/// In the UI's units, the steps by which the points move from their place: along the hand's top, and up or
/// down.
constexpr float kStepLeft = 120, kStepUp = 72;
constexpr int kStepsLeft = 8, kStepsUp = 4, kStepsDown = 2;

} // namespace

void ClaimRoutePreview::Construct(DataProvider& dataProvider, GameState& gameState,
                                  GameManager& gameManager) {
    m_DataProvider = &dataProvider;
    m_GameState = &gameState;
    m_GameManager = &gameManager;
    TakeBindings();
    if (ScriptingDefineChecker::IsVlwUseController() || gameManager.IsCompanionAppPlayer()) {
        m_PointsPanel.SetLocalScale(Vector2(kLargePanelScale));
    }
}

void ClaimRoutePreview::TakeBindings() {
    if (m_BindingManager)
        return;
    m_BindingManager = &UI();
    m_PointsPanel = m_BindingManager->GetObject("PointsPanel");
    m_MountainRoutePointsPanel = m_BindingManager->GetObject("MountainRoutePointsPanel");
    m_PointsColumn = m_BindingManager->GetObject("PointsColumn");
}

Colour ClaimRoutePreview::TintOf(PlayerIdType seat) const {
    const LobbyUserData* user =
        m_GameState->LobbyData ? m_GameState->LobbyData->GetPlayerData(seat) : nullptr;
    const PlayerColourRawData* row =
        user ? m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(user->ColourId) : nullptr;
    return row ? row->TokenTintColour : Colour(1, 1, 1, 1);
}

void ClaimRoutePreview::ShowPreview(PlayerIdType seat, int carriagesAmount) {
    m_BindingManager->SetTextField("PointsText",
                                   fmt::format("+{0}", m_GameState->Rules().GetRouteScore(carriagesAmount)));
    const bool isNew = !m_PointsPanel.IsActive() || m_PlacedFor != carriagesAmount;
    m_PointsPanel.SetActive(true);
    m_MountainRoutePointsPanel.SetActive(false);
    const Colour tint = TintOf(seat);
    for (int i = 0; i < kCarriageImages; ++i) {
        m_BindingManager->ShowSceneObject(CarriageId(i), i < carriagesAmount);
        m_BindingManager->SetImageColourField(CarriageId(i), tint);
    }
    for (int i = 0; i < kDiscardImages; ++i)
        m_BindingManager->ShowSceneObject(DiscardSlotId(i), false);
    if (isNew) {
        m_PlacedFor = carriagesAmount;
        MoveClear();
    }
}

// Nearest first, each place is tried where it is laid out; the first that covers nothing and stays on the
// screen is taken, else the one that covers least.
void ClaimRoutePreview::MoveClear() {
    if (!m_PointsColumn)
        return;
    const Vector2 home = m_PointsColumn.LocalPosition() - m_PointsOffset;
    m_PointsOffset = {};
    m_PointsColumn.SetLocalPosition(home);
    if (!m_ThingsToKeepClearOf)
        return;
    const std::vector<Rect> things = m_ThingsToKeepClearOf();
    const Rect screen{{}, Vector2(Screen::Width(), Screen::Height())};
    std::vector<Vector2> places;
    for (int up = -kStepsDown; up <= kStepsUp; ++up)
        for (int left = 0; left <= kStepsLeft; ++left)
            places.push_back({-kStepLeft * float(left), kStepUp * float(up)});
    std::ranges::sort(places, {}, [](Vector2 place) {
        return std::tuple(place.x * place.x + place.y * place.y, place.y, -place.x);
    });
    Vector2 best{};
    int least = std::numeric_limits<int>::max();
    for (const Vector2 place : places) {
        m_PointsColumn.SetLocalPosition(home + place);
        const Rect points = PointsRect();
        int covered = screen.Contains(points) ? 0 : Count(things) + 1;
        for (const Rect& thing : things)
            covered += points.Overlaps(thing) ? 1 : 0;
        if (covered < least) {
            least = covered;
            best = place;
        }
        if (covered == 0)
            break;
    }
    m_PointsOffset = best;
    m_PointsColumn.SetLocalPosition(home + best);
}

void ClaimRoutePreview::ShowDiscardTrains(PlayerIdType seat, int discardCount, int discardPoints) {
    const Colour tint = TintOf(seat);
    for (int i = 0; i < kDiscardImages; ++i) {
        const bool isShown = i < discardCount;
        m_BindingManager->ShowSceneObject(DiscardSlotId(i), isShown);
        m_BindingManager->SetImageColourField(DiscardId(i), tint);
        if (isShown)
            m_BindingManager->PlayTween(fmt::format("DiscardTrain{0}", i + 1));
    }
    m_BindingManager->SetTextField("MountainRoutePointsText", fmt::format("+{0}", discardPoints));
    // The column grows by the discards, upwards from its anchor: placed again as a whole, or the claim's
    // points rise onto what they were kept clear of.
    const bool isNew = !m_MountainRoutePointsPanel.IsActive();
    m_MountainRoutePointsPanel.SetActive(true);
    if (isNew)
        MoveClear();
}

void ClaimRoutePreview::HidePreview() {
    m_PointsPanel.SetActive(false);
    m_PlacedFor = -1;
    for (int i = 0; i < kCarriageImages; ++i)
        m_BindingManager->ShowSceneObject(CarriageId(i), false);
    // The discards' points go with the claim's: left up, they stood over the opponents' turns.
    m_MountainRoutePointsPanel.SetActive(false);
    for (int i = 0; i < kDiscardImages; ++i)
        m_BindingManager->ShowSceneObject(DiscardSlotId(i), false);
}

void ClaimRoutePreview::SetLocomotiveImage(const Sprite& sprite) {
    m_BindingManager->SetSprite(CarriageId(0), sprite);
}

void ClaimRoutePreview::SetCarriageImage(const Sprite& sprite) {
    for (int i = 1; i < kCarriageImages; ++i)
        m_BindingManager->SetSprite(CarriageId(i), sprite);
    for (int i = 0; i < kDiscardImages; ++i)
        m_BindingManager->SetSprite(DiscardId(i), sprite);
}

CORVANTA_COMPONENT(ClaimRoutePreview)

} // namespace Corvanta
