#include "engine/net/NetworkPump.h"

#include <QCoreApplication>
#include <QThread>

namespace Corvanta {

void NetworkPump::Start() {
    static int count = 1;
    static char name[] = "corvanta", *arguments[] = {name, nullptr};
    // Never deleted: the network's threads may still be winding down when the process ends.
    if (!QCoreApplication::instance())
        new QCoreApplication(count, arguments);
}

void NetworkPump::Run() {
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(200);
}

} // namespace Corvanta
