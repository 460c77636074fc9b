#pragma once

#include "hub/core/events/HubEvent.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace Corvanta::VLW::Hub {

template <typename T>
class IReadonlyUpdateable {
public:
    virtual ~IReadonlyUpdateable() = default;

    virtual const T& Value() const = 0;
    /// With `invokeNow`, the action is called at once with the current value, even if it was there already.
    virtual EventSubscription Subscribe(std::function<void(T)> onUpdateAction, bool invokeNow) = 0;
    virtual void Unsubscribe(EventSubscription subscription) = 0;
};

template <typename T>
class IUpdateable : public IReadonlyUpdateable<T> {
public:
    virtual void SetValue(T value) = 0;
};

/// A value that tells its subscribers when it changes, and only then.
template <typename T>
class Updateable : public IUpdateable<T> {
public:
    explicit Updateable(T startingValue = {}, IDisposer* disposer = nullptr)
        : m_OnUpdate(
              fmt::format("Updateable<{0}>.{1}", boost::core::demangle(typeid(T).name()), "m_OnUpdate"),
              disposer) {
        SetValue(std::move(startingValue));
    }

    const T& Value() const override { return m_Value; }

    /// Subscribers read the new value through `Value` as well as from their argument.
    void SetValue(T value) override {
        if (value == m_Value)
            return;
        m_Value = std::move(value);
        m_OnUpdate.Invoke(m_Value);
    }

    EventSubscription Subscribe(std::function<void(T)> onUpdateAction, bool invokeNow) override {
        if (!onUpdateAction)
            return {};
        const EventSubscription subscription = m_OnUpdate.Add(onUpdateAction);
        if (invokeNow)
            onUpdateAction(m_Value);
        return subscription;
    }

    void Unsubscribe(EventSubscription subscription) override { m_OnUpdate.Remove(subscription); }

    /// Forgets the subscribers; the value stays.
    void Dispose() { m_OnUpdate.Dispose(); }

private:
    Event<T> m_OnUpdate;
    T m_Value{};
};

} // namespace Corvanta::VLW::Hub
