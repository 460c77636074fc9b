#pragma once

#include "engine/Subsystem.h"
#include "engine/system/Application.h"

#include <optional>

namespace Corvanta {

/// What the operating system has told us, passed on at the start of a frame.
class ApplicationState : public Subsystem<ApplicationState> {
public:
    void RaiseChanges();

    Application::Notices Events;
    std::optional<int> ExitStatus;
    bool HasFocus = true, IsPaused = false;
};

} // namespace Corvanta
