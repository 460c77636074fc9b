#pragma once

#include "engine/widgets/Selectable.h"

namespace Corvanta {

class CursorManager;

/// Splits a screen into groups of controls, of which one at a time takes part in the navigation.
class SelectiveNavigationParent {
public:
    /// One group: the controls in and below its object.
    class ParentNavigationItem : public Component {
    public:
        Action m_OnSelected, m_OnDeSelected;

        void SetCursorManager(CursorManager* cursor);
        bool IsSetToSkip() const { return m_SkipItem; }
        void MarkAsSkippable(bool skip);

        /// With the flag, the controls are switched off while the group has no focus, and not just passed
        /// over.
        void GetChildSelectables(bool disableSelectableOnUnfocus);
        void ToggleSelectableEnable(bool isEnabled);

        void OnSelected() const { Invoke(m_OnSelected); }
        void OnDeselected() const { Invoke(m_OnDeSelected); }

    private:
        void SelectFirstChild() const;

        Weak<CursorManager> m_CursorManager;
        std::vector<std::pair<Weak<Selectable>, Navigation::ModeType>> m_ChildSelectables;
        bool m_SkipItem = false, m_DisableSelectableOnUnfocus = false;
    };

    /// Without a cursor the groups set the selection themselves.
    explicit SelectiveNavigationParent(CursorManager* cursor = nullptr) : m_CursorManager(cursor) {}

    void AddParentNavigationItem(ParentNavigationItem& item) { m_ParentNavigationElements.push_back(&item); }
    void InitialiseSelectables(bool disableSelectableOnUnfocus);
    void Clear() { m_ParentNavigationElements.clear(); }

    void SetFocusFirstElement() { SetFocus(0, false); }
    void SetFocusNext() { SetFocus(Wrapped(m_NavigationFocusIndex + 1), false); }
    void SetFocusPrev() { SetFocus(Wrapped(m_NavigationFocusIndex - 1), true); }

    /// A group that is marked to skip passes the focus on, to the left or the right.
    void SetFocus(int index, bool tabbedLeft);
    void SetIndexToSkip(int index, bool skip);

    // Those of the focused group.
    void OnSelected() const;
    void OnDeselected() const;

private:
    int Wrapped(int index) const;
    ParentNavigationItem* ItemAt(int index) const;

    CursorManager* m_CursorManager;
    int m_NavigationFocusIndex = 0;
    std::vector<Weak<ParentNavigationItem>> m_ParentNavigationElements;
};

} // namespace Corvanta
