#pragma once

#include "hub/core/events/Disposer.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Corvanta::Lumora::Core::MessageBus {

/// Names one subscription of a function object, which has nothing else to remove it by.
struct MessageSubscription {
    uint64_t Id = 0;
};

/// Typed messages from a publisher to whoever subscribed, neither knowing the other. A message reaches
/// the subscribers of exactly the type it is broadcast as: not those of a base or a derived type.
///
/// Unlike the hub's events, a handler subscribed twice is called twice. A handler that throws ends the
/// broadcast, and the failure reaches the broadcaster unlogged. A handler must not subscribe or
/// unsubscribe for the type that is being delivered: the delivery then stops with `std::logic_error`.
class IMessageBus {
public:
    virtual ~IMessageBus() = default;

    template <typename T>
    void Broadcast(const T& message) {
        BroadcastErased(typeid(T), &message);
    }

    template <typename T, typename Target, typename Owner>
        requires std::derived_from<Target, Owner>
    void SubscribeToMessage(Target* target, void (Owner::*method)(const T&), IDisposer* disposer = nullptr) {
        Subscribe(typeid(T),
                  Handler{.Target = target, .Method = method, .Function = Erase<T>(target, method)});
        if (disposer)
            disposer->Add([this, target, method] { UnsubscribeFromMessage<T>(target, method); });
    }

    template <typename T>
    MessageSubscription SubscribeToMessage(std::function<void(const T&)> action,
                                           IDisposer* disposer = nullptr) {
        const MessageSubscription subscription{++m_LastId};
        Subscribe(typeid(T), Handler{.Id = subscription.Id, .Function = [action](const void* message) {
                                         action(*static_cast<const T*>(message));
                                     }});
        if (disposer)
            disposer->Add([this, subscription] { UnsubscribeFromMessage<T>(subscription); });
        return subscription;
    }

    /// Removes the first equal subscription, if there is one.
    template <typename T, typename Target, typename Owner>
        requires std::derived_from<Target, Owner>
    void UnsubscribeFromMessage(Target* target, void (Owner::*method)(const T&)) {
        Unsubscribe(typeid(T), [&](const Handler& handler) {
            const auto* added = std::any_cast<decltype(method)>(&handler.Method);
            return handler.Target == static_cast<const void*>(target) && added && *added == method;
        });
    }

    template <typename T>
    void UnsubscribeFromMessage(MessageSubscription subscription) {
        Unsubscribe(typeid(T), [&](const Handler& handler) { return handler.Id == subscription.Id; });
    }

protected:
    struct Handler {
        uint64_t Id = 0;
        const void* Target = nullptr;
        std::any Method;
        std::function<void(const void*)> Function;
    };

    virtual void BroadcastErased(std::type_index type, const void* message) = 0;
    virtual void Subscribe(std::type_index type, Handler handler) = 0;
    virtual void Unsubscribe(std::type_index type, const std::function<bool(const Handler&)>& matches) = 0;

private:
    template <typename T, typename Target, typename Method>
    static std::function<void(const void*)> Erase(Target* target, Method method) {
        return [target, method](const void* message) { (target->*method)(*static_cast<const T*>(message)); };
    }

    uint64_t m_LastId = 0;
};

class MessageBus : public IMessageBus {
protected:
    void BroadcastErased(std::type_index type, const void* message) override;
    void Subscribe(std::type_index type, Handler handler) override;
    void Unsubscribe(std::type_index type, const std::function<bool(const Handler&)>& matches) override;

private:
    struct Subscriptions {
        std::vector<Handler> Handlers;
        uint64_t Version = 0; ///< Changes with every subscription, so that a delivery sees its list change.
    };

    // A list, once made for a type, stays: a delivery may hold on to it while a handler runs.
    std::unordered_map<std::type_index, std::unique_ptr<Subscriptions>> m_Subscriptions;
};

} // namespace Corvanta::Lumora::Core::MessageBus

namespace Corvanta {
using Lumora::Core::MessageBus::IMessageBus;
using Lumora::Core::MessageBus::MessageBus;
} // namespace Corvanta
