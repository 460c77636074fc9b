#include "frontend/consent/AgeGate.h"

#include "app/HelperMethods.h"
#include "app/analytics/GDPRManager.h"
#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/InputField.h"
#include "frontend/consent/VerticalScroller.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "ui/input/ICorvantaInput.h"

#include <charconv>
#include <ctime>

namespace Corvanta {

using Type = FrontEndViewStateType;

const std::array<std::string, 13> AgeGate::MonthOptions = {
    LocKeys::AgeGate::MONTH,           LocKeys::AgeGate::MONTH_JANUARY, LocKeys::AgeGate::MONTH_FEBRUARY,
    LocKeys::AgeGate::MONTH_MARCH,     LocKeys::AgeGate::MONTH_APRIL,   LocKeys::AgeGate::MONTH_MAY,
    LocKeys::AgeGate::MONTH_JUNE,      LocKeys::AgeGate::MONTH_JULY,    LocKeys::AgeGate::MONTH_AUGUST,
    LocKeys::AgeGate::MONTH_SEPTEMBER, LocKeys::AgeGate::MONTH_OCTOBER, LocKeys::AgeGate::MONTH_NOVEMBER,
    LocKeys::AgeGate::MONTH_DECEMBER,
};

namespace {

std::string DayLabel(int day) {
    return day == 0
               ? Localisation::Translate(LocKeys::AgeGate::DAY)
               : Localisation::Translate(LocKeys::AgeGate::TEXT_DAY_FIELD, {{"Day", std::to_string(day)}});
}

VerticalScroller& ScrollerOf(UITools::BindingManager& ui, std::string_view id) {
    return *ui.GetObject(id).GetComponent<VerticalScroller>();
}

} // namespace

class AgeGate::YearStepper : public Component, public ISelectionHandler {
public:
    AgeGate* Gate = nullptr;

