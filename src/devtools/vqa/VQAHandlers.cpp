#include "devtools/vqa/VQAHandlers.h"

#include "core/Log.h"
#include "core/time/Clock.h"

namespace Corvanta::VLW::VQA {

VQAHandler::VQAHandler(VQAAction action) : Action(std::move(action)), m_StartTime(Clock::UtcNow()) {}

double VQAHandler::SecondsSince(DateTime time) const {
    return (Clock::UtcNow() - time).TotalSeconds();
}

bool VQAWaitHandler::IsHandled() {
    const double elapsed = SecondsSince(m_StartTime);
    if (elapsed < Action.WaitTime)
        return false;
    Log::Info(fmt::format("VQAWait IsHandled: elapsed {0}, wait time: {1}", elapsed, Action.WaitTime));
    return true;
}

VQAWaitForOutputHandler::VQAWaitForOutputHandler(VQAAction action)
    : VQAHandler(std::move(action)), m_LastLogTime(m_StartTime) {}

void VQAWaitForOutputHandler::GameOutputReceived(std::string_view output) {
    m_LastLogTime = Clock::UtcNow();
    if (output.find(Action.MagicString) != output.npos)
        m_Handled = true;
}

bool VQAWaitForOutputHandler::Update() {
    if (Action.MaxDuration > 0 && SecondsSince(m_StartTime) >= Action.MaxDuration) {
        Log::Error(fmt::format("Runtime of {0} exceeded!", Action.MaxDuration));
        return false;
    }
    if (Action.SyncWithOtherDevices)
        return true;
    if (Action.MaxLogSilenceDuration >= 1 && SecondsSince(m_LastLogTime) >= Action.MaxLogSilenceDuration) {
        Log::Error(fmt::format("Max log silence duration of {0} exceeded!", Action.MaxLogSilenceDuration));
        return false;
    }
    return true;
}

bool VCQASendCommandHandler::Update() {
    if (!m_Handled) {
        m_SentJson = Json::Write(*Action.Command);
        m_Handled = true;
    }
    return true;
}

} // namespace Corvanta::VLW::VQA
