#pragma once

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

/// Ticks the platform once a frame, for as long as it lives.
class ConsoleManager : public TaskOwner {
public:
    ConsoleManager() { KeepTicking(); }

private:
    Task<> KeepTicking() {
        for (;;) {
            co_await NextFrame();
            if (Platform* platform = Platform::Get())
                platform->Tick(Time::DeltaTime());
        }
    }
};

} // namespace Corvanta
