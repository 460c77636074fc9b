#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// A frame that glides to whatever is selected, and follows it. It is idle in the editions without a gamepad.
/// The kit's `SelectionHighlighter`.
///
/// Fields: `highlightImage`, and optionally `transitionDuration` and `boundsPadding`.
class SelectedUIHighlighter : public Component {
public:
    enum class HighlightLayer { None, Cull };

    /// For a view that marks its selection by itself, such as the one that reports a player: no new target is
    /// taken while that object shows.
    void StandBackFor(SceneObject view) { m_ViewWithOwnMarks = view; }

    void SetVisible(bool isVisible) const { highlightImage.SetAlpha(isVisible ? 1 : 0); }
    void SetHighlightState(HighlightLayer layer);
    void SetImageEnabledState(bool isEnabled) const { highlightImage.SetActive(isEnabled); }
    bool GetImageEnabledState() const { return highlightImage.IsActive(); }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { ResetValues(); }
    void LateUpdate() override;

private:
    struct Pose {
        Vector2 Position{}, Size{};
        float Rotation = 0;
    };

    /// No target, and no frame.
    void ResetValues();
    void UpdateTarget();
    void AnimateToTarget();
    /// Puts the frame right on the target, which may have moved.
    void TrackTarget() { SetPositionRotationAndSize(GetTargetPositionRotationAndSize()); }
    Pose GetTargetPositionRotationAndSize() const;
    void SetPositionRotationAndSize(Pose pose);

    SceneObject highlightImage, lastSelectedSceneObject, m_ViewWithOwnMarks;
    float transitionDuration = 0.2f, boundsPadding = 5, transitionTimer = 0;
    bool transitioningToNewTarget = false;
    Pose m_Pose, m_PreviousPose;
    HighlightLayer m_CullingState = HighlightLayer::None;
};

/// For components whose object shows its own selection, such as an opponent's panel.
class IShowsOwnSelection {
public:
    virtual ~IShowsOwnSelection() = default;
};

/// Hides the highlighter on its object while a toggle or an `IShowsOwnSelection` is selected.
class UIHighlighterCulling : public Component {
public:
    static bool RequiresCullingMask();

protected:
    void OnCreated() override;
    void Update() override;

private:
    bool m_IsCulling = false;
};

} // namespace Corvanta