    void OnMove(MoveDirection direction) override {
        if (Gate && (direction == MoveDirection::Up || direction == MoveDirection::Down))
            Gate->StepYear(direction == MoveDirection::Up ? 1 : -1);
    }
};

DateTime AgeGate::LocalToday() {
    const auto now = std::time_t((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void AgeGate::Construct(Named<UITools::BindingManager, kType> ui, GDPRManager& gdpr, SFXController& sfx,
                        ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_GDPRManager = &gdpr;
    m_SfxController = &sfx;
    m_Input = &input;
}

void AgeGate::OnEnter() {
    PanelViewState::OnEnter();
    Log::Info("[VQA: AGE GATE REACHED]");
    m_DayInput = m_MonthsInput = m_YearInput = 0;
    UI().SetButtonCallback("ConfirmButton", [this] { OnOKButton(); });
    UI().SetInputFieldOnValueChangedCallback("YearInputField",
                                             [this](std::string text) { OnYearInput(text); });
    UI().SetInputFieldOnSelectCallback(
        "YearInputField", [this](std::string) { UI().ShowSceneObject("YearPlaceholder", false); });
    UI().SetInputFieldOnDeselectCallback("YearInputField", [this](std::string text) {
        UI().ShowSceneObject("YearPlaceholder", text.empty());
    });
    UI().SetInputField("YearInputField", "");
    UI().ShowSceneObject("YearPlaceholder", true);

    dayVerticalScroller = &ScrollerOf(UI(), "DayScroller");
    monthVerticalScroller = &ScrollerOf(UI(), "MonthScroller");
    dayVerticalScroller->OnFocusChanged.RemoveAll(this);
    monthVerticalScroller->OnFocusChanged.RemoveAll(this);
    std::vector<std::string> months, days;
    for (const std::string& term : MonthOptions)
        months.push_back(Localisation::Translate(term));
    for (int day = 0; day <= kDayCount; ++day)
        days.push_back(DayLabel(day));
    monthVerticalScroller->SetItems(months);
    dayVerticalScroller->SetItems(days);
    monthVerticalScroller->Focus(0, false);
    dayVerticalScroller->Focus(0, false);
    UI().SetTextField("SelectedDayLabel", DayLabel(0));
    UI().SetTextField("SelectedMonthLabel", Localisation::Translate(MonthOptions[0]));
    dayVerticalScroller->OnFocusChanged.Add(this, [this](int index) { OnDayDropdown(index); });
    monthVerticalScroller->OnFocusChanged.Add(this, [this](int index) { OnMonthDropdown(index); });
    m_CurrentYear = LocalToday().Year();
    UpdateDays();
    UpdateOKButton();
    if (ScriptingDefineChecker::IsVlwUseController())
        SetUpGamepad();
}

// The pickers sit in a row above the button; the year field keeps up and down for itself.
void AgeGate::SetUpGamepad() {
    const auto selectable = [this](std::string_view id) {
        return UI().GetObject(id).GetComponent<Selectable>();
    };
    Selectable* day = selectable("DayScroller");
    Selectable* month = selectable("MonthScroller");
    Selectable* year = selectable("YearInputField");
    Selectable* confirm = selectable("ConfirmButton");
    HelperMethods::SetButtonNavigation(*day, nullptr, month, nullptr, confirm);
    HelperMethods::SetButtonNavigation(*month, day, year, nullptr, confirm);
    HelperMethods::SetButtonNavigation(*year, month, confirm);
    HelperMethods::SetButtonNavigation(*confirm, year, nullptr, month);
    if (!m_YearStepper)
        m_YearStepper = &year->Object().AddComponent<YearStepper>();
    m_YearStepper->Gate = this;
    // At once, so that a press in the screen's first frame finds the selection where it stays.
    day->Select();
}

// From an empty field the first step gives this year, from which a player steps back to theirs.
void AgeGate::StepYear(int delta) {
    const int year = m_YearInput < kEarliestYear
                         ? m_CurrentYear
                         : std::clamp(m_YearInput + delta, kEarliestYear, m_CurrentYear);
    UI().SetInputField("YearInputField", std::to_string(year));
    SetYear(year);
    if (m_MonthsInput > 0)
        UpdateDays();
    PlayPress();
}

void AgeGate::OnExit() {
    if (m_YearStepper)
        m_YearStepper->Gate = nullptr;
    dayVerticalScroller->OnFocusChanged.RemoveAll(this);
    monthVerticalScroller->OnFocusChanged.RemoveAll(this);
    PanelViewState::OnExit();
}

void AgeGate::OnDayDropdown(int index) {
    m_DayInput = index;
    UI().SetTextField("SelectedDayLabel", DayLabel(index));
    UpdateOKButton();
    PlayPress();
}

void AgeGate::OnMonthDropdown(int index) {
    m_MonthsInput = index;
    UI().SetTextField("SelectedMonthLabel",
                      Localisation::Translate(MonthOptions[size_t(std::clamp(index, 0, 12))]));
    UpdateOKButton();
    if (m_MonthsInput > 0)
        UpdateDays();
    PlayPress();
}

void AgeGate::OnYearInput(const std::string& text) {
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return;
    SetYear(year);
    if (m_MonthsInput > 0)
        UpdateDays();
}

void AgeGate::SetYear(int year) {
    m_YearInput = year;
    UpdateYear();
    UpdateOKButton();
}

// A year still to come is kept as typed, and the date's error says why OK does not take it: putting this
// year in its place would give a birthday that the player never typed.
void AgeGate::UpdateYear() {
    if (m_YearInput < 1)
        UI().SetInputField("YearInputField", "");
}

int AgeGate::GetDaysInMonth() const {
    if (m_MonthsInput == 0)
        return kDayCount;
    const int year = m_YearInput < 1 ? m_CurrentYear : m_YearInput;
    int days = 28;
    while (days < kDayCount && DateTime::IsValidDate(year, m_MonthsInput, days + 1))
        ++days;
    return days;
}

// The days that the month lacks leave the list; a day already chosen past them gives way to the last.
void AgeGate::UpdateDays() {
    dayVerticalScroller->SetActiveCount(GetDaysInMonth() + 1);
    UpdateOKButton();
}

bool AgeGate::GetIsValidDate() const {
    return m_YearInput >= kEarliestYear && m_YearInput <= m_CurrentYear && m_MonthsInput > 0 &&
           m_DayInput > 0 && DateTime::IsValidDate(m_YearInput, m_MonthsInput, m_DayInput) &&
           !SelectedDateIsFuture();
}

bool AgeGate::SelectedDateIsFuture() const {
    return DateTime::IsValidDate(m_YearInput, m_MonthsInput, m_DayInput) &&
           DateTime::FromDate(m_YearInput, m_MonthsInput, m_DayInput) > LocalToday();
}

void AgeGate::UpdateOKButton() {
    UI().SetButtonInteractable("ConfirmButton", GetIsValidDate());
    UI().ShowSceneObject("DateError", m_YearInput > m_CurrentYear || SelectedDateIsFuture());
}

void AgeGate::PlayPress() {
    m_SfxController->Play("SFX_PrimaryButtonPress");
}

void AgeGate::OnOKButton() {
    if (!GetIsValidDate())
        return;
    m_GDPRManager->SetAge(m_DayInput, m_MonthsInput, m_YearInput);
    // The hub asks for the date at a sign-up, and starts at this one.
    VLW::Hub::LumoraAgeGateHelper::SetDateOfBirth(DateTime::FromDate(m_YearInput, m_MonthsInput, m_DayInput));
    CheckAge(m_DayInput, m_MonthsInput, m_YearInput);
}

Task<> AgeGate::CheckAge(int day, int month, int year) {
    bool isChecked = false;
    co_await KWSExtensions::ConductAgeGateCheck(day, month, year, [&](AgeGateResult) { isChecked = true; });
    if (Controller().TopStateType() != kType)
        co_return;
    PlayPress();
    if (isChecked) {
        Controller().ReplaceState(Type::AcceptTerms);
        co_return;
    }
    // The popup goes over the terms, so that however it is closed the terms are what remains.
    Controller().ReplaceState(Type::AcceptTerms);
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_GENERIC_ERROR)
        .WithBodyText(LocKeys::PopUps::TEXT_KWSFAILED_BODY)
        .WithConfirmButton([this] { PlayPress(); })
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

} // namespace Corvanta
