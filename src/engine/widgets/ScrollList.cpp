/*
 * Scrolls a sheet along one axis by keeping a single offset, from 0 to the item's range, in the
 * properties of its object. The wheel, drags, the scrollbar and ScrollTo all end in SetOffset,
 * which clamps the offset and raises OnScrolled when it changed. Once a frame LateUpdate lets a
 * flick glide on, then brings a newly selected row into view, which stops the glide.
 */
#include "engine/widgets/ScrollList.h"

#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Slider.h"

namespace Corvanta {
namespace {

constexpr float kWheelStep = 96;

// A flick glides on, keeping this share of its speed each second, until it is slower than this.
constexpr float kGlideKept = 0.05f, kSlowestGlide = 20;

} // namespace

CORVANTA_COMPONENT(ScrollList)

void ScrollList::ReadFields(const Fields& fields) {
    fields.Require("sheet", m_Sheet);
    Weak<Scrollbar> scrollbar;
    fields.Read("scrollbar", scrollbar);
    if (!scrollbar)
        return;
    // Both axes get the value and SetNormalisedPosition picks the one it needs, so a vertical bar
    // at 1 means the top.
    scrollbar->OnValueChanged.Add(this, [this](float value) { SetNormalisedPosition(Vector2(value)); });
}

SceneObject ScrollList::Content() const {
    const auto children = m_Sheet.Children();
    return children.empty() ? m_Sheet : children.front();
}

bool ScrollList::IsHorizontal() const {
    return Object().PropertyAs<bool>("horizontal");
}

float ScrollList::Offset() const {
    // The stored offset may lie beyond a range that has shrunk since.
    return std::min(Object().PropertyAs<float>("offset"), Range());
}

float ScrollList::Range() const {
    return Object().PropertyAs<float>("range");
}

void ScrollList::SetOffset(float offset) {
    const float before = Offset();
    Object().SetProperty("offset", std::clamp(offset, 0.0f, Range()));
    if (Offset() != before)
        OnScrolled(NormalisedPosition());
}

Vector2 ScrollList::NormalisedPosition() const {
    const float progress = Range() > 0 ? Offset() / Range() : 0;
    return IsHorizontal() ? Vector2(progress, 1) : Vector2(0, 1 - progress);
}

void ScrollList::SetNormalisedPosition(Vector2 position) {
    Object().LayOutNow();
    m_Velocity = 0;
    SetOffset((IsHorizontal() ? position.x : 1 - position.y) * Range());
}

void ScrollList::ScrollTo(SceneObject row) {
    Object().LayOutNow();
    // In a vertical list the dot product flips the sign and so swaps the two ends, hence the
    // sorting.
    const auto extentOf = [this](Vector2 a, Vector2 b) {
        const float first = glm::dot(a, Onwards()), second = glm::dot(b, Onwards());
        return std::pair(std::min(first, second), std::max(first, second));
    };
    const auto inList = [&](Vector2 point) { return Object().WorldToLocal(row.LocalToWorld(point)); };
    const auto [viewStart, viewEnd] = extentOf(Object().LocalRect().Min, Object().LocalRect().Max);
    const auto [rowStart, rowEnd] = extentOf(inList(row.LocalRect().Min), inList(row.LocalRect().Max));
    const float margin = Object().PropertyAs<float>("padding");

    m_Velocity = 0;
    // This is zero for a row that is in view with its margin. With a view from 0 to 100 and a
    // margin of 5, a row at 130 to 150 gives min(125, 55) = 55. A row at 90 to 200, too long for
    // the view, gives min(85, 105) = 85, which shows its start.
    SetOffset(Offset() + std::min(rowStart - margin - viewStart, std::max(rowEnd + margin - viewEnd, 0.0f)));
}

void ScrollList::OnDrag(const PointerEvent& event) {
    const float distance =
        -glm::dot(event.Delta, Onwards()) / (Screen::CanvasScale() * Object().WorldScale().x);
    m_DraggedInFrame += distance;
    SetOffset(Offset() + distance);
}

void ScrollList::OnScroll(const PointerEvent& event) {
    m_Velocity = 0;
    SetOffset(Offset() - (event.Scroll.y + (IsHorizontal() ? event.Scroll.x : 0)) * kWheelStep);
}

void ScrollList::LateUpdate() {
    Glide();
    FollowSelection();
}

void ScrollList::Glide() {
    const float seconds = Time::UnscaledDeltaTime(), dragged = std::exchange(m_DraggedInFrame, 0);
    if (m_IsDragged && seconds > 0) {
        // The average halves the speed in each frame without movement, so a pause before the
        // release takes the force out of a flick.
        m_Velocity = Lerp(m_Velocity, dragged / seconds, 0.5f);
    } else if (std::abs(m_Velocity) > kSlowestGlide) {
        m_Velocity *= std::pow(kGlideKept, seconds);
        SetOffset(Offset() + m_Velocity * seconds);
    }
}

void ScrollList::FollowSelection() {
    const SceneObject selected = Selection::Current();
    // The selection is noted even while the button is held, so the list does not jump to that row
    // on release.
    const bool isNew = std::exchange(m_FollowedSelection, selected) != selected;
    // A row must not slip away under the pointer that is pressing it.
    if (isNew && selected && selected.IsInside(m_Sheet) && !Input::IsHeld(PointerButton::Left))
        ScrollTo(selected);
}

} // namespace Corvanta
