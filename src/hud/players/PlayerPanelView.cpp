#include "hud/players/PlayerPanelView.h"

#include "core/async/Wait.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(LocalPlayerPanelView)

void PlayerPanelView::ReadFields(const Fields& fields) {
    SceneObject discards;
    fields.Require("discards", discards);
    m_TrainDiscardUIObjs = discards.Children();
    m_PanelAnimator = discards.Parent().GetComponent<Animator>();
    fields.Require("sliding", m_Sliding);
    fields.Require("slideOutAmount", m_SlideOutAmount);
    fields.Read("slideDuration", m_SlideDuration);
}

void PlayerPanelView::OnCreated() {
    CachedTrainAnimationLength = m_PanelAnimator->LengthOf(TRAIN_DISCARD_ANIM_NAME).value_or(1);
    m_PanelAnimator->OnEvent.Add(this, &PlayerPanelView::OnAnimationEvent);
}

void PlayerPanelView::OnAnimationEvent(std::string message) {
    if (message == "PlayDiscardSFX")
        Invoke(PlayDiscardSfXAction);
}

Task<> PlayerPanelView::PlayDiscardTrainAnimation(int count) {
    const SceneObject parent = m_TrainDiscardUIObjs.front().Parent();
    parent.SetActive(true);
    for (int index = 0; const SceneObject& carriage : m_TrainDiscardUIObjs)
        carriage.SetActive(index++ < count);
    m_PanelAnimator->Play(TRAIN_DISCARD_ANIM_NAME);
    co_await WaitForSeconds(CachedTrainAnimationLength);
    for (const SceneObject& carriage : m_TrainDiscardUIObjs)
        carriage.SetActive(false);
    parent.SetActive(false);
}

Tween PlayerPanelView::GetSlideSequence(SlideType type) {
    m_Slide.Kill();
    return m_Slide = Tweens::MoveLocal(m_Sliding, PositionOf(type), m_SlideDuration)
                         .SetEase(type == SlideType::In ? Ease::OutCubic : Ease::InCubic);
}

void PlayerPanelView::SetSlideStatus(SlideType type) {
    m_Slide.Kill();
    m_Sliding.SetLocalPosition(PositionOf(type));
}

std::optional<SlideType> PlayerPanelView::GetSlideStatus() const {
    for (const SlideType type : {SlideType::In, SlideType::Out})
        if (!m_Slide.IsActive() && glm::distance(m_Sliding.LocalPosition(), PositionOf(type)) < 0.01f)
            return type;
    return std::nullopt;
}

} // namespace Corvanta
