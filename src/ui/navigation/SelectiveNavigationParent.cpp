/*
 * Gives the focus to one group of controls at a time and takes the others out of the navigation.
 * InitialiseSelectables collects the controls of each group and switches the groups off, so a call
 * that sets the focus has to follow it. SetFocus then steps past skipped groups, switches on the
 * one it lands on, and that group selects its first active control.
 */
#include "ui/navigation/SelectiveNavigationParent.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "ui/navigation/CursorManager.h"

namespace Corvanta {

using ParentNavigationItem = SelectiveNavigationParent::ParentNavigationItem;

CORVANTA_COMPONENT(ParentNavigationItem)

void ParentNavigationItem::SetCursorManager(CursorManager* cursor) {
    m_CursorManager = cursor;
}

void ParentNavigationItem::MarkAsSkippable(bool skip) {
    m_SkipItem = skip;
    if (skip)
        OnDeselected();
}

void ParentNavigationItem::GetChildSelectables(bool disableSelectableOnUnfocus) {
    m_DisableSelectableOnUnfocus = disableSelectableOnUnfocus;
    const auto known = std::exchange(m_ChildSelectables, {});
    for (Selectable* control : Object().GetComponentsInChildren<Selectable>(true)) {
        // One that this group has switched off keeps the mode that it had before.
        const auto* before = FindIf(known, [&](const auto& child) { return child.first.Get() == control; });
        m_ChildSelectables.emplace_back(control, before ? before->second : control->Links.Mode);
    }
}

void ParentNavigationItem::ToggleSelectableEnable(bool isEnabled) {
    if (m_SkipItem)
        return;
    // The controls are held weakly, and the loop below uses each one directly, so those that are
    // gone must be dropped first.
    std::erase_if(m_ChildSelectables, [](const auto& child) { return !child.first; });
    for (const auto& [control, mode] : m_ChildSelectables) {
        if (m_DisableSelectableOnUnfocus) {
            control->SetEnabled(isEnabled);
            control->SetInteractable(isEnabled);
        } else {
            // A mode of None also makes CursorManager::ForceRefocus pass the control over, which
            // keeps a refocus out of groups without the focus.
            control->Links.Mode = isEnabled ? mode : Navigation::ModeType::None;
        }
    }
    if (!isEnabled)
        return OnDeselected();
    SelectFirstChild();
    OnSelected();
}

void ParentNavigationItem::SelectFirstChild() const {
    for (const auto& [control, mode] : m_ChildSelectables)
        if (control->Object().IsActiveInHierarchy())
            return m_CursorManager ? m_CursorManager->SelectSceneObject(control->Object())
                                   : control->Select();
}

void SelectiveNavigationParent::InitialiseSelectables(bool disableSelectableOnUnfocus) {
    for (const auto& item : m_ParentNavigationElements) {
        item->SetCursorManager(m_CursorManager);
        item->GetChildSelectables(disableSelectableOnUnfocus);
        item->ToggleSelectableEnable(false);
    }
}

int SelectiveNavigationParent::Wrapped(int index) const {
    // The 1 avoids a remainder by zero when there are no groups. Adding count handles steps to the
    // left: with 3 groups, -1 % 3 is -1, and -1 + 3 gives 2.
    const int count = std::max(1, Count(m_ParentNavigationElements));
    return (index % count + count) % count;
}

ParentNavigationItem* SelectiveNavigationParent::ItemAt(int index) const {
    return index >= 0 && index < Count(m_ParentNavigationElements)
               ? m_ParentNavigationElements[size_t(index)].Get()
               : nullptr;
}

void SelectiveNavigationParent::SetFocus(int index, bool tabbedLeft) {
    if (!ItemAt(index))
        return Log::Error(fmt::format("Index doesn't exist in collection {0}. Specified index {1}",
                                      "SelectiveNavigationParent", index));
    const auto& items = m_ParentNavigationElements;
    // The count of tries ends the search when every group is skipped, back at the index where it
    // began.
    for (int tried = 0; tried < Count(items) && items[size_t(index)]->IsSetToSkip(); ++tried)
        index = Wrapped(index + (tabbedLeft ? -1 : 1));

    // Runs in index order, so a group can be selected before a later one is told that it lost the
    // focus. Callbacks also see repeats, as each unfocused group that is not skipped is deselected
    // again on every call.
    for (int i = 0; i < Count(items); ++i)
        items[size_t(i)]->ToggleSelectableEnable(i == index);
    m_NavigationFocusIndex = index;
}

void SelectiveNavigationParent::SetIndexToSkip(int index, bool skip) {
    if (ParentNavigationItem* item = ItemAt(index)) {
        item->MarkAsSkippable(skip);
        // Setting the same focus again moves it on if the group is now skipped, or switches the
        // group on if it no longer is.
        if (index == m_NavigationFocusIndex)
            SetFocus(index, false);
    }
}

void SelectiveNavigationParent::OnSelected() const {
    if (const auto* item = ItemAt(m_NavigationFocusIndex))
        item->OnSelected();
}

void SelectiveNavigationParent::OnDeselected() const {
    if (const auto* item = ItemAt(m_NavigationFocusIndex))
        item->OnDeselected();
}

} // namespace Corvanta
