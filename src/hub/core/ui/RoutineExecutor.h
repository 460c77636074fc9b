#pragma once

#include "engine/scene/Component.h"

#include <exception>
#include <functional>

namespace Corvanta::VLW::Hub::Utils {

/// Runs the routines of plain classes that have no scene object of their own: the keyboard's wait, the
/// polling of a login code, the countdowns of the login screens. A routine here is a `Task<>`, which is
/// started already; the executor keeps it, so that it can be stopped all together.
///
/// Its one object, "Lumora.RoutineExecutor", lives across scenes and is made again should anything
/// destroy it.
class RoutineExecutor : public Component {
public:
    using ErrorAction = std::function<void(std::exception_ptr)>;

    static Task<> StartRoutine(Task<> routine);
    static void StopRoutine(const Task<>& routine) { routine.Stop(); }
    static void GlobalStopAllRoutines();

    /// A failure of the routine goes to `onError` and ends it; without `onError` it is dropped. Stopping
    /// the handle stops the routine too.
    static Task<> StartThrowingRoutine(Task<> routine, ErrorAction onError);

    static RoutineExecutor& Instance();

private:
    static Task<> RunThrowingIterator(Task<> routine, ErrorAction onError);

    static inline Weak<RoutineExecutor> s_Cache;
};

} // namespace Corvanta::VLW::Hub::Utils

namespace Corvanta {
using VLW::Hub::Utils::RoutineExecutor;
}
