#include "app/audio/SFXController.h"
#include "app/settings/FPSManager.h"
#include "app/switches/PlatformChecker.h"
#include "core/time/Clock.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Selectable.h"
#include "hud/menus/IPauseMenuTable.h"
#include "hud/menus/PauseMenuView.h"
#include "session/GameManager.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

constexpr int kGameSpeedCount =
    boost::mp11::mp_size<boost::describe::describe_enumerators<GameAnimationSpeed>>::value;

std::string ToggleId(std::string_view setting, bool isOn) {
    return fmt::format("{0}{1}Toggle", setting, isOn ? "On" : "Off");
}

} // namespace

bool PauseMenuView::IsFullScreen() {
    return Screen::IsFullScreen();
}

void PauseMenuView::BindSettings() {
    SettingsManager& settings = *m_SettingsManager;
    m_PauseMenuUI->SetSliderValue("MusicVolume", settings.MusicVolume());
    m_PauseMenuUI->SetSliderValue("SFXVolume", settings.SFXVolume());
    m_PauseMenuUI->SetSliderCallback("MusicVolume", [this](float v) { OnMusicVolumeSliderChanged(v); });
    m_PauseMenuUI->SetSliderCallback("SFXVolume", [this](float v) { OnSFXVolumeSliderChanged(v); });

    ShowPlatformRows();
    BindCarousel("GameSpeed", &PauseMenuView::OnGameSpeedButton);
    ShowGameSpeed();
    BindSwitch("Vibration", settings.IsVibrationOn(), &PauseMenuView::OnVibrationToggleChanged);
    BindSwitch("ShowPlayerInfo", settings.IsShowPlayerInfo(), &PauseMenuView::OnShowPlayerInfoToggleChanged);
    BindSwitch("SimplifiedMap", settings.IsSimplifiedMap(), &PauseMenuView::OnSimplifiedMapChanged);
    BindSwitch("BatterySavingMode", settings.IsBatterySavingModeOn(),
               &PauseMenuView::OnBatterySavingModeToggleChanged);
    BindDisplaySettings();
}

void PauseMenuView::ShowPlatformRows() {
    const std::initializer_list<Id> display{"Resolution", "Fullscreen", "VSync", "FrameRate"};
    if (m_GameManager->IsCompanionAppPlayer()) {
        Show(display, false);
        Show({"Music", "SimplifiedMap", "BatterySavingMode", "GameSpeed", "ShowPlayerInfo"}, false);
    } else if (PlatformChecker::IsStandalone() || PlatformChecker::IsMobile()) {
        Show(display, PlatformChecker::IsStandalone());
        // Only a phone can vibrate.
        Show({"Vibration"}, PlatformChecker::IsMobile());
        Show({"BatterySavingMode"}, !PlatformChecker::IsStandalone());
    } else if (IsOnConsole()) {
        Show(display, false);
        Show({"BatterySavingMode", "CloseButton"}, false);
        m_ExitGameUI->ShowSceneObject("CloseButton", false);
        m_ResignGameUI->ShowSceneObject("CloseButton", false);
    }
}

void PauseMenuView::BindDisplaySettings() {
    BindCarousel("Display", &PauseMenuView::OnResolutionButton);
    m_Resolutions = SettingsManager::GetAvailableResolutions();
    m_CurrentResolutionIndex = SettingsManager::GetClosestResolutionIndex(m_Resolutions);
    ShowResolution(SettingsManager::GetGameResolution());

    BindCarousel("FPS", &PauseMenuView::OnFrameRateButton);
    m_SelectedFrameRateIndex = IndexOf(FPSSettings::FrameRates, m_SettingsManager->FrameRate());
    ShowFrameRate();

    BindSwitch("FullScreen", IsFullScreen(), &PauseMenuView::OnFullScreenChanged);
    BindSwitch("Vsync", m_SettingsManager->IsVsync(), &PauseMenuView::OnVsyncChanged);
}

/// A switch is two buttons, of which the one for the present value shows. The selection passes between them.
void PauseMenuView::BindSwitch(Id setting, bool isOn, void (PauseMenuView::*onChanged)(bool)) {
    ShowSwitch(setting, isOn);
    for (const bool value : {true, false})
        m_PauseMenuUI->SetButtonCallback(ToggleId(setting, !value), [=, this] {
            (this->*onChanged)(value);
            ShowSwitch(setting, value);
            VisibleToggle(setting)->Select();
            RefreshInputNavigation();
        });
}

void PauseMenuView::ShowSwitch(Id setting, bool isOn) {
    Show({ToggleId(setting, isOn)}, true);
    Show({ToggleId(setting, !isOn)}, false);
    Control(ToggleId(setting, !isOn))->Links = {};
}

Selectable* PauseMenuView::VisibleToggle(Id setting) {
    return Control(ToggleId(setting, m_PauseMenuUI->GetObject(ToggleId(setting, true)).IsActive()));
}

void PauseMenuView::BindCarousel(Id setting, void (PauseMenuView::*onStep)(int)) {
    m_PauseMenuUI->SetButtonCallback(fmt::format("{0}LeftButton", setting),
                                     std::bind_front(onStep, this, -1));
    m_PauseMenuUI->SetButtonCallback(fmt::format("{0}RightButton", setting),
                                     std::bind_front(onStep, this, 1));
}

