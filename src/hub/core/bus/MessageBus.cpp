/*
 * Keeps one list of handlers per message type and calls them in turn, in the order they
 * subscribed, on the broadcaster's own thread. Nothing is queued: a broadcast returns after its
 * last handler, and one without subscribers does nothing.
 */
#include "hub/core/bus/MessageBus.h"

namespace Corvanta::Lumora::Core::MessageBus {

void MessageBus::BroadcastErased(std::type_index type, const void* message) {
    const auto found = m_Subscriptions.find(type);
    if (found == m_Subscriptions.end())
        return;
    // The list sits behind a pointer, so this reference survives if a handler subscribes to
    // another type and the map grows.
    const Subscriptions& subscriptions = *found->second;
    const uint64_t version = subscriptions.Version;
    for (size_t i = 0; i < subscriptions.Handlers.size(); ++i) {
        // A copy: the handler may be removed, and its function with it, by what it calls.
        const auto function = subscriptions.Handlers[i].Function;
        function(message);
        if (subscriptions.Version != version)
            throw std::logic_error("The subscriptions of a message changed while it was being delivered");
    }
}

void MessageBus::Subscribe(std::type_index type, Handler handler) {
    auto& subscriptions = m_Subscriptions[type];
    if (!subscriptions)
        subscriptions = std::make_unique<Subscriptions>();
    subscriptions->Handlers.push_back(std::move(handler));
    ++subscriptions->Version;
}

void MessageBus::Unsubscribe(std::type_index type, const std::function<bool(const Handler&)>& matches) {
    const auto found = m_Subscriptions.find(type);
    if (found == m_Subscriptions.end())
        return;
    auto& handlers = found->second->Handlers;
    // A request that matches nothing leaves the version alone, so it does not stop a running
    // delivery.
    if (const auto handler = std::ranges::find_if(handlers, matches); handler != handlers.end()) {
        handlers.erase(handler);
        ++found->second->Version;
    }
}

} // namespace Corvanta::Lumora::Core::MessageBus
