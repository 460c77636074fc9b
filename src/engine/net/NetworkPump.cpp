#include "engine/net/NetworkPump.h"

#include "engine/Engine.h"
#include "engine/qt/Window.h"

#include <QCoreApplication>
#include <QThread>

namespace Corvanta {

// The toolkit can be started only once in a process, so it is started as an engine without a display would
// start it: an engine that comes later in the same process can still open its window.
void NetworkPump::Start() {
    StartToolkit(EngineOptions{.IsHeadless = true});
}

void NetworkPump::Run() {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(200);
}

} // namespace Corvanta
