/*
 * Records session events in memory, in a track file and in the log. Every event ends up in the
 * `LogEvent` overload that takes a time. A click goes first to the UI tracker, which words it and
 * raises `OnUIEvent`; the subscription made in `Init` brings that text back to `LogEvent`.
 */
#include "devtools/debugsystem/TrackingSystem.h"

#include "app/logging/M.h"
#include "core/time/Clock.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "engine/widgets/Text.h"

namespace Corvanta::VLW::Debugging {
namespace {

constexpr std::string_view kChannel = "TrackingSystem";

/// The names from the top of the scene down to the object, as a report shows where a control lies.
std::string HierarchyOf(SceneObject object) {
    std::vector<std::string> names;
    // Walks from the object up to the root, so the names come out in reverse and are turned round
    // below.
    for (; object; object = object.Parent())
        names.push_back(object.Name());
    std::ranges::reverse(names);
    return fmt::format("{0}", fmt::join(names, " -> "));
}

/// A control's own words where it has them: the text of its only child.
std::string LabelOf(SceneObject object) {
    const auto children = object.Children();
    // With no child, several children or an only child without text, the object's own name serves
    // instead.
    if (children.size() == 1)
        if (const Text* text = children.front().GetComponent<Text>())
            return text->Value();
    return object.Name();
}

} // namespace

void DebugUIEventTracker::LogCustomClick(SceneObject object, std::string_view type) {
    // One press fills two lines, for example "Button 'Play' was pressed." and then "Menu ->
    // PlayButton".
    OnUIEvent(fmt::format("{0} '{1}' was pressed.\n{2}", type, LabelOf(object), HierarchyOf(object)));
}

TrackingSystem::TrackingSystem() {
    std::string product(DebugSystem::ProductName());
    // A colon is not allowed in a Windows file name.
    std::erase(product, ':');
    m_Filename =
        fmt::format("TrackFile_{0}_{1}.txt", DebugSystem::LocalNow().ToString("yyyyMMddHHmmssfff"), product);
}

void TrackingSystem::Init() {
    LogEvent("Application started");
    m_UIEventTracker = std::make_unique<DebugUIEventTracker>();
    m_UIEventTracker->OnUIEvent.Add(this, [this](std::string text) { LogEvent(std::move(text)); });
}

void TrackingSystem::LogEvent(std::string eventName) {
    LogEvent(Clock::UtcNow(), std::move(eventName));
}

void TrackingSystem::LogEvent(DateTime time, std::string eventName) {
    // Built before the name is moved into the list, which leaves `eventName` unspecified.
    const std::string line = fmt::format("[{0}] {1}\n", time.ToString("dd/MM/yyyy HH:mm:ss"), eventName);
    m_TrackedEvents.push_back({time, std::move(eventName)});
    Utils::AppendToFile(DebugSystem::SessionId, m_Filename, line, EDebugFileTypes::TrackFile);
    M::Log(kChannel, line);
}

void TrackingSystem::LogCustomClick(SceneObject object, std::string_view type) {
    // The tracker exists only after `Init`; earlier clicks are dropped.
    if (m_UIEventTracker)
        m_UIEventTracker->LogCustomClick(object, type);
}

} // namespace Corvanta::VLW::Debugging
