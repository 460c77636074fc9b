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
///
/// The button must never hide what the player would press or read, whatever the screen, so twice a second
/// it checks its place and, when something has come beneath it, moves to the first of a few spots near the
/// screen's edges that is clear.
class UILogHandler : public ILogHandler {
public:
    /// The window keeps this many entries, the oldest going first, so that a long session stays fast.
    static constexpr int kMaxEntries = 500;
    /// How often the button looks at what lies beneath it.
    static constexpr float kPlacementInterval = 0.5f;

    UILogHandler();
    ~UILogHandler() override;

    std::string_view TypeName() const override { return "VLW.Debugging.UILogHandler"; }

    void Log(std::string_view log, std::string_view stack, EngineLogType type) override;
    void Log(std::string_view log, std::string_view stack, std::string_view type) override;
    void OnEnabled(std::string_view handler, bool enabled) override;
    void Update() override;
    void Pause(bool pause) override { m_Paused = pause; }

    /// The open button's place on the screen, or nothing while there is no window.
    std::optional<Rect> OpenButtonRect() const;
    SceneObject LogUI() const { return m_LogUI; }

    /// Moves the button now if anything lies beneath it; `Update` calls it on its own.
    void PlaceOpenButton();

private:
    void _Init();
    void Remove();
    void ShowWindow(bool isShown);
    UITools::BindingManager& Binding() const;
    /// Whether nothing that can be pressed, read or seen as a panel lies in that part of the screen.
    bool IsClear(const Rect& area) const;

    SceneObject m_LogUI;
    int numWarnings = 0, numErrors = 0, m_EntryCount = 0;
    bool m_Paused = false;
    float m_SincePlaced = 0;
};

} // namespace Corvanta::VLW::Debugging
