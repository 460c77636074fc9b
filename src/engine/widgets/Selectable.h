#pragma once

#include "core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ITarget.h"

namespace Corvanta {

class Selectable;

/// Where the selection goes from a control. A link holds in every mode but `None`.
struct Navigation {
    enum class ModeType { None, Horizontal, Vertical, Automatic, Explicit };
    BOOST_DESCRIBE_NESTED_ENUM(ModeType, None, Horizontal, Vertical, Automatic, Explicit)

    ModeType Mode = ModeType::Automatic;
    bool WrapAround = false;
    Weak<Selectable> Up, Down, Left, Right;
};

/// Base of the controls: it can be hovered, pressed, disabled, and selected by a gamepad. It sits on an item
/// of the kit's `Control` type, whose properties show its state.
///
/// Fields: `navigation` (the mode), `wrapAround`, `up`, `down`, `left`, `right`.
class Selectable : public Component, public IPointerHandler, public ISelectionHandler, public ITarget {
public:
    Navigation Links;

    /// False too while an object above it takes no input.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    void Select();

    /// Where a move leads, or null. Controls that something covers are passed over.
    Selectable* FindNeighbour(MoveDirection direction) const;

    /// Moves the selection on in the order of the tree, as the Tab key does.
    static void SelectNext(bool isBackwards);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;
    void DescribeTarget(TargetDescription& target) const override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// A click with the left button. It counts as a submit unless overridden.
    virtual void OnClicked() { OnSubmit(); }

private:
    static std::vector<Selectable*> Candidates();
    bool IsUncovered() const;
    Selectable* FindNearest(Vector2 direction) const;
};

} // namespace Corvanta
