#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ITarget.h"

namespace Corvanta {

class DeveloperConsole;

/// An invisible button at the top middle of the screen that opens the developer console: for devices
/// without a keyboard. It takes a press only where no other control lies beneath it, so it hides nothing.
/// Its place is fixed when it is made, from the screen's size then.
class ConsoleEnableViaButton : public Component, public IPointerHandler, public ITarget {
public:
    struct PixelRect {
        int X = 0, Y = 0, Width = 0, Height = 0; ///< From the top left.
        bool operator==(const PixelRect&) const = default;
    };
    /// A tenth of the width, centred, and a tenth of the height, at the top.
    static PixelRect RectFor(int screenWidth, int screenHeight);

    /// Makes the button, kept across scenes, with its services from `project`.
    static ConsoleEnableViaButton& Create(Container& project);

    void Construct(DeveloperConsole& console);

    bool WantsPointerAt(Vector2 screenPosition) const override;
    void OnPointerClick(const PointerEvent&) override;
    void DescribeTarget(TargetDescription& target) const override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool HasTargetBeneath(Vector2 screenPosition) const;

    DeveloperConsole* m_Console = nullptr;
    PixelRect m_BtnRect;
    mutable bool m_IsProbing = false;
};

} // namespace Corvanta
