#include "devtools/debugsystem/UILogHandler.h"

#include "devtools/debugsystem/DebugSettings.h"
#include "engine/widgets/ScrollList.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Debugging {
namespace {

constexpr Colour kWarningColour{1, 0.92156863f, 0.015686275f, 1}, kErrorColour{1, 0, 0, 1};

} // namespace

UILogHandler::UILogHandler() {
    if (DebugSettings::IsEnabled(TypeName()))
        _Init();
}

UILogHandler::~UILogHandler() {
    Remove();
}

UITools::BindingManager& UILogHandler::Binding() const {
    return *m_LogUI.GetComponent<UITools::BindingManager>();
}

void UILogHandler::_Init() {
    if (m_LogUI)
        return;
    m_LogUI = Assets::LoadTemplate("LogUI").Instantiate();
    m_LogUI.KeepAcrossScenes();
    auto& binding = Binding();
    binding.SetButtonCallback("Open", [this] { ShowWindow(true); });
    binding.SetButtonCallback("Close", [this] { ShowWindow(false); });
    binding.SetButtonCallback("ScrollToBottom", [this] {
        Binding().GetObject("LogScroll").GetComponent<ScrollList>()->SetNormalisedPosition({0, 0});
    });
    binding.SetTextField("ErrorCount", fmt::format("({0})", numErrors));
    binding.SetTextField("WarningCount", fmt::format("({0})", numWarnings));
    ShowWindow(false);
}

void UILogHandler::Remove() {
    if (m_LogUI)
        m_LogUI.Destroy();
    m_LogUI = {};
    m_EntryCount = 0;
}

void UILogHandler::ShowWindow(bool isShown) {
    Binding().ShowSceneObject("LogWindow", isShown);
    Binding().ShowSceneObject("OpenButton", !isShown);
}

void UILogHandler::Log(std::string_view log, std::string_view stack, EngineLogType type) {
    Log(log, stack, NameOf(type));
}

void UILogHandler::Log(std::string_view log, std::string_view stack, std::string_view type) {
    if (m_Paused || !m_LogUI)
        return;
    if (type == "Warning")
        ++numWarnings;
    else if (type == "Error" || type == "Exception")
        ++numErrors;
    auto& binding = Binding();
    auto& entries = binding.GetCollectionBinding("Content");
    if (m_EntryCount >= kMaxEntries)
        entries.RemoveChild(fmt::format("Entry{0}", m_EntryCount - kMaxEntries));
    const std::string id = fmt::format("Entry{0}", m_EntryCount++);
    UITools::BindingManager& entry = entries.AddChild(id);
    entry.SetTextField("Title", log);
    if (type == "Warning")
        entry.SetTextColor("Title", kWarningColour);
    else if (type == "Error" || type == "Exception")
        entry.SetTextColor("Title", kErrorColour);
    if (stack.empty()) {
        entry.GetObject("ContentBlock").Destroy();
        entry.SetButtonInteractable("EntryButton", false);
    } else {
        entry.SetTextField("Content", fmt::format("\n{0}", stack));
        entry.SetButtonCallback("EntryButton", [&entry] {
            const SceneObject content = entry.GetObject("ContentBlock");
            content.SetActive(!content.IsActiveInHierarchy());
        });
    }
    binding.SetTextField("ErrorCount", fmt::format("({0})", numErrors));
    binding.SetTextField("WarningCount", fmt::format("({0})", numWarnings));
}

void UILogHandler::OnEnabled(std::string_view handler, bool enabled) {
    if (handler != TypeName())
        return;
    if (enabled)
        _Init();
    else
        Remove();
}

std::optional<Rect> UILogHandler::OpenButtonRect() const {
    if (!m_LogUI)
        return std::nullopt;
    return Binding().GetObject("OpenButton").ScreenRect();
}

} // namespace Corvanta::VLW::Debugging
