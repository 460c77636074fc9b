#pragma once

#include "core/Log.h"
#include "core/data/JsonFwd.h"
#include "engine/automation/Targets.h"
#include "engine/automation/VirtualInput.h"

#include <deque>
#include <mutex>

namespace Corvanta {

/// Plays the game from outside, as a person would: for tests in the same process, and for other programs
/// through `AutomationServer`. Each operation steps frames until its input has taken effect, and throws if
/// it cannot be done. Positions are screen pixels, except in requests, which count from the top left.
class Automation {
public:
    // What only the game knows. While one is unset, `look` names the active scene, and the others fail.
    std::function<std::string()> DescribeScreen;
    std::function<Json::Value()> DescribeGame; ///< An object with "dump" and "events".
    std::function<void(std::string)> RunConsoleLine;
    std::function<void(std::string)> RunRemoteDebugLine; ///< Turns every "_" into a blank first.
    // The remote debug tools: a pointer pressed from outside (in screen pixels), and the marked commands.
    std::function<void(Vector2)> SetRemotePointer;
    std::function<void()> ReleaseRemotePointer;
    std::function<Json::Value()> RemoteCommandSignatures; ///< A list of {"functionName", "parameters"}.
    std::function<void(std::string, std::vector<std::string>)> RunRemoteCommand;

    std::string CurrentScreen() const;
    std::optional<Target> FindTarget(std::string_view id) const;

    /// The id of the selected target, or the empty text.
    std::string Focus() const;

    void Press(std::string_view id) const;
    void Click(Vector2 position) const;
    void Drag(Vector2 from, Vector2 to) const;
    void Pointer(VirtualInput::Stroke stroke, Vector2 position) const;
    void Wheel(Vector2 position, float steps) const;
    void Type(std::string_view text) const;
    void Key(std::string_view name) const;
    void Pad(GamepadButton button) const;

    /// The stick stays there until it is moved again.
    void Stick(GamepadStick stick, Vector2 position) const;

    /// Carries out one request in JSON. Whatever goes wrong is in the reply.
    std::string Answer(std::string_view request);

private:
    Json::Value Perform(const Json::Value& request);
    Json::Value Look() const;
    Json::Value TakeLog();
    void PerformPointer(const Json::Value& request) const;
    void PerformPad(const Json::Value& request) const;
    void PerformRemotePointer(const Json::Value& request) const;
    void Record(LogLevel level, std::string_view text);

    std::mutex m_LogMutex;
    std::deque<std::pair<LogLevel, std::string>> m_Log;
    LogListener m_Listener{[this](LogLevel level, std::string_view text) { Record(level, text); }};
};

} // namespace Corvanta
