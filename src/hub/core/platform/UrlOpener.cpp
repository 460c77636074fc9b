#include "hub/core/platform/UrlOpener.h"

#include "core/async/Wait.h"
#include "engine/system/Application.h"

namespace Corvanta::Lumora::Infrastructure {

UrlOpener::UrlOpener(IMessageBus& messageBus) : m_MessageBus(messageBus) {
    m_MessageBus.SubscribeToMessage(this, &UrlOpener::OnApplicationPaused);
}

UrlOpener::~UrlOpener() {
    m_MessageBus.UnsubscribeFromMessage(this, &UrlOpener::OnApplicationPaused);
}

Task<bool> UrlOpener::TryOpenUrlAsync(std::string url) {
    if (m_TaskCompletionSource)
        return FailedTask<bool>(UrlAlreadyOpeningException(std::move(url)));
    m_TaskCompletionSource = std::make_shared<Promise<bool>>();
    const Task<bool> result = m_TaskCompletionSource->GetTask();
    Application::OpenUrl(url);
    TimeOut(m_TaskCompletionSource);
    return result;
}

// Whichever comes first, the pause or the time-out, completes the open; the other finds it gone.
void UrlOpener::OnApplicationPaused(const Core::Message::ApplicationPausedMessage&) {
    Complete(true);
}

Task<> UrlOpener::TimeOut(PendingOpen open) {
    co_await Delay(m_Timeout);
    if (m_TaskCompletionSource == open) // Not a later open, which has a time-out of its own.
        Complete(false);
}

void UrlOpener::Complete(bool wasTakenUp) {
    if (const PendingOpen open = std::exchange(m_TaskCompletionSource, nullptr))
        open->SetResult(wasTakenUp);
}

} // namespace Corvanta::Lumora::Infrastructure
