/*
 * Draws the state that `DeveloperConsole` holds and passes the developer's input back to it. The
 * console's events either switch the panel at once or mark the output and the command list as
 * stale, and `Update` redraws what is stale while the console is open. To open or close, the
 * overlay asks the console, whose visibility event then comes back to `ShowVisibility`.
 * `Construct` and `ReadFields` must both have run before `OnCreated`, which uses the console and
 * the UI that they set.
 */
#include "devtools/console/DeveloperConsoleView.h"

#include "core/data/Strings.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugSettings.h"
#include "engine/input/Input.h"
#include "engine/input/Navigator.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollList.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

#include <filesystem>

namespace Corvanta {

CORVANTA_COMPONENT(DeveloperConsoleView)

bool IsTextBeingTyped() {
    // With nothing selected, or a selected object that has no `ITextEditor`, this is false. A
    // field that is selected but not being edited does not count either.
    const SceneObject selected = Selection::Current();
    const auto* editor = selected ? selected.GetComponent<ITextEditor>() : nullptr;
    return editor && editor->IsEditing();
}

DeveloperConsoleView& DeveloperConsoleView::Create(Container& project) {
    const SceneObject holder = SceneObject::Create("DeveloperConsole");
    holder.KeepAcrossScenes();
    holder.StretchOverParent();
    const SceneObject overlay = Assets::LoadTemplate("DeveloperConsole").Instantiate(holder, &project);
    // The debug managers put their buttons here.
    project.BindInstance<UITools::BindingManager>(*overlay.GetComponent<UITools::BindingManager>())
        .WithId("DebugUI");
    return *overlay.GetComponent<DeveloperConsoleView>();
}

void DeveloperConsoleView::Construct(DeveloperConsole& console, DebugSettings& settings) {
    m_Console = &console;
    m_Settings = &settings;
}

Files::Path DeveloperConsoleView::SaveFiles() const {
    const Files::Path folder = m_Settings->DumpRoot() / "ConsoleFiles";
    std::filesystem::create_directories(folder);
    const auto files = m_Console->SaveFiles();
    // Just the last part of an offered name is used: "logs/a.json" is written as "a.json" in this
    // folder, so two names that end alike share one path.
    for (const auto& file : files)
        Files::WriteAtomically(folder / Files::Path(file.Name).filename(), file.Content);
    Log::Info(fmt::format("Saved {0} files to {1}", files.size(), folder.string()));
    return folder;
}

void DeveloperConsoleView::ReadFields(const Fields&) {
    m_UI = Object().GetComponent<UITools::BindingManager>();
}

void DeveloperConsoleView::OnCreated() {
    m_UI->SetButtonCallback("CloseButton", [this] { m_Console->Hide(); });
    m_UI->SetButtonCallback("RunButton", [this] { RunTypedLine(); });
    m_UI->SetButtonCallback("SaveFilesButton", [this] { SaveFiles(); });
    InputField& field = Field();
    field.OnSubmitted.Add(this, [this](const std::string&) {
        // Enter must not count as an ended edit, which `Update` could take for Escape and close
        // the console.
        m_HasEditEnded = false;
        RunTypedLine();
    });
    field.OnEndEdit.Add(this, [this](const std::string&) { m_HasEditEnded = true; });
    // These two only set flags, so many changes within a frame cost one redraw, and none while the
    // console is closed.
    m_Console->OnOutputChanged.Add(this, [this] { m_IsOutputStale = true; });
    m_Console->OnCommandsChanged.Add(this, [this] { m_AreCommandsStale = true; });
    m_Console->OnVisibilityChanged.Add(this, &DeveloperConsoleView::ShowVisibility);
    // The console may already be open by now, so the panel takes its present state instead of
    // waiting for the next change.
    ShowVisibility(m_Console->IsVisible());
}

// The open state lives in the console, not here. Left open without its overlay, it would go on
// holding back the shortcuts of `DebugManager`, which tests `IsVisible`.
void DeveloperConsoleView::OnDestroyed() {
    if (m_Console->IsVisible())
        m_Console->Hide();
}

InputField& DeveloperConsoleView::Field() const {
    return m_UI->GetBinding<UITools::BindInputField>("CommandField")->Widget();
}

void DeveloperConsoleView::Update() {
    // An edit that ends with no press elsewhere was ended by Escape if the line keeps the selection, and
    // by a screen below that took the selection otherwise: the console is on top, so the line takes it back.
    const bool hasEditEnded = std::exchange(m_HasEditEnded, false) && !Input::WasPressed(PointerButton::Left);
    const bool wasCancelled = hasEditEnded && Selection::Current() == Field().Object();
    if (hasEditEnded && !wasCancelled && m_Console->IsVisible())
        Field().BeginEditing();
    if (!m_Console->IsVisible()) {
        if (Input::WasKeyPressed(kOpenKey) && !IsTextBeingTyped())
            m_Console->Show();
        return;
    }
    if (wasCancelled || Input::WasKeyPressed("Escape")) {
        Input::UseKeyPress("Escape");
        m_Console->Hide();
        return;
    }
    if (m_IsOutputStale)
        ShowOutput();
    else if (m_FramesToFollowOutput > 0) {
        --m_FramesToFollowOutput;
        FollowOutput();
    }
    if (m_AreCommandsStale)
        ShowCommands();
}

void DeveloperConsoleView::ShowVisibility(bool isVisible) {
    m_UI->ShowSceneObject("Panel", isVisible);
    // Ending the edit also lets the open key work again, since `Update` ignores it while a
    // selected field is being edited.
    if (!isVisible)
        return Field().EndEditing();
    ShowOutput();
    ShowCommands();
    Field().BeginEditing();
}

void DeveloperConsoleView::ShowOutput() {
    // Cleared before the output is read, so a change reported during the read still causes a
    // redraw in a later frame.
    m_IsOutputStale = false;
    m_UI->SetTextField("OutputText", Strings::Join(m_Console->Output(), "\n"));
    // The list scrolls now and again in the next three updates, as the counter goes 3, 2, 1, 0.
    // New output starts the count afresh.
    m_FramesToFollowOutput = kFramesToFollowOutput;
    FollowOutput();
}

void DeveloperConsoleView::FollowOutput() {
    // The latest lines are what a developer looks for. Wrapped lines settle their height over a frame or
    // two, so the list follows them that long.
    if (auto* output = m_UI->GetObject("Output").GetComponent<ScrollList>()) {
        // The layout comes first, so that the scroll position applies to the height of the new
        // text.
        Object().LayOutNow();
        output->SetNormalisedPosition({0, 0});
    }
}

void DeveloperConsoleView::ShowCommands() {
    m_AreCommandsStale = false;
    const auto commands = m_Console->Commands();
    m_UI->SetTextField("CommandCountText", commands.empty() ? "No commands in this scene"
                                                            : fmt::format("{0} commands", commands.size()));
    auto& list = m_UI->GetCollectionBinding("CommandList");
    list.RemoveAllChildren();
    for (const auto* command : commands) {
        auto& row = list.AddChild(command->Name);
        row.SetTextField("SignatureText", DeveloperConsole::Signature(*command));
        row.SetTextField("DescriptionText", command->Description);
        row.ShowSceneObject("DescriptionText", !command->Description.empty());
        // The callback copies the name and not the `command` pointer, because the row can outlast
        // the command's registration.
        row.SetButtonCallback("CommandButton", [this, name = command->Name] {
            Field().SetValue(name + " ");
            Field().BeginEditing();
        });
    }
}

void DeveloperConsoleView::RunTypedLine() {
    InputField& field = Field();
    // A copy, since the field is emptied before the line runs. The field is thus empty even when
    // the command throws.
    const std::string line = field.Value();
    field.SetValue("");
    try {
        m_Console->Run(line);
    } catch (const std::exception&) {
        // The console has printed it.
    }
    // The command may itself have closed the console, and then the line must not take the keyboard
    // back.
    if (m_Console->IsVisible())
        field.BeginEditing();
}

} // namespace Corvanta
