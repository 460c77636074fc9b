#include "devtools/debugsystem/DebugSettings.h"

#include "app/logging/M.h"
#include "core/data/EmailAddress.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"
#include "engine/widgets/Button.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <regex>

namespace Corvanta::VLW::Debugging {

CORVANTA_COMPONENT(DebugSettings)
CORVANTA_COMPONENT(DebugFunctionParameterInput)

namespace {

constexpr std::string_view kChannel = "DebugSettings";
constexpr int kBlackDepth = 5;

/// The log outlets' switches, by the binding id of their toggle.
const std::pair<const char*, const char*> kHandlerToggles[] = {
    {"FileLogHandlerToggle", "VLW.Debugging.FileLogHandler"},
    {"UILogHandlerToggle", "VLW.Debugging.UILogHandler"},
};

int DepthOf(std::string_view channel) {
    return static_cast<int>(std::ranges::count(channel, '.')) + 1;
}

void SetButtonText(UITools::BindingManager& binding, std::string_view id, std::string_view text) {
    binding.GetBinding<UITools::BindButton>(std::string(id))
        ->Widget()
        .Object()
        .SetProperty("text", std::string(text));
}

} // namespace

// The parameter inputs.

void DebugFunctionParameterInput::ReadFields(const Fields&) {
    m_Binding = Object().GetComponent<UITools::BindingManager>();
}

void DebugFunctionParameterInput::SetParameter(const Debug::Parameter& parameter) {
    m_Parameter = parameter;
    UITools::BindingManager& binding = *m_Binding;
    binding.SetTextField("ParameterName", parameter.Name);
    switch (parameter.Type.Kind) {
    case Debug::ParameterKind::Bool: {
        binding.GetObject("ParameterToggle").SetActive(true);
        const bool isOn = parameter.Default && std::get<bool>(*parameter.Default);
        binding.SetToggleValue("ParameterToggle", isOn);
        binding.SetToggleCallback("ParameterToggle", [this](bool on) { OnToggleValueChanged(on); });
        m_Value = isOn;
        break;
    }
    case Debug::ParameterKind::Enum: {
        binding.GetObject("ParameterDropdown").SetActive(true);
        auto& dropdown = binding.GetBinding<UITools::BindDropdown>("ParameterDropdown")->Widget();
        dropdown.SetOptions(parameter.Type.EnumNames);
        const int position = parameter.Default ? std::get<std::int32_t>(*parameter.Default) : 0;
        dropdown.SetValue(position, false);
        binding.SetDropdownCallback("ParameterDropdown",
                                    [this](int index) { OnDropdownValueChanged(index); });
        m_Value = Debug::Value{position};
        break;
    }
    default:
        binding.GetObject("ParameterInput").SetActive(true);
        binding.SetInputFieldOnValueChangedCallback("ParameterInput",
                                                    [this](std::string text) { OnInputValueChanged(text); });
        const std::string shown = parameter.Default ? Debug::ToText(*parameter.Default, parameter.Type) : "";
        binding.SetInputField("ParameterInput", shown);
        if (parameter.Default)
            m_Value = parameter.Default;
        break;
    }
}

void DebugFunctionParameterInput::OnToggleValueChanged(bool isOn) {
    m_Value = isOn;
}

void DebugFunctionParameterInput::OnDropdownValueChanged(int index) {
    m_Value = Debug::Value{static_cast<std::int32_t>(index)};
}

void DebugFunctionParameterInput::OnInputValueChanged(const std::string& text) {
    // A text that is not yet a value keeps the last one that was.
    if (auto value = Debug::ConvertObjectToType(text, m_Parameter.Type))
        m_Value = std::move(value);
}

// The panel.

bool DebugSettings::IsEnabled(std::string_view typeName) {
    return DebugSystem::IsLogHandlerEnabled(typeName);
}

Colour DebugSettings::ChannelColour(bool isEnabled, int depth) {
    const float darkening = std::clamp(static_cast<float>(depth) / kBlackDepth, 0.0f, 1.0f);
    const float strength = 1 - darkening;
    return isEnabled ? Colour{0, strength, 0, 1} : Colour{strength, 0, 0, 1};
}

std::string DebugSettings::SessionLabel(std::string_view sessionDirName) {
    static const std::regex kSessionTime(R"((\d+)-(\d+)-(\d+)-(\d+)-(\d+)-(\d+))");
    const std::string time(sessionDirName.substr(0, sessionDirName.find('_')));
    std::smatch part;
    if (!std::regex_match(time, part, kSessionTime))
        return std::string(sessionDirName);
    return fmt::format("{0}/{1}/{2} ({3}:{4}:{5})", part[3].str(), part[2].str(), part[1].str(),
                       part[4].str(), part[5].str(), part[6].str());
}

std::string DebugSettings::FunctionLabel(const Debug::DebugFunction& function) {
    std::string label = function.Name + "(";
    for (std::size_t i = 0; i < function.Parameters.size(); ++i)
        label += fmt::format("{0} ({1}) {2}", i == 0 ? "" : ",", function.Parameters[i].Type.FullName,
                             function.Parameters[i].Name);
    return label + ")";
}

void DebugSettings::ReadFields(const Fields&) {
    m_Binding = Object().GetComponent<UITools::BindingManager>();
}

void DebugSettings::Start() {
    SetUpToggles();
    m_Binding->SetButtonCallback("CloseButton", [this] { Object().Destroy(); });
    SetUpFunctions();
    m_Binding->ShowSceneObject("FunctionPopup", false);
    m_Binding->SetButtonCallback("CloseFunctionPopupButton", [this] { CloseFunctionPopup(); });
    m_Binding->SetButtonCallback("ExecuteButton", [this] { OnExecuteDebugFunction(); });

    m_Channels = DebugSystem::GetDebugChannels();
    std::ranges::sort(m_Channels, Utils::ComesBefore);
    for (const std::string& channel : m_Channels)
        if (DepthOf(channel) == 1 || std::ranges::none_of(m_Channels, [&](const std::string& other) {
                return channel.starts_with(other + ".");
            }))
            AddChannelButton(channel);
    m_Binding->SetButtonCallback("ToggleAllButton", [this] { ToggleAll(); });

    m_Binding->ShowSceneObject("ReportForm", false);
    m_Binding->SetButtonCallback("OpenReportButton", [this] { OpenReport(); });
    m_Binding->SetButtonCallback("SendReportButton", [this] { SendReport(); });
    m_Binding->SetButtonCallback("CancelReportButton", [this] { CancelReport(); });
    m_Binding->SetButtonCallback("AddRecipientButton", [this] { AddRecipientPressed(); });
    m_Binding->SetInputFieldOnValueChangedCallback("AddRecipientField",
                                                   [this](std::string text) { RecipientFieldChanged(text); });
    RecipientFieldChanged("");
}

void DebugSettings::Update() {
    if (!m_PendingMethod)
        return;
    const bool isComplete = std::ranges::all_of(
        m_ParameterInputs, [](const auto& input) { return input && input->GetValue().has_value(); });
    m_Binding->SetButtonInteractable("ExecuteButton", isComplete);
}

void DebugSettings::SetUpToggles() {
    for (const auto& [toggle, handler] : kHandlerToggles) {
        m_Binding->SetToggleValue(toggle, IsEnabled(handler));
        m_Binding->SetToggleCallback(toggle, [name = std::string(handler)](bool isOn) {
            DebugSystem::EnableLogHandler(name, isOn);
            DebugSystem::Instance().OnEnabled(name, isOn);
        });
    }
}

void DebugSettings::SetUpFunctions() {
    m_DebugFunctions = DebugSystem::Instance().GetDebugFunctions();
    m_Binding->ShowSceneObject("FunctionsPanel", !m_DebugFunctions.empty());
    auto& list = m_Binding->GetCollectionBinding("Functions");
    for (std::size_t i = 0; i < m_DebugFunctions.size(); ++i) {
        UITools::BindingManager& row = list.AddChild(fmt::format("Function{0}", i));
        SetButtonText(row, "FunctionButton", FunctionLabel(m_DebugFunctions[i]));
        row.SetButtonCallback("FunctionButton", [this, i] { OpenFunctionPopup(i); });
    }
}

void DebugSettings::OpenFunctionPopup(std::size_t function) {
    // A second function over an open popup replaces it.
    CloseFunctionPopup();
    const Debug::DebugFunction& method = m_DebugFunctions.at(function);
    m_PendingMethod = function;
    m_Binding->SetTextField("FunctionName", FunctionLabel(method));
    m_Binding->SetTextField("FunctionDescription", method.Description);
    m_Binding->ShowSceneObject("FunctionPopup", true);
    m_Binding->ShowSceneObject("ParameterParent", !method.Parameters.empty());
    auto& inputs = m_Binding->GetCollectionBinding("Parameters");
    for (std::size_t i = 0; i < method.Parameters.size(); ++i) {
        UITools::BindingManager& row = inputs.AddChild(fmt::format("Parameter{0}", i));
        auto* input = row.Object().GetComponent<DebugFunctionParameterInput>();
        input->SetParameter(method.Parameters[i]);
        m_ParameterInputs.emplace_back(input);
    }
    Update();
}

void DebugSettings::OnExecuteDebugFunction() {
    if (!m_PendingMethod)
        return;
    const Debug::DebugFunction method = m_DebugFunctions.at(*m_PendingMethod);
    std::vector<Debug::Value> values;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < m_ParameterInputs.size(); ++i) {
        const auto& value = m_ParameterInputs[i]->GetValue();
        if (!value)
            return;
        values.push_back(*value);
        texts.push_back(Debug::ToText(*value, method.Parameters[i].Type));
    }
    const std::string parameters = texts.empty() ? "" : "with parameters: " + Strings::Join(texts, ", ");
    M::LogF(kChannel, "Invoking debug function '{0}' {1}", method.Name, parameters);
    method.Invoke(values);
    CloseFunctionPopup();
}

