#include "devtools/console/ConsoleEnableViaButton.h"

#include "core/Log.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/scene/Assets.h"
#include "engine/system/Screen.h"

namespace Corvanta {

CORVANTA_COMPONENT(ConsoleEnableViaButton)

ConsoleEnableViaButton::PixelRect ConsoleEnableViaButton::RectFor(int screenWidth, int screenHeight) {
    return {screenWidth / 2 - screenWidth / 20, 0, screenWidth / 10, screenHeight / 10};
}

ConsoleEnableViaButton& ConsoleEnableViaButton::Create(Container& project) {
    const SceneObject holder = SceneObject::Create("ConsoleEnableViaButton");
    holder.KeepAcrossScenes();
    holder.StretchOverParent();
    const SceneObject button = Assets::LoadTemplate("ConsoleEnableButton").Instantiate(holder, &project);
    return *button.GetComponent<ConsoleEnableViaButton>();
}

void ConsoleEnableViaButton::Construct(DeveloperConsole& console) {
    m_Console = &console;
}

void ConsoleEnableViaButton::OnCreated() {
    const int width = Screen::Width(), height = Screen::Height();
    m_BtnRect = RectFor(width, height);
    // The object is laid out in canvas units, the rectangle in pixels from the top left.
    const SceneObject parent = Object().Parent();
    const Vector2 perPixel = parent.Size() / Vector2(float(width), float(height));
    Object().SetSize(Vector2(float(m_BtnRect.Width), float(m_BtnRect.Height)) * perPixel);
    Object().SetScreenPosition({float(m_BtnRect.X) + float(m_BtnRect.Width) / 2,
                                float(height) - float(m_BtnRect.Y) - float(m_BtnRect.Height) / 2});
    m_Console->AddHooks(
        this,
        [] {
            Log::Warning("Debug console opening");
            return true;
        },
        [] {
            Log::Warning("Debug console closing");
            return true;
        });
}

void ConsoleEnableViaButton::OnDestroyed() {
    m_Console->RemoveHooks(this);
}

// Every search of what lies under a point asks each handler, so the search beneath runs only on the button.
bool ConsoleEnableViaButton::WantsPointerAt(Vector2 screenPosition) const {
    return !m_IsProbing && !m_Console->IsVisible() && Object().ScreenRect().Contains(screenPosition) &&
           !HasTargetBeneath(screenPosition);
}

bool ConsoleEnableViaButton::HasTargetBeneath(Vector2 screenPosition) const {
    m_IsProbing = true;
    const auto hits = HitTest::All(screenPosition);
    m_IsProbing = false;
    for (const SceneObject& hit : hits)
        for (SceneObject object = hit; object && !object.IsInside(Object()); object = object.Parent())
            for (const auto* handler : object.GetComponents<IPointerHandler>())
                if (dynamic_cast<const Component*>(handler)->IsActiveAndEnabled() &&
                    handler->WantsPointerAt(screenPosition))
                    return true;
    return false;
}

void ConsoleEnableViaButton::OnPointerClick(const PointerEvent&) {
    if (!m_Console->IsVisible())
        m_Console->Show();
}

// Offered to automation only while its middle is free. Where a game's board lies beneath it, a look would
// otherwise search every probe point of the button twice over, for a target that is never there.
void ConsoleEnableViaButton::DescribeTarget(TargetDescription& target) const {
    if (!WantsPointerAt(Object().ScreenRect().Centre()))
        return;
    target.Id = "ConsoleEnableButton";
    target.Kind = "button";
}

} // namespace Corvanta
