/*
 * Gathers the ticked reasons for reporting a player and hands them, with both account ids, to
 * whoever listens to the report event. SetInfo supplies the ids, ShowUI sets up and takes down
 * controller input around each showing, and the send button raises the event. The toggles
 * themselves hold the ticks, so no second copy has to be kept in step.
 */
#include "hub/social/friends/ReportPopup.h"

#include "core/Log.h"
#include "engine/input/InputSystem.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

CORVANTA_COMPONENT(ReportPopup)

UITools::BindingManager& ReportPopup::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void ReportPopup::OnCreated() {
    HubPopupBase::OnCreated();
    UI().SetButtonCallback("SendReportButton", [this] { OnReportButtonPressedCB(); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressedCB(); });
}

// Only the toggles the template binds are returned, so a place in this list is not a reason's
// number: without "ReportToggle2", the third entry is "ReportToggle3".
std::vector<std::string> ReportPopup::Toggles() const {
    std::vector<std::string> toggles;
    for (int reason = 0; reason < kReasonCount; ++reason)
        if (const std::string id = fmt::format("ReportToggle{0}", reason); UI().HasBinding(id))
            toggles.push_back(id);
    return toggles;
}

void ReportPopup::SetInfo(const std::string& reporterVellowayId, const std::string& offenderVellowayId) {
    m_ReporterVellowayId = reporterVellowayId;
    m_OffenderVellowayId = offenderVellowayId;
}

void ReportPopup::ShowUI(bool isShow) {
    if (!isShow) {
        // Ticks are cleared on hiding, so the next report starts with none; the two account ids
        // stay until the next SetInfo.
        for (const std::string& toggle : Toggles())
            UI().SetToggleValue(toggle, false);
        if (IsConsole() && m_LumoraControllerInputSupport) {
            for (const LumoraInputAction action :
                 {LumoraInputAction::GenericPopup_Back, LumoraInputAction::GenericPopup_Select})
                m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
            m_LumoraControllerInputSupport->SelectSceneObject({});
        }
    } else if (IsConsole() && m_LumoraControllerInputSupport) {
        // Both callbacks are registered under `this`, the same owner the hiding branch names to
        // remove them.
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::GenericPopup_Select), this,
            [this](const InputContext&) { HandleToggleSelection(); });
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::GenericPopup_Back), this,
            [this](const InputContext&) { OnBackButtonPressedCB(); });
        SetDefaultSelectedSceneObjectForController();
    }
    HubPopupBase::ShowUI(isShow);
}

// Select flips the toggle that has the focus; with the focus on anything else, such as the send
// button, no toggle changes.
void ReportPopup::HandleToggleSelection() {
    const SceneObject focused = InputSystem::Current().Navigation.Selected();
    for (const std::string& toggle : Toggles())
        if (UI().GetObject(toggle) == focused)
            UI().SetToggleValue(toggle, !UI().GetToggleValue(toggle));
}

void ReportPopup::SetDefaultSelectedSceneObjectForController() {
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(UI().GetObject("SendReportButton"));
}

void ReportPopup::OnReportButtonPressedCB() {
    const std::vector<std::string> toggles = Toggles();
    if (toggles.empty()) {
        Log::Error("OnReportButtonPressedCB - m_ReportToggles refs have not been set!");
        return;
    }
    std::vector<ReportReasons> reasons;
    // Walks the reason numbers rather than Toggles(), because the number itself becomes the enum
    // value: with toggles 1 and 4 ticked, the listeners get the reasons of value 1 and 4. With
    // nothing ticked the event still goes out, with an empty list.
    for (int reason = 0; reason < kReasonCount; ++reason)
        if (const std::string id = fmt::format("ReportToggle{0}", reason);
            UI().HasBinding(id) && UI().GetToggleValue(id))
            reasons.push_back(static_cast<ReportReasons>(reason));
    m_OnReportButtonPressed.Invoke(m_ReporterVellowayId, m_OffenderVellowayId, reasons);
}

void ReportPopup::Dispose() {
    m_OnReportButtonPressed.Dispose();
    HubPopupBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
