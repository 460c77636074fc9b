#pragma once

#include "core/time/Clock.h"
#include "engine/widgets/Selectable.h"
#include "frontend/maps/ScrollView.h"

namespace Corvanta {

namespace UITools {
class BindCollection;
}

/// A snapping list of which a few lines show: the focused item sits in the middle, the others above and
/// below it. A drag or the wheel moves the list, which settles on the nearest item; a click on an item
/// brings it to the middle; up and down step it while it is selected, and left and right move on.
///
/// Fields: `items` (the collection whose rows are the items, each with an "ItemLabel" text), `visibleRows`
/// (the lines the list is tall).
class VerticalScroller : public Selectable, public IDragHandler, public IScrollHandler {
public:
    static constexpr float kSnapSeconds = 0.2f;

    /// Raised with the index of the item that comes to the middle.
    Event<int> OnFocusChanged;

    /// One item for each label, the first in the middle; the choice is reported only when it changes.
    void SetItems(const std::vector<std::string>& labels);
    /// The items from that count on are hidden, and one of them that was focused gives way to the last
    /// that shows.
    void SetActiveCount(int count);
    void Focus(int index, bool notify = true);
    int FocusedIndex() const { return m_FocusedIndex; }

    void OnMove(MoveDirection direction) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void DescribeTarget(TargetDescription& target) const override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    float RowScreenHeight() const;
    void Place(float position);

    Weak<UITools::BindCollection> m_Items;
    int m_VisibleRows = 3;
    int m_ActiveCount = 0;
    int m_FocusedIndex = 0;
    std::vector<std::string> m_Labels;
    ScrollController m_Scroller;
};

} // namespace Corvanta
