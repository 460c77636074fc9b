#include "devtools/remote/WebSocketInput.h"

#include "core/Log.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Debugging::Remote {

void WebSocketInput::SetInput(float x, float y) {
    Log::Info(fmt::format("SETTING INPUT TO ({0:.1f}, {1:.1f})", x, y));
    m_Down = true;
    m_Position = {x, y};
}

void WebSocketInput::Release() {
    m_Down = false;
    m_Released = true;
}

std::optional<Touch> WebSocketInput::GetTouch(int index) const {
    if (index == 0 && (m_Down || m_Released))
        return Touch{.Id = 0,
                     .Position = m_Position,
                     .Delta = {},
                     .Phase = m_Down ? Touch::PhaseType::Began : Touch::PhaseType::Ended};
    const auto& touches = Input::Touches();
    if (index >= 0 && index < static_cast<int>(touches.size()))
        return touches[static_cast<size_t>(index)];
    return std::nullopt;
}

void WebSocketInput::EndFrame() {
    if (!m_Down)
        m_Released = false;
}

} // namespace Corvanta::VLW::Debugging::Remote
