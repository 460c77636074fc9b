#include "frontend/consent/VerticalScroller.h"

#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(VerticalScroller)

void VerticalScroller::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Require("items", m_Items);
    fields.Read("visibleRows", m_VisibleRows);
}

void VerticalScroller::OnCreated() {
    Selectable::OnCreated();
    m_Scroller.onValueChanged = [this](float position) { Place(position); };
    m_Scroller.onSelectionChanged = [this](int index) {
        if (std::exchange(m_FocusedIndex, index) != index)
            OnFocusChanged(index);
    };
}

void VerticalScroller::SetItems(const std::vector<std::string>& labels) {
    UITools::BindCollection& items = *m_Items;
    for (size_t index = labels.size(); index < m_Labels.size(); ++index)
        items.RemoveChild(std::to_string(index));
    for (size_t index = 0; index < labels.size(); ++index) {
        const std::string id = std::to_string(index);
        UITools::BindingManager& row = items.IsChildExists(id) ? items.GetChild(id) : items.AddChild(id);
        row.SetTextField("ItemLabel", labels[index]);
    }
    m_Labels = labels;
    SetActiveCount(Count(labels));
    Focus(std::min(m_FocusedIndex, m_ActiveCount - 1), false);
    Place(m_Scroller.Position());
}

void VerticalScroller::SetActiveCount(int count) {
    m_ActiveCount = std::clamp(count, 0, Count(m_Labels));
    for (int index = 0; index < Count(m_Labels); ++index)
        m_Items->GetChild(std::to_string(index)).Object().SetActive(index < m_ActiveCount);
    m_Scroller.totalCount = m_ActiveCount;
    if (m_FocusedIndex >= m_ActiveCount)
        Focus(m_ActiveCount - 1);
}

void VerticalScroller::Focus(int index, bool notify) {
    if (index < 0 || index >= m_ActiveCount)
        return;
    if (!notify)
        m_FocusedIndex = index;
    m_Scroller.ScrollTo(index, kSnapSeconds, Ease::OutCubic);
}

// Up and down belong to the list; the other ways lead on to the neighbours.
void VerticalScroller::OnMove(MoveDirection direction) {
    if (direction == MoveDirection::Up)
        Focus(m_FocusedIndex - 1);
    else if (direction == MoveDirection::Down)
        Focus(m_FocusedIndex + 1);
    else
        Selectable::OnMove(direction);
}

float VerticalScroller::RowScreenHeight() const {
    return m_VisibleRows > 0 ? Object().ScreenRect().Size().y / float(m_VisibleRows) : 0;
}

// Screen space counts up from the bottom, and the later items stand below the middle.
void VerticalScroller::OnPointerClick(const PointerEvent& event) {
    Selectable::OnPointerClick(event);
    if (const float row = RowScreenHeight(); row > 0)
        Focus(m_FocusedIndex + int(std::lround((Object().ScreenRect().Centre().y - event.Position.y) / row)));
}

void VerticalScroller::OnBeginDrag(const PointerEvent&) {
    m_Scroller.BeginDrag();
}

// The list follows the finger: pulled up, it brings the later items to the middle.
void VerticalScroller::OnDrag(const PointerEvent& event) {
    if (const float row = RowScreenHeight(); row > 0)
        m_Scroller.Drag(event.Delta.y / row);
}

void VerticalScroller::OnEndDrag(const PointerEvent&) {
    m_Scroller.EndDrag(kSnapSeconds);
}

void VerticalScroller::OnScroll(const PointerEvent& event) {
    if (event.Scroll.y != 0)
        Focus(m_FocusedIndex + (event.Scroll.y > 0 ? -1 : 1));
}

void VerticalScroller::DescribeTarget(TargetDescription& target) const {
    Selectable::DescribeTarget(target);
    if (m_FocusedIndex >= 0 && m_FocusedIndex < Count(m_Labels))
        target.Text = m_Labels[size_t(m_FocusedIndex)];
}

void VerticalScroller::Update() {
    Selectable::Update();
    m_Scroller.Update(Time::DeltaTime());
}

// The rows stand in a column under the middle line, the one at the position on it.
void VerticalScroller::Place(float position) {
    const float height = m_VisibleRows > 0 ? Object().Size().y / float(m_VisibleRows) : 0;
    for (int index = 0; index < Count(m_Labels); ++index) {
        const SceneObject row = m_Items->GetChild(std::to_string(index)).Object();
        row.SetLocalPosition({row.LocalPosition().x, (position - float(index)) * height});
    }
}

} // namespace Corvanta
