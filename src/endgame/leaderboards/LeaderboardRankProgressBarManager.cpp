/*
 * Shows a rank change on a bar and runs a train along it. SetProgress picks the coloured slider
 * and sets it to the new value, places the train at the old one, then starts MoveTrain, which
 * carries on frame by frame after the call returns. The train and the moving slider are both set
 * in PlaceTrain, so they stay in step. The scene objects come from the layout, so ReadFields has
 * to run first.
 */
#include "endgame/leaderboards/LeaderboardRankProgressBarManager.h"

#include "app/audio/SFXController.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Fields.h"
#include "ui/components/UITintSystem.h"

namespace Corvanta {

CORVANTA_COMPONENT(LeaderboardRankProgressBarManager)

void LeaderboardRankProgressBarManager::ReadFields(const Fields& fields) {
    fields.Read("initialTrainMoveDelayTime", InitialTrainMoveDelayTime);
    fields.Read("totalProgressTime", TotalProgressTime);
    fields.Require("startRankPosition", m_StartRankPosition);
    fields.Require("endRankPosition", m_EndRankPosition);
    fields.Require("trainYReferencePoint", m_TrainYReferencePoint);
    fields.Require("progressMoveObject", m_ProgressMoveObject);
}

void LeaderboardRankProgressBarManager::SetTintColour(Colour colour) {
    if (auto tint = Object().GetComponent<UITintSystem>())
        tint->SetImageTint(colour);
}

Vector2 LeaderboardRankProgressBarManager::GetTrainOriginalPositionReference() const {
    return m_TrainYReferencePoint.LocalPosition();
}

void LeaderboardRankProgressBarManager::SetProgress(BindingManager& ui, float oldProgress,
                                                    float newProgress) {
    // Equal values count as no gain, so an unchanged score uses the black slider.
    const bool isGain = oldProgress < newProgress;
    ui.ShowSceneObject("ProgressSliderWhiteObject", isGain);
    ui.ShowSceneObject("ProgressSliderBlackObject", !isGain);
    ui.SetSliderValue(isGain ? "LeaderboardProgressSliderFixedWhite" : "LeaderboardProgressSliderFixedBlack",
                      newProgress);
    PlaceTrain(ui, oldProgress);
    MoveTrain(Weak(&ui), oldProgress, newProgress);
}

void LeaderboardRankProgressBarManager::PlaceTrain(BindingManager& ui, float progress) {
    const float start = m_StartRankPosition.LocalPosition().x;
    const float end = m_EndRankPosition.LocalPosition().x;
    m_ProgressMoveObject.SetLocalPosition(
        {start + (end - start) * progress, m_TrainYReferencePoint.LocalPosition().y});
    ui.SetSliderValue("LeaderboardProgressSlider", progress);
}

Task<> LeaderboardRankProgressBarManager::MoveTrain(Weak<BindingManager> ui, float from, float to) {
    const Vector2 reference = GetTrainOriginalPositionReference();
    Log::Info(fmt::format("Set Prev Point as ({0}, {1})", reference.x, reference.y));
    for (float waited = 0; waited < InitialTrainMoveDelayTime; waited += Time::DeltaTime()) {
        // The bindings can go away between frames, so the weak reference is tested before each
        // use.
        if (!ui)
            co_return;
        PlaceTrain(*ui, from);
        co_await NextFrame();
    }
    if (!SkipAudio && m_SfxController)
        m_SfxController->Play("SFX_Locomotive_1");
    // Half a second into a 2 second run from 0.25 to 0.75 the ease gives 0.125, so the train
    // stands at 0.3125. A zero duration skips the loop and the division in it.
    for (float elapsed = 0; elapsed < TotalProgressTime; elapsed += Time::DeltaTime()) {
        if (!ui)
            co_return;
        PlaceTrain(*ui, from + (to - from) * Evaluate(Ease::InOutQuad, elapsed / TotalProgressTime));
        co_await NextFrame();
    }
    if (!ui)
        co_return;
    // The loop stops without drawing the full fraction, so this puts the train exactly on its
    // target.
    PlaceTrain(*ui, to);
    const Vector2 end = m_ProgressMoveObject.LocalPosition();
    Log::Info(fmt::format("Finish Routine set position as ({0}, {1} {2}) Set Prev Point as ({3}, {4})", end.x,
                          end.y, 0, reference.x, reference.y));
}

} // namespace Corvanta
