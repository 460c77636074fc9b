#include "hub/core/ui/RoutineExecutor.h"

namespace Corvanta::VLW::Hub::Utils {

CORVANTA_COMPONENT(RoutineExecutor)

RoutineExecutor& RoutineExecutor::Instance() {
    if (!s_Cache) {
        const SceneObject object = SceneObject::Create("Lumora.RoutineExecutor");
        object.KeepAcrossScenes();
        s_Cache = &object.AddComponent<RoutineExecutor>();
    }
    return *s_Cache;
}

Task<> RoutineExecutor::StartRoutine(Task<> routine) {
    return Instance().Component::StartRoutine(std::move(routine));
}

void RoutineExecutor::GlobalStopAllRoutines() {
    Instance().StopAllRoutines();
}

Task<> RoutineExecutor::StartThrowingRoutine(Task<> routine, ErrorAction onError) {
    return StartRoutine(RunThrowingIterator(std::move(routine), std::move(onError)));
}

// A task carries the failures of whatever it awaited, so this guards the whole routine, nested steps too.
Task<> RoutineExecutor::RunThrowingIterator(Task<> routine, ErrorAction onError) {
    struct StopWithIt {
        Task<> Routine;
        ~StopWithIt() { Routine.Stop(); } // Stopping the guard, or its owner going, stops the routine.
    } guard{routine};
    try {
        co_await routine;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (...) {
        if (onError)
            onError(std::current_exception());
    }
}

} // namespace Corvanta::VLW::Hub::Utils
