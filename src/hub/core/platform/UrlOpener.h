#pragma once

#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/values/HubError.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvanta::Lumora::Infrastructure {

class UrlAlreadyOpeningException : public VLW::Hub::HubException {
public:
    explicit UrlAlreadyOpeningException(std::string url)
        : HubException("Another URL is already opening"), URL(std::move(url)) {}

    std::string URL; ///< The one that was refused.
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// True when another application came to the front within half a second, so that the address was
    /// taken up; false when nothing did. Fails at once with `UrlAlreadyOpeningException` while an earlier
    /// address is still waiting for its answer.
    virtual Task<bool> TryOpenUrlAsync(std::string url) = 0;
};

/// Opens an address with the system and tells from the application's pause whether anything took it.
/// The half second is counted on the game's clock, on the main thread, so that a test can step it.
class UrlOpener : public IUrlOpener, public TaskOwner {
public:
    static constexpr TimeSpan kTimeout = TimeSpan::FromMilliseconds(500);

    explicit UrlOpener(IMessageBus& messageBus);
    ~UrlOpener() override;

    Task<bool> TryOpenUrlAsync(std::string url) override;

private:
    using PendingOpen = std::shared_ptr<Promise<bool>>;

    void OnApplicationPaused(const Core::Message::ApplicationPausedMessage&);
    Task<> TimeOut(PendingOpen open);
    void Complete(bool wasTakenUp);

    IMessageBus& m_MessageBus;
    TimeSpan m_Timeout = kTimeout;
    PendingOpen m_TaskCompletionSource; ///< Empty while idle.
};

} // namespace Corvanta::Lumora::Infrastructure
