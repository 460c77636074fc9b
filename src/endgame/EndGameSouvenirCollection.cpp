#include "endgame/EndGameSouvenirCollection.h"

#include "board/extras/SouvenirIcon.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

#include <numbers>

namespace Corvanta {

CORVANTA_COMPONENT(EndGameSouvenirCollection)

void EndGameSouvenirCollection::ReadFields(const Fields& fields) {
    fields.Require("souvenirIconTemplate", m_SouvenirIconTemplate);
    fields.Read("souvenirIconScale", m_SouvenirIconScale);
    fields.Read("directionOffset", m_DirectionOffset);
    fields.Read("movementDistance", m_MovementDistance);
}

void EndGameSouvenirCollection::ShowSouvenirCollectionAnimation(SouvenirType collection, float timeMultiplier,
                                                                Action onComplete) {
    ClearSouvenirIcons();
    if (collection == SouvenirType::None)
        return Invoke(onComplete);

    const float count = float(CountKinds(collection));
    const Sequence spread(this);
    for (float index = 0; const SouvenirType kind : KindsIn(collection)) {
        const SceneObject icon = m_SouvenirIcons.emplace_back(
            SouvenirIcon::Create(m_SouvenirIconTemplate, Object(), kind).Object());
        icon.SetAlpha(0);
        icon.SetLocalScale(Vector2(m_SouvenirIconScale * std::pow(m_SouvenirScaleDownFactor, count - 1)));
        const float angle = m_DirectionOffset + 2 * std::numbers::pi_v<float> * index / count;
        const float start = index++ * m_FadeInInterval * timeMultiplier;
        spread.Insert(start, Tweens::Fade(icon, 1, m_FadeInTime * timeMultiplier))
            .Insert(start,
                    Tweens::MoveLocal(icon, m_MovementDistance * Vector2(std::cos(angle), std::sin(angle)),
                                      m_MovementTime * timeMultiplier)
                        .SetEase(Ease::OutBack))
            .AppendInterval(m_FadeInInterval * timeMultiplier);
    }
    spread.AppendInterval(m_MovementTime * timeMultiplier).OnComplete(std::move(onComplete));
}

void EndGameSouvenirCollection::ClearSouvenirIcons() {
    for (const SceneObject& icon : std::exchange(m_SouvenirIcons, {}))
        icon.Destroy();
}

} // namespace Corvanta