void DebugSettings::CloseFunctionPopup() {
    m_PendingMethod.reset();
    m_Binding->GetCollectionBinding("Parameters").RemoveAllChildren();
    m_ParameterInputs.clear();
    m_Binding->ShowSceneObject("FunctionPopup", false);
}

// The channel tree.

std::string DebugSettings::RowIdOf(const std::string& channel) const {
    return "Channel " + channel;
}

std::vector<std::string> DebugSettings::ChildrenOf(const std::string& channel) const {
    std::vector<std::string> children;
    for (const std::string& other : m_Channels)
        if (other.starts_with(channel + ".") && DepthOf(other) == DepthOf(channel) + 1)
            children.push_back(other);
    return children;
}

bool DebugSettings::HasNested(const std::string& channel) const {
    return std::ranges::any_of(m_Channels,
                               [&](const std::string& other) { return other.starts_with(channel + "."); });
}

void DebugSettings::AddChannelButton(const std::string& channel, std::optional<int> position) {
    auto& list = m_Binding->GetCollectionBinding("Channels");
    UITools::BindingManager& row = list.AddChild(RowIdOf(channel));
    SetButtonText(row, "ChannelButton", channel);
    m_ChannelButtons[channel] = RowIdOf(channel);
    ColourChannel(channel);
    row.SetButtonCallback("ChannelButton", [this, channel] { OnChannelClicked(channel); });
    row.GetObject("ExpandButton").SetActive(HasNested(channel));
    SetButtonText(row, "ExpandButton", "+");
    m_ChannelExpandStates[channel] = false;
    row.SetButtonCallback("ExpandButton", [this, channel] { OnExpandClicked(channel); });
    if (position)
        row.Object().SetSiblingIndex(*position);
}

