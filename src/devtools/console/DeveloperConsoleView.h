#pragma once

#include "core/io/Files.h"
#include "engine/scene/Component.h"

namespace Corvanta {

class DeveloperConsole;
class InputField;
struct DebugSettings;
namespace UITools {
class BindingManager;
}

/// The console's overlay, which lies over every scene for the whole run of a development build. The
/// backquote key opens it, unless something is being typed elsewhere; Escape and its close button close it.
/// Enter or Run runs the line; pressing a listed command puts its name in the line. "Save files" writes the
/// files that the tools offer into the dump folder's "ConsoleFiles".
class DeveloperConsoleView : public Component {
public:
    static constexpr std::string_view kOpenKey = "QuoteLeft";

    /// Makes the overlay, kept across scenes, with its services from `project`.
    static DeveloperConsoleView& Create(Container& project);

    void Construct(DeveloperConsole& console, DebugSettings& settings);

    /// Writes the offered files; gives the folder.
    Files::Path SaveFiles() const;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void ShowVisibility(bool isVisible);
    void ShowOutput();
    void FollowOutput();
    void ShowCommands();
    void RunTypedLine();
    InputField& Field() const;

    DeveloperConsole* m_Console = nullptr;
    DebugSettings* m_Settings = nullptr;
    Weak<UITools::BindingManager> m_UI;
    bool m_IsOutputStale = true, m_AreCommandsStale = true;
    static constexpr int kFramesToFollowOutput = 3;
    int m_FramesToFollowOutput = 0;
    bool m_HasEditEnded = false; ///< In this frame, and not by Enter.
};

/// Whether a text field is being typed in, so that keys are letters and not shortcuts.
bool IsTextBeingTyped();

} // namespace Corvanta
