#pragma once

#include "core/time/DateTime.h"
#include "server/http/Router.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvanta::Server {

/// What one listener may hold, so that no number of peers can take the process's memory or
/// descriptors from the others.
struct ListenerLimits {
    TimeSpan IdleLimit = TimeSpan::FromSeconds(30);

    /// Bytes queued for one websocket, and for all: past the first that peer is dropped, past the second
    /// the one with the most.
    size_t MaxQueuedPerSocket = 4 << 20;
    size_t MaxQueuedInAll = 64 << 20;

    /// Past this an account's oldest websocket is dropped.
    int MaxSocketsPerAccount = 8;

    /// Descriptors kept free for the database and for new requests: near the process's limit, the
    /// connection that has waited longest for a request is closed to make room, or else the new one.
    int SpareDescriptors = 64;
};

/// The network side: HTTP and websockets on one port. Each of its network threads runs a loop of its own,
/// and the connections are spread over them in turn, each on a strand of its own there for reading,
/// parsing, framing and writing. Requests, websocket messages and whatever is deferred run on the serving
/// strands, one for each lane on a thread of its own: each lane is a whole set of the services, and on its
/// strand they run one at a time. What a lane's handler replies and pushes goes to the network's loops in
/// order as the handler ends, each loop woken once for all of it. A request goes to the lane of
/// its `LaneKey`, or to the next lane in turn without one; a websocket stays with the lane that accepted its
/// upgrade. All of Beast stays behind it.
class Listener {
public:
    /// Hands the reply to its second argument, at once or later.
    using Dispatch = std::function<void(const Request&, std::function<void(Response)>)>;

    /// One lane's routes, and what serves its requests.
    struct Lane {
        const Router* Routes = nullptr;
        Listener::Dispatch Dispatch;
    };

    /// What it holds now; any thread may ask.
    struct Usage {
        size_t QueuedBytes = 0, MostQueuedBytes = 0; ///< The second since it started.
        int Connections = 0, Sockets = 0;
    };

    /// Port 0 picks a free one. Throws if the address cannot be had. `threads`, the network's, is clamped
    /// to 1 to 64, and `lanes` to 1 to `kMaxLanes`.
    Listener(const std::string& host, int port, const ListenerLimits& limits, int threads = 1, int lanes = 1);
    ~Listener();

    static constexpr int kMaxLanes = 16;

    int Port() const;
    int Lanes() const;
    Usage CurrentUsage() const;

    /// Serves until `Stop`, on the calling thread and the others it starts, with one entry of `lanes` for
    /// each lane. Each lane's dispatch and its routes' handlers run on its serving strand. Every
    /// connection has ended when it returns.
    void Run(std::vector<Lane> lanes);

    /// Runs `action` on that lane's serving strand, after the requests that have already reached it. Any
    /// thread may call this.
    void Defer(int lane, std::function<void()> action);

    /// Runs `action` on the calling thread, handing on what it replies and pushes as a serving strand's
    /// handler does: in order as it ends, each network loop woken once for all of it. Any thread may call
    /// this.
    void Gather(const std::function<void()>& action);

    /// Any thread may call this.
    void Stop();
    void StopOnSignals();

private:
    struct Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

} // namespace Corvanta::Server
