#pragma once

#include "devtools/debugsystem/ILogHandler.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Debugging {

/// The log on screen: a small "LOGS" button with the counts of errors and warnings, which opens a window of
/// the lines logged. It exists while its switch is on, and lasts across scenes; the counts outlive it.
class UILogHandler : public ILogHandler {
public:
    /// The window keeps this many entries, the oldest going first, so that a long session stays fast.
    static constexpr int kMaxEntries = 500;

    UILogHandler();
    ~UILogHandler() override;

    std::string_view TypeName() const override { return "VLW.Debugging.UILogHandler"; }

    void Log(std::string_view log, std::string_view stack, EngineLogType type) override;
    void Log(std::string_view log, std::string_view stack, std::string_view type) override;
    void OnEnabled(std::string_view handler, bool enabled) override;
    void Update() override {}
    void Pause(bool pause) override { m_Paused = pause; }

    /// The open button's place on the screen, or nothing while there is no window.
    std::optional<Rect> OpenButtonRect() const;
    SceneObject LogUI() const { return m_LogUI; }

private:
    void _Init();
    void Remove();
    void ShowWindow(bool isShown);
    UITools::BindingManager& Binding() const;

    SceneObject m_LogUI;
    int numWarnings = 0, numErrors = 0, m_EntryCount = 0;
    bool m_Paused = false;
};

} // namespace Corvanta::VLW::Debugging
