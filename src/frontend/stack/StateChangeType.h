#pragma once

namespace Corvanta {

/// What happens to a screen as the stack changes.
enum class StateChangeType { OnEnter, OnExit, OnSuspend, OnResume };

} // namespace Corvanta
