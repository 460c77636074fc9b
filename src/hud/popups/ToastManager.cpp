#include "hud/popups/ToastManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"

namespace Corvanta {

CORVANTA_COMPONENT(ToastManager)

void ToastManager::ForceClose() {
    m_IsForceClose = true;
    m_ToastQueue.clear();
}

std::optional<Rect> ToastManager::GetShownRect() const {
    const SceneObject panel = UI().GetObject("Panel");
    if (!panel || !panel.IsActiveInHierarchy())
        return std::nullopt;
    return panel.ScreenRect();
}

void ToastManager::Update() {
    if (!IsEnabled || IsBusy || m_ToastQueue.empty())
        return;
    Toast next = std::move(m_ToastQueue.front());
    m_ToastQueue.pop_front();
    Show(std::move(next));
}

Task<> ToastManager::Show(Toast toast) {
    IsBusy = true;
    m_IsForceClose = false;
    UI().ShowSceneObject("Panel", true);
    UI().SetTextLocField("ToastTextLoc", toast.TextKey, toast.TextParams);
    for (; toast.Time > 0 && !m_IsForceClose; toast.Time -= Time::DeltaTime())
        co_await NextFrame();
    UI().ShowSceneObject("Panel", false);
    IsBusy = false;
    Invoke(toast.OnComplete);
}

} // namespace Corvanta
