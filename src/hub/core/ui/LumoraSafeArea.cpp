/*
 * Keeps a panel inside the screen's safe area by turning that area into shares of the panel's
 * parent. OnCreated records the template's margins, and each frame Refresh compares the safe area
 * and the parent's size with the last ones used, calling Fit only when one has changed.
 */
#include "hub/core/ui/LumoraSafeArea.h"

#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta::VLW {

CORVANTA_COMPONENT(LumoraSafeArea)

namespace {

// The object's rectangle in its parent's space.
Rect RectInParent(SceneObject object) {
    const Rect own = object.LocalRect();
    const Vector2 position = object.LocalPosition();
    return {own.Min + position, own.Max + position};
}

} // namespace

void LumoraSafeArea::ReadFields(const Fields& fields) {
    fields.Read("ignoreBottomBar", m_IgnoreBottomBar);
}

void LumoraSafeArea::OnCreated() {
    m_Panel = Object();
    const Rect parent = m_Panel.Parent().LocalRect();
    const Rect own = RectInParent(m_Panel);
    // Measured before the first Refresh, because Fit overwrites the size and position that these
    // margins come from.
    m_OffsetMin = own.Min - parent.Min;
    m_OffsetMax = own.Max - parent.Max;
    Refresh();
}

void LumoraSafeArea::SetSafeAreaSource(std::function<Rect()> source) {
    m_SafeAreaSource = std::move(source);
    Refresh();
}

void LumoraSafeArea::Refresh() {
    const Rect safeArea = m_SafeAreaSource ? m_SafeAreaSource() : Screen::SafeArea();
    if (safeArea.Min != m_LastSafeArea.Min || safeArea.Max != m_LastSafeArea.Max) {
        m_LastSafeArea = safeArea;
        Fit();
        const Vector2 size = safeArea.Size();
        Log::Info(fmt::format(
            "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
            m_Panel.Name(), safeArea.Min.x, safeArea.Min.y, size.x, size.y, Screen::Width(),
            Screen::Height()));
    } else if (m_Panel.Parent().Size() != m_FittedParentSize) {
        Fit(); // The shares of the parent hold as it grows, as anchors would.
    }
}

// Example for y: a safe area from 100 to 1900 on a screen 2000 high gives shares 0.05 and 0.95. In
// a parent from 0 to 1000 with margins 10 and -10, the panel spans 60 to 940.
void LumoraSafeArea::Fit() {
    const Vector2 screen(Screen::Width(), Screen::Height());
    const Rect parent = m_Panel.Parent().LocalRect();
    m_FittedParentSize = parent.Size();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    Vector2 anchorMin = m_LastSafeArea.Min / screen;
    const Vector2 anchorMax = m_LastSafeArea.Max / screen;
    if (m_IgnoreBottomBar)
        anchorMin.y = 0;
    const Rect target{parent.Min + parent.Size() * anchorMin + m_OffsetMin,
                      parent.Min + parent.Size() * anchorMax + m_OffsetMax};
    // Margins wider than the fitted area would make the size negative, so it stops at 0.
    m_Panel.SetSize(glm::max(target.Size(), Vector2(0)));
    // LocalRect is read after SetSize, so that the panel's new lower corner lands on the target's.
    m_Panel.SetLocalPosition(target.Min - m_Panel.LocalRect().Min);
}

} // namespace Corvanta::VLW
