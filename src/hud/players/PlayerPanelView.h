#pragma once

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"

namespace Corvanta {

enum class SlideType { In, Out };

/// What all players' panels can do: slide off the screen, and throw off the carriages that a claim has used.
class PlayerPanelView : public Component {
public:
    static constexpr std::string_view TRAIN_DISCARD_ANIM_NAME = "DiscardTrains";

    float CachedTrainAnimationLength = 1;
    Action PlayDiscardSfXAction;

    Task<> PlayDiscardTrainAnimation(int count);

    /// Starts the slide, and stops any other.
    Tween GetSlideSequence(SlideType type);
    void SetSlideStatus(SlideType type);

    /// Absent while it is on its way.
    std::optional<SlideType> GetSlideStatus() const;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    virtual void OnAnimationEvent(std::string message);

    Weak<Animator> m_PanelAnimator;

private:
    Vector2 PositionOf(SlideType type) const {
        return type == SlideType::Out ? m_SlideOutAmount : Vector2(0);
    }

    std::vector<SceneObject> m_TrainDiscardUIObjs;
    SceneObject m_Sliding;
    Vector2 m_SlideOutAmount{};
    float m_SlideDuration = 1;
    Tween m_Slide;
};

/// The corner of the player who holds the device.
class LocalPlayerPanelView : public PlayerPanelView {};

} // namespace Corvanta
