#pragma once

#include "core/Event.h"
#include "core/Tracked.h"
#include "core/time/DateTime.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::Debugging {

struct TrackedEvent {
    DateTime time;
    std::string eventName;
};

/// Turns what a person did with the controls into lines of the track file.
class DebugUIEventTracker {
public:
    Event<std::string> OnUIEvent;

    /// A press that the game noticed itself, of a control of kind `type` ("Button", "Card").
    void LogCustomClick(SceneObject object, std::string_view type);
};

/// The session's track file: one line a moment worth knowing, each also logged.
class TrackingSystem : public Tracked {
public:
    TrackingSystem();

    void Init();
    void LogEvent(std::string eventName);
    void LogEvent(DateTime time, std::string eventName);
    void LogCustomClick(SceneObject object, std::string_view type);

    const std::string& Filename() const { return m_Filename; }
    const std::vector<TrackedEvent>& TrackedEvents() const { return m_TrackedEvents; }

private:
    std::vector<TrackedEvent> m_TrackedEvents;
    std::string m_Filename;
    std::unique_ptr<DebugUIEventTracker> m_UIEventTracker;
};

} // namespace Corvanta::VLW::Debugging
