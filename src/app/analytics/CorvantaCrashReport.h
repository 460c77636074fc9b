#pragma once

#include <exception>

namespace Corvanta {

// TODO: Pass reports to the crash-report backend once the player has consented. Until then they are dropped.
class CorvantaCrashReport {
public:
    void LogException(std::exception_ptr) {}
};

} // namespace Corvanta