void DebugSettings::RemoveChannelButton(const std::string& channel) {
    if (m_ChannelExpandStates.contains(channel) && m_ChannelExpandStates.at(channel))
        for (const std::string& child : ChildrenOf(channel))
            if (m_ChannelButtons.contains(child))
                RemoveChannelButton(child);
    m_ChannelButtons.erase(channel);
    m_ChannelExpandStates.erase(channel);
    m_Binding->GetCollectionBinding("Channels").RemoveChild(RowIdOf(channel));
}

void DebugSettings::ColourChannel(const std::string& channel) {
    const Colour colour = ChannelColour(M::ChannelIsEnabled(channel, true), DepthOf(channel));
    auto& row = m_Binding->GetCollectionBinding("Channels").GetChild(RowIdOf(channel));
    row.GetBinding<UITools::BindButton>("ChannelButton")->Widget().Object().SetProperty("color", colour);
}

void DebugSettings::RecolourFrom(const std::string& channel) {
    if (!m_ChannelButtons.contains(channel))
        return;
    ColourChannel(channel);
    for (const std::string& child : ChildrenOf(channel))
        RecolourFrom(child);
}

void DebugSettings::OnChannelClicked(const std::string& channel) {
    M::EnableChannel(channel, !M::ChannelIsEnabled(channel, true));
    RecolourFrom(channel);
}

void DebugSettings::OnExpandClicked(const std::string& channel) {
    const bool isExpanded = !m_ChannelExpandStates.at(channel);
    auto& row = m_Binding->GetCollectionBinding("Channels").GetChild(RowIdOf(channel));
    if (isExpanded) {
        m_ChannelExpandStates[channel] = true;
        SetButtonText(row, "ExpandButton", "-");
        int position = row.Object().SiblingIndex();
        for (const std::string& child : ChildrenOf(channel))
            AddChannelButton(child, ++position);
    } else {
        SetButtonText(row, "ExpandButton", "+");
        for (const std::string& child : ChildrenOf(channel))
            if (m_ChannelButtons.contains(child))
                RemoveChannelButton(child);
        m_ChannelExpandStates[channel] = false;
    }
}

