#include "hud/ClaimRoutePreview.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"
#include "engine/system/Screen.h"
#include "rules/state/GameState.h"
#include "session/GameManager.h"

#include <array>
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
/// In screen pixels: how far from the claim's box the points may stand, nearest first, how much of its side
/// they share at least, and the step by which they slide along it.
constexpr float kGapsBesideTheBox[] = {8, 24, 40};
constexpr float kShared = 16, kSlideStep = 16;
constexpr float kMeasure = 100;
/// A box that moved less than this, in screen pixels, has not moved.
constexpr float kStillWithin = 0.5f;

} // namespace

void ClaimRoutePreview::Construct(DataProvider& dataProvider, GameState& gameState,
                                  GameManager& gameManager) {
    m_DataProvider = &dataProvider;
    m_GameState = &gameState;
    m_GameManager = &gameManager;
    TakeBindings();
    if (ScriptingDefineChecker::IsVlwUseController() || gameManager.IsCompanionAppPlayer()) {
        m_PointsPanel.SetLocalScale(Vector2(kLargePanelScale));
        m_IsPlaceFixed = true;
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

void ClaimRoutePreview::StandBeside(std::optional<Rect> box, std::vector<Rect> track) {
    const auto isStill = [](Vector2 from, Vector2 to) { return glm::length(to - from) < kStillWithin; };
    if (m_IsPlaceFixed || (!box && !m_Box))
        return;
    const bool isBoxStill = box && m_Box && isStill(box->Min, m_Box->Min) && isStill(box->Max, m_Box->Max);
    m_Box = box;
    m_Track = std::move(track);
    // Zoomed about the box, the board grows under points that keep still: they move only once a name or a car
    // comes under them.
    if (m_PointsPanel.IsActive() && (!isBoxStill || IsCovering()))
        MoveClear();
}

bool ClaimRoutePreview::IsCovering() const {
    const Rect points = PointsRect();
    if (!Rect{{}, Vector2(Screen::Width(), Screen::Height())}.Contains(points))
        return true;
    std::vector<Rect> things = m_ThingsToKeepClearOf ? m_ThingsToKeepClearOf() : std::vector<Rect>{};
    std::ranges::copy(m_Track, std::back_inserter(things));
    return std::ranges::any_of(things, [&](const Rect& thing) { return points.Overlaps(thing); });
}

// Touching the box first, then a little further off, never so far that they seem another claim's; along
// each side, from the middle of it outwards, so that the column shares at least a little of that side.
std::vector<Vector2> ClaimRoutePreview::PlacesBeside(const Rect& box, const Rect& atHome) const {
    const Vector2 size = atHome.Size();
    struct Place {
        Vector2 Min;
        float Gap, Slide;
        int Side;
    };
    std::vector<Place> places;
    for (const float gap : kGapsBesideTheBox) {
        for (int side = 0; side < 4; ++side) {
            const bool isBeside = side < 2; // Right and left, else below and above.
            const int along = isBeside ? 1 : 0;
            const float from = box.Min[along] - size[along] + kShared, to = box.Max[along] - kShared;
            const float middle = box.Centre()[along] - size[along] / 2;
            for (float at = from; at <= to; at += kSlideStep) {
                Vector2 min;
                min[along] = at;
                min[1 - along] = std::array{box.Max.x + gap, box.Min.x - gap - size.x,
                                            box.Min.y - gap - size.y, box.Max.y + gap}[side];
                places.push_back({min, gap, std::abs(at - middle), side});
            }
        }
    }
    std::ranges::sort(places, {}, [](const Place& place) {
        return std::tuple(place.Gap, place.Slide, place.Side, place.Min.x, place.Min.y);
    });
    std::vector<Vector2> offsets;
    for (const Place& place : places)
        offsets.push_back(place.Min - atHome.Min);
    return offsets;
}

// Nearest first, each place is tried; the first that covers nothing and stays on the screen is taken, else
// the one that covers least.
void ClaimRoutePreview::MoveClear() {
    if (!m_PointsColumn)
        return;
    const Vector2 home = m_PointsColumn.LocalPosition() - m_PointsOffset;
    m_PointsOffset = {};
    m_PointsColumn.SetLocalPosition(home);
    if (!m_ThingsToKeepClearOf)
        return;
    std::vector<Rect> things = m_ThingsToKeepClearOf();
    const Rect screen{{}, Vector2(Screen::Width(), Screen::Height())};
    // How a step of the column in the UI's units moves it on the screen, measured once: the places are
    // tried on paper, since laying the column out for each is slow.
    const Rect atHome = PointsRect();
    m_PointsColumn.SetLocalPosition(home + Vector2(kMeasure));
    const Vector2 perUnit = (PointsRect().Min - atHome.Min) / kMeasure;
    m_PointsColumn.SetLocalPosition(home);
    if (perUnit.x == 0 || perUnit.y == 0)
        return;
    std::vector<Vector2> places;
    if (m_Box) {
        for (const Vector2 onScreen : PlacesBeside(*m_Box, atHome))
            places.push_back(onScreen / perUnit);
        things.push_back(*m_Box);
        std::ranges::copy(m_Track, std::back_inserter(things));
    } else {
        for (int up = -kStepsDown; up <= kStepsUp; ++up)
            for (int left = 0; left <= kStepsLeft; ++left)
                places.push_back({-kStepLeft * float(left), kStepUp * float(up)});
        std::ranges::sort(places, {}, [](Vector2 place) {
            return std::tuple(place.x * place.x + place.y * place.y, place.y, -place.x);
        });
    }
    Vector2 best{};
    int least = std::numeric_limits<int>::max();
    for (const Vector2 place : places) {
        const Vector2 by = place * perUnit;
        const Rect points{atHome.Min + by, atHome.Max + by};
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
