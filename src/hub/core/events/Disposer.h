#pragma once

#include <functional>
#include <vector>

namespace Corvanta::Lumora::Infrastructure::IOC {

/// Collects the clean-up of an owner, so that one call undoes every subscription it made.
class IDisposer {
public:
    virtual ~IDisposer() = default;

    virtual void Add(std::function<void()> action) = 0;
    virtual bool HasBeenDisposed() const = 0;
};

/// Runs its actions once, in the order they were added. One added after that is refused.
class Disposer : public IDisposer {
public:
    void Add(std::function<void()> action) override;
    bool HasBeenDisposed() const override { return m_HasBeenDisposed; }
    void Dispose();

private:
    std::vector<std::function<void()>> m_Actions;
    bool m_HasBeenDisposed = false;
};

} // namespace Corvanta::Lumora::Infrastructure::IOC

namespace Corvanta {
using Lumora::Infrastructure::IOC::Disposer;
using Lumora::Infrastructure::IOC::IDisposer;
} // namespace Corvanta
