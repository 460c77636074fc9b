#pragma once

#include "core/Log.h"
#include "core/Tracked.h"
#include "hub/core/events/Disposer.h"

#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// Names one subscription of a function object, which has no identity of its own to remove it by.
struct EventSubscription {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
};

/// What a subscriber sees of an event: it may add and remove itself, but not raise it.
template <typename... Args>
class IEvent {
public:
    virtual ~IEvent() = default;

    template <typename Target>
    using Method = void (Target::*)(Args...);
};

/// The hub's named multicast event. Unlike the game's events it refuses a second subscription of the
/// same handler (a method on the same target), and it can tie a subscription's removal to a disposer.
///
/// `Invoke` calls the subscribers that were there when it began, in the order they came. A subscriber
/// that throws stops the call: the failure is logged under the event's name and passed on. A target
/// that is `Tracked` drops out when it is destroyed, so a forgotten removal never calls a dead object.
///
/// The two-argument form takes no disposer, as the hub's screens have always used it.
template <typename... Args>
class Event : public IEvent<Args...> {
    static constexpr bool kTakesDisposer = sizeof...(Args) != 2;

public:
    using Action = std::function<void(Args...)>;

    explicit Event(std::string name = "") : m_Name(std::move(name)) {}
    Event(std::string name, IDisposer* disposer)
        requires kTakesDisposer
        : m_Name(std::move(name)) {
        if (disposer)
            disposer->Add([this] { Dispose(); });
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <typename Target, typename Owner>
        requires std::derived_from<Target, Owner>
    void Add(Target* target, void (Owner::*method)(Args...)) {
        AddHandler(target, method, nullptr);
    }
    template <typename Target, typename Owner>
        requires std::derived_from<Target, Owner> && kTakesDisposer
    void Add(Target* target, void (Owner::*method)(Args...), IDisposer* disposer) {
        AddHandler(target, method, disposer);
    }

    /// A function object is equal only to itself: the handle is what removes it.
    EventSubscription Add(Action action) { return AddFunction(std::move(action), nullptr); }
    EventSubscription Add(Action action, IDisposer* disposer)
        requires kTakesDisposer
    {
        return AddFunction(std::move(action), disposer);
    }

    template <typename Target, typename Owner>
        requires std::derived_from<Target, Owner>
    void Remove(Target* target, void (Owner::*method)(Args...)) {
        RemoveWhere([&](const Handler& handler) { return handler.Matches(target, method); });
    }
    void Remove(EventSubscription subscription) {
        RemoveWhere([&](const Handler& handler) { return handler.Id == subscription.Id; });
    }

    void Invoke(Args... args) const {
        const auto handlers = m_Handlers;
        if (!handlers)
            return;
        for (const Handler& handler : *handlers) {
            if (!handler.IsLive())
                continue;
            try {
                handler.Function(args...);
            } catch (...) {
                Log::Error("Unhandled Exception in event [" + m_Name + "]");
                throw;
            }
        }
    }

    /// Drops every subscriber. The event can be used again afterwards.
    void Dispose() { m_Handlers.reset(); }

    bool HasSubscribers() const { return m_Handlers && !m_Handlers->empty(); }
    const std::string& Name() const { return m_Name; }

private:
    struct Handler {
        uint64_t Id = 0;
        const void* Target = nullptr;
        std::any Method;
        Action Function;
        std::weak_ptr<const void> Lifetime;
        bool IsTracked = false;

        bool IsLive() const { return !IsTracked || !Lifetime.expired(); }

        template <typename M>
        bool Matches(const void* target, M method) const {
            const auto* added = std::any_cast<M>(&Method);
            return Target == target && added && *added == method;
        }
    };
    using Handlers = std::vector<Handler>;

    template <typename Target, typename M>
    void AddHandler(Target* target, M method, IDisposer* disposer) {
        if (m_Handlers && std::ranges::any_of(*m_Handlers, [&](const Handler& handler) {
                return handler.Matches(target, method);
            }))
            return;
        Handler handler{.Id = ++m_LastId, .Target = target, .Method = method};
        handler.Function = [target, method](Args... args) { (target->*method)(args...); };
        if constexpr (std::is_base_of_v<Tracked, Target>) {
            handler.Lifetime = target->Lifetime();
            handler.IsTracked = true;
        }
        Append(std::move(handler));
        if (disposer)
            disposer->Add([this, target, method] { Remove(target, method); });
    }

    EventSubscription AddFunction(Action action, IDisposer* disposer) {
        const EventSubscription subscription{++m_LastId};
        Append(Handler{.Id = subscription.Id, .Function = std::move(action)});
        if (disposer)
            disposer->Add([this, subscription] { Remove(subscription); });
        return subscription;
    }

    // The list is replaced, never changed in place, so that a running `Invoke` keeps the one it began with.
    void Append(Handler handler) {
        auto handlers = std::make_shared<Handlers>(m_Handlers ? *m_Handlers : Handlers{});
        std::erase_if(*handlers, [](const Handler& old) { return !old.IsLive(); });
        handlers->push_back(std::move(handler));
        m_Handlers = std::move(handlers);
    }

    template <typename Predicate>
    void RemoveWhere(Predicate matches) {
        if (!m_Handlers)
            return;
        const auto found = std::ranges::find_if(*m_Handlers, matches);
        if (found == m_Handlers->end())
            return;
        auto handlers = std::make_shared<Handlers>(*m_Handlers);
        handlers->erase(handlers->begin() + (found - m_Handlers->begin()));
        m_Handlers = handlers->empty() ? nullptr : std::move(handlers);
    }

    std::string m_Name;
    std::shared_ptr<const Handlers> m_Handlers;
    uint64_t m_LastId = 0;
};

} // namespace Corvanta::VLW::Hub
