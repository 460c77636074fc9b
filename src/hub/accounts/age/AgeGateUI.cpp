#include "hub/accounts/age/AgeGateUI.h"

#include "core/time/Clock.h"
#include "engine/widgets/Dropdown.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(AgeGateUI)

namespace {

constexpr std::string_view kMonthTerms[] = {
    "Lumora/Months/January",   "Lumora/Months/February", "Lumora/Months/March",    "Lumora/Months/April",
    "Lumora/Months/May",       "Lumora/Months/June",     "Lumora/Months/July",     "Lumora/Months/August",
    "Lumora/Months/September", "Lumora/Months/October",  "Lumora/Months/November", "Lumora/Months/December",
};
constexpr int kDayCount = 31;

} // namespace

UITools::BindingManager& AgeGateUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

Dropdown& AgeGateUI::List(std::string_view id) const {
    return *UI().GetObject(id).GetComponent<Dropdown>();
}

void AgeGateUI::OnCreated() {
    UI().SetButtonCallback("OkButton", [this] { OnOkButtonPressedCB(); });
    ShowUI(false);
}

// The month is read from its position, so its list holds exactly the twelve months, in order. The lists
// are filled once their own fields have been read, which happens after this view is made.
void AgeGateUI::FillLists() {
    if (!List("yearInput").Options().empty())
        return;
    std::vector<std::string> days, months, years;
    for (int day = 1; day <= kDayCount; ++day)
        days.push_back(fmt::format("{0:02}", day));
    for (std::string_view term : kMonthTerms)
        months.push_back(Localisation::LumoraLocalisationStrings::TermText(term));
    for (int year = Clock::UtcNow().Year(); year >= kEarliestYear; --year)
        years.push_back(std::to_string(year));
    List("daysInput").SetOptions(std::move(days));
    List("monthsInput").SetOptions(std::move(months));
    List("yearInput").SetOptions(std::move(years));
}

SceneObject AgeGateUI::PanelSceneObject() const {
    return UI().GetObject("Panel");
}

void AgeGateUI::ShowUI(bool isShow) {
    if (isShow)
        FillLists();
    UI().ShowSceneObject("Panel", isShow);
}

void AgeGateUI::Select(int dayIndex, int monthIndex, int yearIndex) {
    FillLists();
    List("daysInput").SetValue(dayIndex);
    List("monthsInput").SetValue(monthIndex);
    List("yearInput").SetValue(yearIndex);
}

void AgeGateUI::SelectDate(DateTime date) {
    const int latest = Clock::UtcNow().Year();
    Select(date.Day() - 1, date.Month() - 1, latest - std::clamp(date.Year(), kEarliestYear, latest));
}

void AgeGateUI::OnOkButtonPressedCB() {
    const auto shown = [this](std::string_view id) {
        const Dropdown& list = List(id);
        return list.Options().empty() ? std::string() : list.Options()[size_t(list.Value())];
    };
    const std::string text = fmt::format("{0}-{1:02}-{2}", shown("yearInput"),
                                         List("monthsInput").Value() + 1, shown("daysInput"));
    const auto date = DateTime::TryParse(text);
    if (date && date->ToString("yyyy-MM-dd") == text) {
        m_OnOkButtonPressed.Invoke(*date);
        return;
    }
    if (HubViewManager* view = ViewManager()) {
        LumoraPopupArgs args("LumoraAgeGateInvalidEntry");
        args.BodyTerm = "Lumora/Errors/Generic";
        args.ConfirmButtonTerm = "Lumora/Button/OK";
        args.ShowExitButton = false;
        view->LumoraPopup().Open(args);
    }
}

} // namespace Corvanta::VLW::Hub
