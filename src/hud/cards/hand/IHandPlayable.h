#pragma once

namespace Corvanta {

struct PointerEvent;

/// A card or a souvenir, as the `HandInteractionHandler` on the same object reports input to it.
class IHandPlayable {
public:
    virtual ~IHandPlayable() = default;

    virtual void HandleDragStart(const PointerEvent& event) = 0;
    virtual void HandleDragUpdate(const PointerEvent& event) = 0;
    virtual void HandleDragEnd() = 0;
    virtual void HandlePointerEnter() = 0;
    virtual void HandlePointerDown() = 0;
    virtual void HandlePointerUp() = 0;
    virtual void HandlePointerExit() = 0;
};

} // namespace Corvanta
