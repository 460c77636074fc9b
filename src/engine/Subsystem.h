#pragma once

#include <stdexcept>

namespace Corvanta {

/// Base of the engine's inner parts. There is one of each while the engine lives, and the engine's free
/// functions reach it through `Current`.
template <typename T>
class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    static T& Current() {
        if (!s_Current)
            throw std::logic_error("There is no engine");
        return static_cast<T&>(*s_Current);
    }

protected:
    Subsystem() {
        if (s_Current)
            throw std::logic_error("There is an engine already");
        s_Current = this;
    }
    ~Subsystem() { s_Current = nullptr; }

private:
    static inline Subsystem* s_Current = nullptr;
};

} // namespace Corvanta
