#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Corvanta {

/// Base of everything that others may outlive while still pointing at it: events skip its
/// handlers and `Weak` handles turn empty once it is gone. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires with this object.
    std::weak_ptr<const void> Lifetime() const { return m_Alive; }

    /// Counts the object as gone from now on. Owners call this just before deleting it, so that
    /// nothing reaches a half-destroyed object.
    virtual void Retire() { m_Alive.reset(); }

private:
    std::shared_ptr<const void> m_Alive = std::make_shared<char>();
};

/// A borrowed pointer that turns empty when its `Tracked` target is gone. Using an empty one throws.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : m_Target(target) {
        if (target)
            m_Lifetime = dynamic_cast<const Tracked&>(*target).Lifetime();
    }

    T* Get() const { return m_Lifetime.expired() ? nullptr : m_Target; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get())
            throw std::logic_error("An object was used that is absent or has been destroyed");
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Lifetime;
};

} // namespace Corvanta
