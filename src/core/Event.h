#pragma once

#include "core/Tracked.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanta {

/// A list of handlers, called in the order they were added.
///
/// A handler dies with its target, so nobody needs to unsubscribe in a destructor. A handler may add
/// or remove handlers, or destroy its target or the event itself: those added during a dispatch wait
/// for the next one, and those removed are not called any more.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// Adding the same method twice has it called twice. It may return a task, which runs on by itself.
    template <typename Target, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Target* target, Method method) {
        Add(target, [target, method](Args... args) { (target->*method)(args...); });
        m_Handlers.back()->Method = method;
    }

    /// `target` is whatever `function` captures; null only if that outlives the event.
    void Add(const Tracked* target, std::function<void(Args...)> function) {
        std::erase_if(m_Handlers, [](const auto& handler) { return !handler->IsLive(); });
        auto& handler = *m_Handlers.emplace_back(std::make_shared<Handler>(target, std::move(function)));
        if (target)
            handler.Lifetime = target->Lifetime();
    }

    /// Undoes one `Add`; does nothing if there was none.
    template <typename Method>
    void Remove(const Tracked* target, Method method) {
        const auto found = std::find_if(m_Handlers.rbegin(), m_Handlers.rend(), [&](const auto& handler) {
            const auto* added = std::any_cast<Method>(&handler->Method);
            return handler->IsLive() && handler->Target == target && added && *added == method;
        });
        if (found != m_Handlers.rend())
            (*found)->IsRemoved = true;
    }

    void RemoveAll(const Tracked* target) {
        for (const auto& handler : m_Handlers)
            handler->IsRemoved |= handler->Target == target;
    }

    void Clear() {
        for (const auto& handler : std::exchange(m_Handlers, {}))
            handler->IsRemoved = true;
    }

    bool HasHandlers() const {
        return std::ranges::any_of(m_Handlers, [](const auto& handler) { return handler->IsLive(); });
    }

    /// An exception from a handler ends the dispatch and reaches the caller.
    void operator()(Args... args) const {
        for (const auto& handler : std::vector(m_Handlers))
            if (handler->IsLive())
                handler->Function(args...);
    }

private:
    struct Handler {
        const Tracked* Target;
        std::function<void(Args...)> Function;
        std::any Method;
        std::weak_ptr<const void> Lifetime;
        bool IsRemoved = false;

        bool IsLive() const { return !IsRemoved && (!Target || !Lifetime.expired()); }
    };

    std::vector<std::shared_ptr<Handler>> m_Handlers;
};

using Action = std::function<void()>;

/// Calls a stored callback, if there is one. It calls a copy, so the callback may replace itself.
template <typename... Params, typename... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// Wraps `function` so that it does nothing once `target` is gone.
template <typename Function>
auto WhileAlive(const Tracked* target, Function function) {
    return [lifetime = target->Lifetime(), function = std::move(function)](auto&&... args) {
        if (!lifetime.expired())
            function(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Corvanta
