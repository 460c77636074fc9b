#pragma once

#include "core/time/DateTime.h"
#include "server/http/Router.h"

#include <functional>
#include <memory>

namespace Corvanta::Server {

/// The network side: HTTP and websockets on one port and one thread. All of Beast stays behind it.
class Listener {
public:
    /// Hands the reply to its second argument, at once or later.
    using Dispatch = std::function<void(const Request&, std::function<void(Response)>)>;

    /// Port 0 picks a free one. Throws if the address cannot be had.
    Listener(const std::string& host, int port, TimeSpan idleLimit);
    ~Listener();

    int Port() const;

    /// Serves until `Stop`. Every connection has ended when it returns.
    void Run(const Router& router, Dispatch dispatch);

    /// Runs `action` on the serving thread, after the requests that have already arrived.
    void Defer(std::function<void()> action);

    /// Any thread may call this.
    void Stop();
    void StopOnSignals();

private:
    struct Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

} // namespace Corvanta::Server
