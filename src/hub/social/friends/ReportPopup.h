#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/values/DomainValues.h"

#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

using Lumora::Cloud::Shared::Domain::Values::ReportReasons;

/// Reporting a player: the reasons to tick and the send button, which stays open on sending; the screen
/// that opened it closes it once the report is in. Only builds that target a console take reports.
class IReportPopup {
public:
    virtual ~IReportPopup() = default;

    virtual SceneObject PanelSceneObject() const = 0;
    virtual const std::string& ReporterVellowayId() const = 0;
    virtual const std::string& OffenderVellowayId() const = 0;
    /// With the reporter, the offender and the reasons ticked, in the toggles' order.
    virtual Event<const std::string&, const std::string&, const std::vector<ReportReasons>&>&
    OnReportButtonPressed() = 0;
    virtual void SetInfo(const std::string& reporterVellowayId, const std::string& offenderVellowayId) = 0;
    virtual void SetDefaultSelectedSceneObjectForController() = 0;
};

/// Its template binds "Panel", "SendReportButton", "CloseButton" and one toggle for each reason, named
/// "ReportToggle0" to "ReportToggle5" in the order of `ReportReasons`.
class ReportPopup : public HubPopupBase, public IReportPopup {
public:
    static constexpr int kReasonCount = 6;

    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        HubPopupBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    SceneObject PanelSceneObject() const override { return Object(); }
    const std::string& ReporterVellowayId() const override { return m_ReporterVellowayId; }
    const std::string& OffenderVellowayId() const override { return m_OffenderVellowayId; }
    Event<const std::string&, const std::string&, const std::vector<ReportReasons>&>&
    OnReportButtonPressed() override {
        return m_OnReportButtonPressed;
    }
    void SetInfo(const std::string& reporterVellowayId, const std::string& offenderVellowayId) override;
    void SetDefaultSelectedSceneObjectForController() override;

    void ShowUI(bool isShow) override;
    void OnReportButtonPressedCB();
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    std::vector<std::string> Toggles() const;
    void HandleToggleSelection();

    Event<const std::string&, const std::string&, const std::vector<ReportReasons>&> m_OnReportButtonPressed{
        "ReportPopup.OnReportButtonPressed"};
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::string m_ReporterVellowayId, m_OffenderVellowayId;
};

} // namespace Corvanta::VLW::Hub