void PauseMenuView::ShowResolution(glm::ivec2 size) {
    m_PauseMenuUI->SetTextField("DisplayResolution", fmt::format("{0} x {1}", size.x, size.y));
    ShowCarouselArrows("Display", m_CurrentResolutionIndex, Count(m_Resolutions));
}

void PauseMenuView::ShowFrameRate() {
    m_PauseMenuUI->SetTextField("FPS", std::to_string(m_SettingsManager->FrameRate()));
    ShowCarouselArrows("FPS", m_SelectedFrameRateIndex, Count(FPSSettings::FrameRates));
}

// An arrow at the end of its list would do nothing, so it shows that it cannot be pressed. From a value that
// is not in the list (index -1) either arrow goes to the first entry.
void PauseMenuView::ShowCarouselArrows(Id setting, int index, int count) {
    m_PauseMenuUI->SetButtonInteractable(fmt::format("{0}LeftButton", setting), index != 0 && count > 0);
    m_PauseMenuUI->SetButtonInteractable(fmt::format("{0}RightButton", setting), index < count - 1);
}

void PauseMenuView::ShowGameSpeed() {
    m_PauseMenuUI->SetTextLocKey("GameSpeedText", fmt::format("Settings/Text/GameSpeed_{0}",
                                                              ToString(m_SettingsManager->GameSpeed())));
}

void PauseMenuView::OnMusicVolumeSliderChanged(float volume) {
    m_SfxController->Play("SFX_ScrollTick");
    m_SettingsManager->SetMusicVolume(volume);
}

void PauseMenuView::OnSFXVolumeSliderChanged(float volume) {
    m_SfxController->Play("SFX_ScrollTick");
    m_SettingsManager->SetSFXVolume(volume);
}

void PauseMenuView::OnResolutionButton(int direction) {
    if (m_Resolutions.empty())
        return;
    const int index = std::clamp(m_CurrentResolutionIndex + direction, 0, Count(m_Resolutions) - 1);
    if (index == m_CurrentResolutionIndex)
        return;
    m_KeptResolution = SettingsManager::GetGameResolution();
    m_CurrentResolutionIndex = index;
    const glm::ivec2 size = m_Resolutions[size_t(m_CurrentResolutionIndex)];
    Screen::SetResolution(size, IsFullScreen());
    ShowResolution(size);
    m_PauseMenuViewState = PauseMenuViewState::ResolutionPopupOpen;
    m_ResolutionTime = 0;
    Ask(*m_ResolutionUI, {}, &PauseMenuView::OnResolutionConfirm);
    m_Countdown.Forget();
    m_Countdown.ShowMessage(*m_ResolutionUI, "Message", 0);
}

// The countdown is the player's own time, which runs on while a local game holds still behind the menu.
void PauseMenuView::CountDownResolution() {
    m_ResolutionTime += Time::UnscaledDeltaTime();
    if (m_ResolutionTime < ResolutionCountdown::kSeconds)
        return m_Countdown.ShowMessage(*m_ResolutionUI, "Message", m_ResolutionTime);
    OnResolutionConfirm(false);
}

void PauseMenuView::OnResolutionConfirm(bool confirmed) {
    if (!confirmed) {
        Screen::SetResolution(m_KeptResolution, IsFullScreen());
        m_CurrentResolutionIndex =
            SettingsManager::GetClosestResolutionIndex(m_Resolutions, m_KeptResolution);
        ShowResolution(m_KeptResolution);
    }
    m_SettingsManager->SaveAppliedSettings();
    m_ResolutionUI->ShowSceneObject("Panel", false);
    ReturnToMenu(Control(confirmed ? "DisplayRightButton" : "DisplayLeftButton"));
}

void PauseMenuView::OnFrameRateButton(int direction) {
    const auto& rates = FPSSettings::FrameRates;
    m_SelectedFrameRateIndex = std::clamp(m_SelectedFrameRateIndex + direction, 0, Count(rates) - 1);
    m_SettingsManager->SetFrameRate(rates[size_t(m_SelectedFrameRateIndex)]);
    ShowFrameRate();
    m_FPSManager->UpdateSettings();
}

void PauseMenuView::OnGameSpeedButton(int direction) {
    const int speed = (int(m_SettingsManager->GameSpeed()) + direction + kGameSpeedCount) % kGameSpeedCount;
    m_SettingsManager->SetGameSpeed(GameAnimationSpeed(speed));
    ShowGameSpeed();
}

void PauseMenuView::OnVsyncChanged(bool isOn) {
    m_SettingsManager->SetVsync(isOn);
    m_FPSManager->UpdateSettings();
}

void PauseMenuView::OnFullScreenChanged(bool isOn) {
    Screen::SetResolution(SettingsManager::GetGameResolution(), isOn);
}

void PauseMenuView::OnBatterySavingModeToggleChanged(bool isOn) {
    m_SettingsManager->SetBatterySavingModeOn(isOn);
    m_FPSManager->UpdateSettings();
}

void PauseMenuView::OnSimplifiedMapChanged(bool isOn) {
    m_SettingsManager->SetSimplifiedMap(isOn);
    if (m_Table)
        m_Table->ToggleSimplifiedMap(isOn);
}

} // namespace Corvanta
