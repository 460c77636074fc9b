/*
 * Keeps one highlight image on the selected control. After each change of selection LateUpdate
 * lets UpdateTarget take or refuse the new target, then AnimateToTarget glides there from the pose
 * drawn last, and TrackTarget follows it afterwards. A second component on the same object watches
 * what kind of control is selected and culls or restores the image through SetHighlightState.
 */
#include "ui/navigation/SelectedUIHighlighter.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/time/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Toggle.h"

namespace Corvanta {
namespace {

constexpr float kConfirmButtonInset = 16;

bool IsSelectionNamed(std::string_view name) {
    return Selection::Current() && Selection::Current().Name() == name;
}

} // namespace

CORVANTA_COMPONENT(SelectedUIHighlighter)
CORVANTA_COMPONENT(UIHighlighterCulling)

void SelectedUIHighlighter::ReadFields(const Fields& fields) {
    fields.Require("highlightImage", highlightImage);
    fields.Read("transitionDuration", transitionDuration);
    fields.Read("boundsPadding", boundsPadding);
}

void SelectedUIHighlighter::SetHighlightState(HighlightLayer layer) {
    m_CullingState = layer;
    SetVisible(layer == HighlightLayer::None);
    // Called for the pose and timer that it stores. The lines below then cancel the glide and take
    // the selection outright, so after culling the frame lands on it without sliding in.
    UpdateTarget();
    transitioningToNewTarget = false;
    lastSelectedSceneObject = Selection::Current();
    SetImageEnabledState(bool(lastSelectedSceneObject));
}

void SelectedUIHighlighter::LateUpdate() {
    if (!ScriptingDefineChecker::IsVlwUseController() || m_CullingState == HighlightLayer::Cull)
        return;
    if (Selection::Current() != lastSelectedSceneObject)
        UpdateTarget();

    if (!lastSelectedSceneObject || !lastSelectedSceneObject.IsActiveInHierarchy())
        SetImageEnabledState(false);
    else if (transitioningToNewTarget || !GetImageEnabledState())
        AnimateToTarget();
    else
        TrackTarget();
}

void SelectedUIHighlighter::ResetValues() {
    lastSelectedSceneObject = {};
    SetImageEnabledState(false);
    transitioningToNewTarget = false;
    transitionTimer = 0;
}

// While the view with its own marks shows, the target stays empty and so differs from the
// selection, which makes LateUpdate ask again until the view hides. A confirm or cancel button
// leaves the earlier target in place.
void SelectedUIHighlighter::UpdateTarget() {
    if (!Selection::Current() || (m_ViewWithOwnMarks && m_ViewWithOwnMarks.IsActiveInHierarchy())) {
        lastSelectedSceneObject = {};
    } else if (!IsSelectionNamed("ConfirmButton") && !IsSelectionNamed("CancelButton")) {
        lastSelectedSceneObject = Selection::Current();
        // The pose drawn last, even in mid-glide, starts the next glide, so quick changes cause no
        // jump.
        m_PreviousPose = m_Pose;
        transitioningToNewTarget = true;
        transitionTimer = 0;
    }
}

void SelectedUIHighlighter::AnimateToTarget() {
    transitionTimer += Time::DeltaTime();
    // A frame that was hidden has nowhere to glide from.
    transitioningToNewTarget = GetImageEnabledState() && transitionTimer < transitionDuration;
    SetImageEnabledState(true);

    // With a duration of 0.2, the share is about 0.16 at 0.05 seconds and 0.5 at 0.1. A duration
    // of 0 gives 1 without calling smoothstep on equal edges.
    const float share =
        transitioningToNewTarget ? glm::smoothstep(0.0f, transitionDuration, transitionTimer) : 1;
    const Pose target = GetTargetPositionRotationAndSize();
    SetPositionRotationAndSize({Lerp(m_PreviousPose.Position, target.Position, share),
                                Lerp(m_PreviousPose.Size, target.Size, share),
                                Lerp(m_PreviousPose.Rotation, target.Rotation, share)});
}

SelectedUIHighlighter::Pose SelectedUIHighlighter::GetTargetPositionRotationAndSize() const {
    const Rect rect = lastSelectedSceneObject.LocalRect();
    const auto place = [&](Vector2 point) {
        return highlightImage.Parent().WorldToLocal(lastSelectedSceneObject.LocalToWorld(point));
    };
    const Vector2 across = place({rect.Max.x, rect.Min.y}) - place(rect.Min);
    const Vector2 up = place({rect.Min.x, rect.Max.y}) - place(rect.Min);

    // The edge that lies nearer to level is the width, so the frame never turns by more than 45 degrees.
    const bool isOnItsSide = std::abs(across.y) > std::abs(across.x);
    // For a control turned by 60 degrees, the side edge becomes the width and the frame turns by
    // -30.
    const Vector2 width = isOnItsSide ? up : across, height = isOnItsSide ? across : up;
    return {place(rect.Centre()), Vector2(glm::length(width), glm::length(height)) + boundsPadding,
            width.x == 0 ? 0 : glm::degrees(std::atan(width.y / width.x))};
}

void SelectedUIHighlighter::SetPositionRotationAndSize(Pose pose) {
    // Stored before the inset, or the next glide would start from the reduced size. A pose of 205
    // by 55 is drawn as 189 by 39 while ConfirmButton is selected.
    m_Pose = pose;
    highlightImage.SetSize(pose.Size - (IsSelectionNamed("ConfirmButton") ? kConfirmButtonInset : 0));
    highlightImage.SetLocalPosition(pose.Position);
    highlightImage.SetLocalRotation(pose.Rotation);
}

bool UIHighlighterCulling::RequiresCullingMask() {
    const SceneObject selection = Selection::Current();
    return selection && (selection.GetComponent<Toggle>() || selection.GetComponent<IShowsOwnSelection>());
}

void UIHighlighterCulling::OnCreated() {
    SetEnabled(ScriptingDefineChecker::IsVlwUseController());
}

void UIHighlighterCulling::Update() {
    using enum SelectedUIHighlighter::HighlightLayer;
    // Acts only when the answer changes; by then m_IsCulling holds the new one.
    if (std::exchange(m_IsCulling, RequiresCullingMask()) != RequiresCullingMask())
        Object().GetComponent<SelectedUIHighlighter>()->SetHighlightState(m_IsCulling ? Cull : None);
}

} // namespace Corvanta
