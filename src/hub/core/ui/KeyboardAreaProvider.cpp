/*
 * Reports which part of the screen the keyboard covers and runs a callback once it covers
 * something. The base class polls CoveredArea once a frame, while its subclasses supply the area
 * and say whether a touch keyboard exists.
 */
#include "hub/core/ui/KeyboardAreaProvider.h"

#include "core/async/Wait.h"
#include "engine/system/Screen.h"
#include "hub/core/HubHost.h"
#include "hub/core/ui/RoutineExecutor.h"

namespace Corvanta::VLW::Hub {

std::unique_ptr<IKeyboardAreaProvider> KeyboardAreaProviderBase::CreateForPlatform() {
    if (HubSwitches::Current().IsAndroid)
        return std::make_unique<AndroidKeyboardAreaProvider>(std::make_unique<WindowDisplayFrame>());
    return std::make_unique<EngineKeyboardAreaProvider>();
}

void KeyboardAreaProviderBase::WaitForKeyboardFullyOpened(Action onComplete) {
    // A call made during a wait is dropped together with its `onComplete`; StopRoutines must come
    // first to replace it.
    if (m_Routine.IsRunning())
        return;
    // Without a keyboard the height could stay 0 and the wait would never end.
    if (!HasTouchKeyboard())
        return Invoke(onComplete);
    m_Routine = RoutineExecutor::StartRoutine(WaitUntilCovered(std::move(onComplete)));
}

Task<> KeyboardAreaProviderBase::WaitUntilCovered(Action onComplete) {
    co_await WaitUntil(this, [this] { return CoveredArea().Height > 0; });
    Invoke(onComplete);
}

KeyboardArea EngineKeyboardAreaProvider::CoveredArea() const {
    const float width = float(Screen::Width());
    return {.X = width * 0.5f, .Y = 0, .Width = width, .Height = 0};
}

KeyboardArea EngineKeyboardAreaProvider::EditorCoveredArea() {
    const float width = float(Screen::Width());
    // Y is the centre, so half of the height: 650 / 2 = 325.
    return {.X = width * 0.5f, .Y = 325, .Width = width, .Height = 650};
}

int WindowDisplayFrame::VisibleWidth() const {
    return Screen::Width();
}

int WindowDisplayFrame::ScreenHeight() const {
    return Screen::Height();
}

KeyboardArea AndroidKeyboardAreaProvider::CoveredArea() const {
    const float visibleWidth = float(m_Frame->VisibleWidth());
    const float coveredHeight = float(m_Frame->ScreenHeight() - m_Frame->VisibleHeight());
    // With a screen height of 2400 and 1600 visible, 800 rows are covered and their centre lies at
    // y = 400.
    return {
        .X = visibleWidth * 0.5f, .Y = coveredHeight * 0.5f, .Width = visibleWidth, .Height = coveredHeight};
}

} // namespace Corvanta::VLW::Hub
