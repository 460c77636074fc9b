#pragma once

#include "core/async/Task.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class SFXController;

/// The bar from one rank to the next, with a train that runs along it to the player's new place: it waits
/// a moment at the old place, then eases to the new one. The fixed slider shows the new place at once, in
/// white for a gain and in black otherwise.
class LeaderboardRankProgressBarManager : public Component {
public:
    /// Without a sound player the bar runs silent.
    void Construct(SFXController* sfx) { m_SfxController = sfx; }

    /// Fractions of the way between the two ranks' thresholds, 0 to 1.
    void SetProgress(BindingManager& ui, float oldProgress, float newProgress);
    void SetTintColour(Colour colour);
    Vector2 GetTrainOriginalPositionReference() const;

    float InitialTrainMoveDelayTime = 1;
    float TotalProgressTime = 2;
    bool SkipAudio = false;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Task<> MoveTrain(Weak<BindingManager> ui, float from, float to);
    void PlaceTrain(BindingManager& ui, float progress);

    SceneObject m_StartRankPosition, m_EndRankPosition, m_TrainYReferencePoint, m_ProgressMoveObject;
    SFXController* m_SfxController = nullptr;
};

} // namespace Corvanta
