#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "rules/SouvenirType.h"

namespace Corvanta {

/// The ring of souvenirs that spreads out from its object while a player's are counted.
class EndGameSouvenirCollection : public Component {
public:
    /// Replaces those that show.
    void ShowSouvenirCollectionAnimation(SouvenirType collection, float timeMultiplier,
                                         Action onComplete = {});
    void ClearSouvenirIcons();

protected:
    void ReadFields(const Fields& fields) override;

private:
    Template m_SouvenirIconTemplate;
    float m_SouvenirIconScale = 1, m_SouvenirScaleDownFactor = 0.9f;
    float m_DirectionOffset = 1.5708f; ///< In radians.
    float m_FadeInTime = 0.25f, m_FadeInInterval = 0.12f, m_MovementTime = 0.5f;
    Vector2 m_MovementDistance{110, 110};

    std::vector<SceneObject> m_SouvenirIcons;
};

} // namespace Corvanta
