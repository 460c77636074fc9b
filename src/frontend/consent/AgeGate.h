#pragma once

#include "core/time/DateTime.h"
#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class GDPRManager;
class ICorvantaInput;
class SFXController;
class VerticalScroller;

/// Asks for the date of birth, stores it and has the age service classify the player; then the terms. A
/// failed check still leads on to the terms, and the player counts as a minor. The back key does nothing.
class AgeGate : public PanelViewState<FrontEndViewStateType::AgeGate> {
public:
    static constexpr int kEarliestYear = 1000;
    static constexpr int kDayCount = 31;
    static const std::array<std::string, 13> MonthOptions;

    void Construct(Named<UITools::BindingManager, kType> ui, GDPRManager& gdpr, SFXController& sfx,
                   ICorvantaInput& input);

    void OnEnter() override;
    void OnExit() override;
    void OnBackButtonPressed() override {}

    void OnDayDropdown(int index);
    void OnMonthDropdown(int index);
    void OnYearInput(const std::string& text);
    void SetYear(int year);
    int GetDaysInMonth() const;
    bool GetIsValidDate() const;
    bool SelectedDateIsFuture() const;
    void OnOKButton();

    /// The player's calendar day, which a birthday is compared with.
    static DateTime LocalToday();

private:
    /// Up and down on the year field step the year when a gamepad has it; the field has no keys then.
    class YearStepper;

    void SetUpGamepad();
    void StepYear(int delta);
    void UpdateYear();
    void UpdateDays();
    void UpdateOKButton();
    void PlayPress();
    Task<> CheckAge(int day, int month, int year);

    GDPRManager* m_GDPRManager = nullptr;
    SFXController* m_SfxController = nullptr;
    ICorvantaInput* m_Input = nullptr;
    YearStepper* m_YearStepper = nullptr;
    VerticalScroller *dayVerticalScroller = nullptr, *monthVerticalScroller = nullptr;
    int m_DayInput = 0, m_MonthsInput = 0, m_YearInput = 0, m_CurrentYear = 0;
};

} // namespace Corvanta
