#include "hub/core/ui/FullscreenSpinner.h"

#include "core/Log.h"
#include "core/async/Wait.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(FullscreenSpinner)

void FullscreenSpinner::Show() {
    Log::Info("FullscreenSpinner: Show: Showing spinner");
    Object().SetActive(true);
    m_IsVisible = true;
}

void FullscreenSpinner::ShowAfterDelay(double delayInSeconds) {
    ShowAfterDelayAsync(delayInSeconds);
}

Task<> FullscreenSpinner::ShowAfterDelayAsync(double delayInSeconds) {
    if (m_IsVisible) {
        Log::Info("FullscreenSpinner: ShowAfterDelay: Fullscreen Spinner is already visible. returning");
        co_return;
    }
    if (m_DelayCancellationSource) {
        Log::Info("FullscreenSpinner: ShowAfterDelay: Delayed show is already running. Hide then re-open if "
                  "you really need to show the spinner");
        co_return;
    }
    m_DelayCancellationSource.emplace();
    const CancellationToken token = m_DelayCancellationSource->Token();
    Log::Info(
        fmt::format("FullscreenSpinner: ShowAfterDelay: Showing spinner in [{0}] seconds", delayInSeconds));
    bool isCancelled = false;
    try {
        co_await Delay(TimeSpan::FromSeconds(delayInSeconds), token);
        if (!token.IsCancellationRequested())
            Show();
    } catch (const OperationCancelledException&) {
        Log::Info("FullscreenSpinner: ShowAfterDelay: Delay cancelled");
        isCancelled = true;
    }
    // A cancelled show still counts as waiting until the frame is over, so that a show asked for right
    // after the hide that cancelled it does not slip through.
    if (isCancelled)
        co_await NextFrame();
    m_DelayCancellationSource.reset();
}

void FullscreenSpinner::Hide() {
    Log::Info("FullscreenSpinner: Hide: Hiding spinner");
    if (m_DelayCancellationSource) {
        Log::Info("FullscreenSpinner: Hide: Cancelling delay");
        m_DelayCancellationSource->Cancel();
    }
    Object().SetActive(false);
    m_IsVisible = false;
}

} // namespace Corvanta::VLW::Hub
