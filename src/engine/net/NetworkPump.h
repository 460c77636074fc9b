#pragma once

namespace Corvanta {

/// Drives the HTTP client and the websockets in a process that has no `Engine` to do it.
class NetworkPump {
public:
    /// Call this before making a client. An `Engine` may still be started afterwards, without a display.
    static void Start();

    /// Handles what the sockets have brought, waiting a millisecond at most. Does nothing before `Start`.
    static void Run();
};

} // namespace Corvanta
