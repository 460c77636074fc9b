#include "hud/cards/hand/CardPose.h"

#include "engine/motion/Tweens.h"
#include "hud/cards/neighbours/ICardHud.h"

namespace Corvanta {

void CardPose::ApplyTo(SceneObject card) const {
    card.SetWorldPosition(Position);
    card.SetLocalRotation(Turn);
    card.SetFlip(Flip);
    card.SetLocalScale(Scale);
}

Sequence CardPose::MoveTo(SceneObject card, float duration) const {
    return MoveTo(card, Tweens::Move(card, Position, duration));
}

Sequence CardPose::MoveTo(SceneObject card, Tween travel) const {
    const float duration = travel.Duration();
    return Sequence(card.AsTarget())
        .Append(travel)
        .Join(Tweens::Rotate(card, Turn, duration))
        .Join(Tweens::Flip(card, Flip, duration))
        .Join(Tweens::Scale(card, Scale, duration));
}

Sequence FlyIntoSlot(SceneObject card, const PanelCardSlot& slot, float flip, float duration) {
    if (!slot.Object) {
        Dismiss(card);
        return Sequence(card.AsTarget());
    }

    card.SetBlocksPointer(false);
    const SceneObject reservation = SceneObject::Create("Reserved", slot.Object);
    // It homes in, since the panel may still be unfolding.
    const Tween travel(card.AsTarget(), duration, [=, start = card.WorldPosition()](float t) {
        if (reservation)
            card.SetWorldPosition(Lerp(start, reservation.WorldPosition(), t));
    });
    const Vector2 scale = slot.Scale * slot.Object.WorldScale() / card.Parent().WorldScale();
    const Sequence flight = CardPose{.Flip = flip, .Scale = scale}.MoveTo(card, travel);
    flight.Done().OnDone([=] { reservation.Destroy(); });
    return flight.AppendCallback([=] {
        if (!reservation || !card.IsActive())
            return Dismiss(card); // The panel or the table was cleared meanwhile.
        reservation.SetParent(card.Parent());
        card.SetParent(slot.Object, false);
        card.SetLocalPosition({});
        card.SetLocalScale(slot.Scale);
    });
}

void Dismiss(SceneObject card) {
    if (card)
        card.SetActive(false);
    card.Destroy();
}

} // namespace Corvanta
