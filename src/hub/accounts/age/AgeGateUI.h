#pragma once

#include "core/time/DateTime.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"

namespace Corvanta {
class Dropdown;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The age gate's view, as its screen drives it.
class IAgeGateUI {
public:
    virtual ~IAgeGateUI() = default;
    virtual Event<DateTime>& OnOkButtonPressed() = 0;
    virtual SceneObject PanelSceneObject() const = 0;
};

/// Three drop-downs for the day, the month and the year of birth, and an OK. A date that does not exist
/// opens the "LumoraAgeGateInvalidEntry" popup; a real one is raised through `OnOkButtonPressed`. Its
/// template binds "Panel", "daysInput", "monthsInput", "yearInput" and "OkButton".
class AgeGateUI : public LumoraUIBase, public IAgeGateUI {
public:
    static constexpr int kEarliestYear = 1908;

    Event<DateTime>& OnOkButtonPressed() override { return m_OnOkButtonPressed; }
    SceneObject PanelSceneObject() const override;
    void ShowUI(bool isShow) override;

    /// Selects the entries by position, as a player would.
    void Select(int dayIndex, int monthIndex, int yearIndex);
    /// Selects that date, or the nearest that the lists hold.
    void SelectDate(DateTime date);
    void OnOkButtonPressedCB();

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    Dropdown& List(std::string_view id) const;
    void FillLists();

    Event<DateTime> m_OnOkButtonPressed{"IAgeGateUI.OnOkButtonPressed"};
};

} // namespace Corvanta::VLW::Hub
