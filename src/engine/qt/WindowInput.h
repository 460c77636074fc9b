#pragma once

#include "engine/Engine.h"
#include "engine/input/DeviceEvent.h"

#include <QMouseEvent>

namespace Corvanta {

/// Takes all input away from the window's items and queues it for the next frame.
class WindowInput : public QObject {
public:
    explicit WindowInput(const EngineOptions& options);

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void PostMouse(const QMouseEvent& event, DeviceEvent::Stroke stroke) const;

    bool m_IsMouseAFinger;
};

} // namespace Corvanta