void DebugSettings::ToggleAll() {
    const std::vector<std::string> shown = m_ChannelButtons.Keys();
    if (shown.empty())
        return;
    const bool enable = !M::ChannelIsEnabled(shown.front(), true);
    for (const std::string& channel : shown)
        M::EnableChannel(channel, enable);
    for (const std::string& channel : shown)
        RecolourFrom(channel);
}

// The report form.

void DebugSettings::OpenReport() {
    m_Binding->ShowSceneObject("ReportForm", true);
    ShowReportError("");
    m_Binding->SetTextField("ReportStatus", "");
    RebuildRecipientToggles();
    m_Sessions = Utils::GetSessionDirNames();
    std::vector<std::string> labels;
    for (const std::string& session : m_Sessions)
        labels.push_back(SessionLabel(session));
    auto& dropdown = m_Binding->GetBinding<UITools::BindDropdown>("SessionsDropdown")->Widget();
    dropdown.SetOptions(labels);
    if (!labels.empty())
        dropdown.SetValue(static_cast<int>(labels.size()) - 1, false);
}

void DebugSettings::RebuildRecipientToggles() {
    auto& list = m_Binding->GetCollectionBinding("Recipients");
    list.RemoveAllChildren();
    m_RecipientToggles.clear();
    int count = 0;
    for (const std::string& address : DebugSystem::GetBugReportRecipients()) {
        // An address stored twice by hand is shown once.
        if (m_RecipientToggles.contains(address))
            continue;
        const std::string id = fmt::format("Recipient{0}", count++);
        UITools::BindingManager& row = list.AddChild(id);
        row.GetBinding<UITools::BindToggle>("RecipientToggle")
            ->Widget()
            .Object()
            .SetProperty("text", address);
        m_RecipientToggles[address] = id;
    }
}

void DebugSettings::RecipientFieldChanged(const std::string& text) {
    m_Binding->SetButtonInteractable("AddRecipientButton", IsValidEmailAddress(text));
}

void DebugSettings::AddRecipientPressed() {
    DebugSystem::AddBugReportRecipient(m_Binding->GetInputField("AddRecipientField").value_or(""));
    m_Binding->SetInputField("AddRecipientField", "");
    RecipientFieldChanged("");
    RebuildRecipientToggles();
}

void DebugSettings::SendReport() {
    M::LogF(kChannel, "Time since startup: {0}s", Clock::SinceStartup().TotalSeconds());
    if (m_IsSending)
        return;
    std::vector<std::string> recipients;
    auto& list = m_Binding->GetCollectionBinding("Recipients");
    for (const auto& [address, id] : m_RecipientToggles)
        if (list.GetChild(id).GetToggleValue("RecipientToggle"))
            recipients.push_back(address);
    if (recipients.empty())
        return ShowReportError("Tick at least one address to send the report to.");
    const int chosen = m_Binding->GetBinding<UITools::BindDropdown>("SessionsDropdown")->Widget().Value();
    const std::string session = chosen >= 0 && chosen < static_cast<int>(m_Sessions.size())
                                    ? m_Sessions[static_cast<std::size_t>(chosen)]
                                    : DebugSystem::SessionId;
    StartRoutine(Send(std::move(recipients), m_Binding->GetInputField("ReportText").value_or(""), session));
}

Task<> DebugSettings::Send(std::vector<std::string> recipients, std::string report, std::string session) {
    m_IsSending = true;
    ShowReportError("");
    m_Binding->SetButtonInteractable("SendReportButton", false);
    m_Binding->SetTextField("ReportStatus", "");
    const auto endSending = [this] {
        m_IsSending = false;
        m_Binding->SetButtonInteractable("SendReportButton", true);
    };
    const std::string sentTo = Strings::Join(recipients, ", ");
    co_await DebugSystem::SendBugReport(
        std::move(recipients), std::move(report), std::move(session),
        [this, endSending, sentTo](std::optional<std::string> error) {
            endSending();
            // A report that did not go keeps its form, so that it can be sent again; one that went says so.
            if (!error) {
                CancelReport();
                m_Binding->SetTextField("ReportStatus", "The report was sent to " + sentTo + ".");
            } else if (*error == DebugSystem::kNoMailHandler)
                ShowReportError("The report was not sent: " + *error + ".");
            else
                ShowReportError("The report was not sent: " + *error +
                                ". Check the server and its key, then send again.");
        });
    if (m_IsSending)
        endSending();
}

void DebugSettings::ShowReportError(std::string_view error) {
    m_Binding->SetTextField("ReportError", error);
}

void DebugSettings::CancelReport() {
    m_Binding->ShowSceneObject("ReportForm", false);
    m_Binding->GetCollectionBinding("Recipients").RemoveAllChildren();
    m_RecipientToggles.clear();
}

} // namespace Corvanta::VLW::Debugging
