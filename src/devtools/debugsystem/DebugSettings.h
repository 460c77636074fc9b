#pragma once

#include "core/data/OrderedMap.h"
#include "devtools/functions/DebugFunction.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Debugging {

/// One parameter of a debug function in its popup: a switch, a list of an enum's members or a text field,
/// holding the value once it is one of the parameter's type.
class DebugFunctionParameterInput : public Component {
public:
    void SetParameter(const Debug::Parameter& parameter);
    const std::optional<Debug::Value>& GetValue() const { return m_Value; }

    void OnToggleValueChanged(bool isOn);
    void OnDropdownValueChanged(int index);
    void OnInputValueChanged(const std::string& text);

protected:
    void ReadFields(const Fields&) override;

private:
    Weak<UITools::BindingManager> m_Binding;
    Debug::Parameter m_Parameter;
    std::optional<Debug::Value> m_Value;
};

/// The debug settings panel: the log outlets' switches, the log channels as a tree, the debug functions and
/// the bug-report form. It destroys itself when closed, and once a report it sent has gone.
class DebugSettings : public Component {
public:
    /// Whether the log outlet of that type name runs; one never switched does.
    static bool IsEnabled(std::string_view typeName);

    /// Green for a channel that speaks, red for a silent one, darker the deeper it lies.
    static Colour ChannelColour(bool isEnabled, int depth);
    /// "2024-03-05-17-08-09_…" as "05/03/2024 (17:08:09)"; a name of another form as it is.
    static std::string SessionLabel(std::string_view sessionDirName);
    /// "GiveCards( (int32) count)": the name and each parameter's type and name.
    static std::string FunctionLabel(const Debug::DebugFunction& function);

    void ToggleAll();
    void OpenReport();
    void SendReport();
    void CancelReport();
    void AddRecipientPressed();
    void RecipientFieldChanged(const std::string& text);
    void OnExecuteDebugFunction();
    void CloseFunctionPopup();

protected:
    void ReadFields(const Fields&) override;
    void Start() override;
    void Update() override;

private:
    void SetUpToggles();
    void SetUpFunctions();
    void OpenFunctionPopup(std::size_t function);

    void AddChannelButton(const std::string& channel, std::optional<int> position = {});
    void RemoveChannelButton(const std::string& channel);
    void OnChannelClicked(const std::string& channel);
    void OnExpandClicked(const std::string& channel);
    void ColourChannel(const std::string& channel);
    /// The channel's button and those of its shown children, and theirs.
    void RecolourFrom(const std::string& channel);
    std::vector<std::string> ChildrenOf(const std::string& channel) const;
    bool HasNested(const std::string& channel) const;
    std::string RowIdOf(const std::string& channel) const;

    Task<> Send(std::vector<std::string> recipients, std::string report, std::string session);
    void RebuildRecipientToggles();
    void ShowReportError(std::string_view error);

    Weak<UITools::BindingManager> m_Binding;
    std::vector<Debug::DebugFunction> m_DebugFunctions;
    std::vector<std::string> m_Channels;
    OrderedMap<std::string, bool> m_ChannelExpandStates;
    OrderedMap<std::string, std::string> m_ChannelButtons;   ///< Channel to its row.
    OrderedMap<std::string, std::string> m_RecipientToggles; ///< Address to its row.
    std::vector<std::string> m_Sessions;
    std::optional<std::size_t> m_PendingMethod;
    std::vector<Weak<DebugFunctionParameterInput>> m_ParameterInputs;
    bool m_IsSending = false;
};

} // namespace Corvanta::VLW::Debugging
