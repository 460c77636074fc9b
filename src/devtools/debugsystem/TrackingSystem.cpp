#include "devtools/debugsystem/TrackingSystem.h"

#include "app/logging/M.h"
#include "core/time/Clock.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace Corvanta::VLW::Debugging {
namespace {

constexpr std::string_view kChannel = "TrackingSystem";
/// How far above a drop-down's row toggle the drop-down itself lies.
constexpr int kDropdownRowDepth = 4;

/// The names from the top of the scene down to the object, as a report shows where a control lies.
std::string HierarchyOf(SceneObject object) {
    std::vector<std::string> names;
    // Layout items without a name of their own say nothing about where the control is.
    for (; object; object = object.Parent())
        if (!object.Name().empty())
            names.push_back(object.Name());
    std::ranges::reverse(names);
    return fmt::format("{0}", fmt::join(names, " -> "));
}

/// A control's own words where it has them: its text, or the text of its only child; else its name.
std::string LabelOf(SceneObject object) {
    if (object.HasProperty("text"))
        if (std::string text = object.PropertyAs<std::string>("text"); !text.empty())
            return text;
    const auto children = object.Children();
    if (children.size() == 1)
        if (const Text* text = children.front().GetComponent<Text>())
            return text->Value();
    return object.Name();
}

} // namespace

void DebugUIEventTracker::Update() {
    const SceneObject selected = InputSystem::Current().Navigation.Selected();
    if (selected == m_PreviousSelected)
        return;
    if (unregisterPrevious)
        std::exchange(unregisterPrevious, {})();
    if (Button* button = selected ? selected.GetComponent<Button>() : nullptr) {
        button->OnClick.Add(this, [this, selected] { _OnButtonPressed(selected); });
        unregisterPrevious = [this, watched = Weak<Button>(button)] {
            if (watched)
                watched->OnClick.RemoveAll(this);
        };
    } else if (Toggle* toggle = selected ? selected.GetComponent<Toggle>() : nullptr) {
        // A drop-down's rows are toggles; the drop-down reports its own choice.
        SceneObject above = selected;
        for (int step = 0; step < kDropdownRowDepth && above.Parent(); ++step)
            above = above.Parent();
        if (!above.GetComponent<Dropdown>()) {
            toggle->OnValueChanged.Add(this,
                                       [this, selected](bool isOn) { _OnToggleChanged(selected, isOn); });
            unregisterPrevious = [this, watched = Weak<Toggle>(toggle)] {
                if (watched)
                    watched->OnValueChanged.RemoveAll(this);
            };
        }
    } else if (const Dropdown* dropdown = selected ? selected.GetComponent<Dropdown>() : nullptr) {
        const auto& options = dropdown->Options();
        const int value = dropdown->Value();
        OnUIEvent(
            fmt::format("Dropdown '{0}' was set to '{1}'\n{2}", selected.Name(),
                        value >= 0 && value < static_cast<int>(options.size()) ? options[size_t(value)] : "",
                        HierarchyOf(selected)));
    }
    m_PreviousSelected = selected;
}

void DebugUIEventTracker::_OnButtonPressed(SceneObject button) {
    if (button)
        LogCustomClick(button, "Button");
}

void DebugUIEventTracker::_OnToggleChanged(SceneObject toggle, bool isOn) {
    if (!toggle)
        return;
    std::string label = LabelOf(toggle);
    if (const auto texts = toggle.GetComponentsInChildren<Text>(); label.empty() && !texts.empty())
        label = texts.front()->Value();
    OnUIEvent(
        fmt::format("Toggle '{0}' was {1}\n{2}", label, isOn ? "checked" : "unchecked", HierarchyOf(toggle)));
}

void DebugUIEventTracker::LogCustomClick(SceneObject object, std::string_view type) {
    OnUIEvent(fmt::format("{0} '{1}' was pressed.\n{2}", type, LabelOf(object), HierarchyOf(object)));
}

TrackingSystem::TrackingSystem() {
    std::string product(DebugSystem::ProductName());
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
    const std::string line = fmt::format("[{0}] {1}\n", time.ToString("dd/MM/yyyy HH:mm:ss"), eventName);
    m_TrackedEvents.push_back({time, std::move(eventName)});
    Utils::AppendToFile(DebugSystem::SessionId, m_Filename, line, EDebugFileTypes::TrackFile);
    M::Log(kChannel, line);
}

void TrackingSystem::Update() {
    if (m_UIEventTracker)
        m_UIEventTracker->Update();
}

void TrackingSystem::LogCustomClick(SceneObject object, std::string_view type) {
    if (m_UIEventTracker)
        m_UIEventTracker->LogCustomClick(object, type);
}

} // namespace Corvanta::VLW::Debugging
