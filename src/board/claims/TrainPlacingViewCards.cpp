/*
 * Shows the cards paid for a claim as they fan out, fly to the discard deck and are dismissed.
 * CreateCards makes new card objects in one heap, on the selected card for the local player or at
 * the start of the HUD's card path for an opponent. The local fan spreads along m_CardFanSpline,
 * while the opponent's slides out of the panel and lowers the hand counter card by card. Both then
 * share FlyToDiscardPile and end with Dismissing.
 */
#include "app/audio/SFXController.h"
#include "board/IBoardHud.h"
#include "board/claims/TrainPlacingView.h"
#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"
#include "hud/cards/TrainCardView.h"

namespace Corvanta {
namespace {

/// As a share of the fan's length.
constexpr float CARD_SPACING = 0.1f;
constexpr float kPauseBeforeFan = 0.2f, kPauseAfterMove = 0.1f;

/// The turn of a card that stands across the path.
float TurnAt(const Spline& path, float fraction) {
    // A path running along (1, 0) gives 0 degrees and one along (0, 1) gives 90.
    const Vector3 direction = path.DirectionAt(fraction);
    return glm::degrees(std::atan2(direction.y, direction.x));
}

// The returned action owns its list of cards, since it runs after the method that built the
// sequence has returned.
Action Dismissing(std::vector<SceneObject> cards) {
    return [cards = std::move(cards)] { std::ranges::for_each(cards, Dismiss); };
}

} // namespace

std::vector<SceneObject> TrainPlacingView::CreateCards(const Colours& colours, Vector2 position) const {
    return Transform(colours, [&](TrainColourType colour) {
        TrainCardView& card = TrainCardView::Create(m_TrainCardViewTemplate, Object());
        card.SetTheme(*m_GameState);
        card.SetCardColour(colour);
        // These cards are for show: they are frozen and let the pointer through to whatever lies
        // below.
        card.SetFrozen(true);
        card.Object().SetBlocksPointer(false);
        card.Object().SetWorldPosition(position);
        return card.Object();
    });
}

Task<> TrainPlacingView::DiscardCardsLocalPlayer(const Colours& played, TrainCardView& selectedCard) {
    const auto cards = CreateCards(played, selectedCard.GetCardWorldPosition());
    const Sequence discard = Sequence(this).AppendInterval(kPauseBeforeFan);
    // A single card has nothing to spread and flies straight off. At the default times that takes
    // 0.8 s in all, against 1.4 s with a fan.
    if (cards.size() > 1)
        discard.Append(FanOutOfHand(cards)).AppendInterval(kPauseAfterMove);
    discard.Append(FlyToDiscardPile(cards, m_PlayerCardDiscardDuration)).AppendInterval(kPauseAfterMove);
    return discard.OnComplete(Dismissing(cards)).Done();
}

Sequence TrainPlacingView::FanOutOfHand(const std::vector<SceneObject>& cards) const {
    const Spline path = Spline::Through(Transform(
        m_CardFanSpline, [](const SceneObject& point) { return Vector3(point.WorldPosition(), 0); }));
    const float count = float(cards.size()), spacing = std::min(CARD_SPACING, 1 / count);
    const Sequence fan = Sequence(this).AppendCallback([this] { m_SfxController->Play("SFX_TrainCardFan"); });
    // The cards are centred on the path. Three cards stand at 0.4, 0.5 and 0.6 of its length;
    // twenty would not fit at 0.1, so they stand 0.05 apart, from 0.025 to 0.975.
    for (float place = (1 - spacing * (count - 1)) / 2; const SceneObject& card : cards) {
        fan.Join(
            CardPose{path.PositionAt(place), TurnAt(path, place)}.MoveTo(card, m_PlayerCardDiscardDuration));
        place += spacing;
    }
    return fan;
}

Task<> TrainPlacingView::DiscardCardsOpponent(const Colours& played, PlayerIdType seat, int handCountBefore) {
    const Spline path = m_Hud->GetPlayerCardSpline(seat);
    const auto cards = CreateCards(played, path.PositionAt(0));
    return FanOutOfPanel(cards, path, seat, handCountBefore)
        .AppendInterval(m_OpponentShowCardTime)
        .Append(FlyToDiscardPile(cards, m_OpponentCardDiscardDuration))
        .OnComplete(Dismissing(cards))
        .Done();
}

/// The last card leaves first and is the smallest. The more there are, the nearer the panel the fan begins.
Sequence TrainPlacingView::FanOutOfPanel(const std::vector<SceneObject>& cards, const Spline& path,
                                         PlayerIdType seat, int handCount) const {
    const int count = Count(cards);
    // Cards shrink by 0.04 each until that would take the last below the minimum of 0.65. Five
    // cards end at 0.84; with eleven the step falls to 0.035 and the last is exactly 0.65. A lone
    // card keeps full size, and the check avoids dividing by zero.
    const float scaleStep =
        count > 1 ? std::min(m_OpponentScaleOffset, (1 - m_OpponentScaleMin) / float(count - 1)) : 0;
    const float smallest = 1 - scaleStep * float(count - 1);
    // Turns the smallest scale into the fan's starting share of the path: 1 for a lone card, about
    // 0.65 for five cards and 0.24 once the minimum scale is reached.
    const float nearest = Lerp(m_OpponentCardMinDistanceAtMinScale, m_OpponentCardMinDistance,
                               InverseLerp(m_OpponentScaleMin, 1, smallest));

    const Sequence fan = Sequence(this).AppendCallback([this] { m_SfxController->Play("SFX_TrainCardFan"); });
    fan.AppendInterval(m_OpponentCardDiscardInitialDelay);
    for (int i = 0; i < count; ++i) {
        const SceneObject card = cards[i];
        // Rank counts from the back, so the last card has rank 1. With three cards the offsets
        // beyond the starting distance are 150, 96 and 46, and the cards set out at 0.3, 0.2 and
        // 0.1 s.
        const float scale = 1 - scaleStep * float(i), rank = float(count - i);
        const float distance = nearest * path.Length() + scale * m_OpponentCardSpacing * rank;
        // Past the path's end the cards go straight on, or they would all lie in one heap there.
        const auto slide = [=](float t) {
            // On a path 100 long with a distance of 150, t = 0.8 gives 120, so the card stands 20
            // beyond the end, in the direction the path has there.
            const float fraction = InverseLerp(0, path.Length(), distance * t),
                        beyond = std::max(distance * t - path.Length(), 0.0f);
            CardPose{path.PositionAt(fraction) + path.DirectionAt(1) * beyond, TurnAt(path, fraction), 0,
                     Vector2(scale)}
                .ApplyTo(card);
        };
        // Drawn flat over the panel, a waiting heap would hide it; each card shows as it sets out.
        card.SetLocalScale({0, 0});
        fan.Insert(rank * m_OpponentCardDiscardFanOutDelay,
                   Tween(card.AsTarget(), m_OpponentCardDiscardDuration, slide).OnComplete([=, this] {
                       // Cards arrive from the last to the first, so a hand of 8 that plays three
                       // shows 7, 6 and 5.
                       m_Hud->UpdateTrainCardsCount(seat, handCount - (count - i));
                   }));
    }
    return fan;
}

// The cards fly together. The deck's position is read while the sequence is built, before the fan
// has played, so a later move of the deck is not followed.
Sequence TrainPlacingView::FlyToDiscardPile(const std::vector<SceneObject>& cards, float duration) const {
    const Sequence flight(this);
    for (const SceneObject& card : cards)
        flight.Join(CardPose{m_DiscardDeck.WorldPosition()}.MoveTo(card, duration));
    return flight;
}

float TrainPlacingView::GetOpponentDiscardCardsTotalDuration(int cardCount) const {
    return m_OpponentShowCardTime + m_OpponentCardDiscardDuration + m_OpponentCardDiscardInitialDelay +
           m_OpponentCardDiscardFanOutDelay * float(cardCount);
}

} // namespace Corvanta
