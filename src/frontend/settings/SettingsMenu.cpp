#include "frontend/settings/SettingsMenu.h"

#include "app/audio/SFXController.h"
#include "app/config/PackagedSettings.h"
#include "app/settings/FPSManager.h"
#include "app/settings/LanguageController.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "frontend/consent/AcceptTerms.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "frontend/popups/MessagePopup.h"
#include "hub/core/HubManager.h"
#include "multiplayer/client/PlexorSettings.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

#include <boost/algorithm/string/erase.hpp>
#include <fmt/format.h>

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

constexpr int kGameSpeedCount =
    boost::mp11::mp_size<boost::describe::describe_enumerators<GameAnimationSpeed>>::value;

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

std::string ToggleId(std::string_view setting, bool isOn) {
    return fmt::format("{0}{1}Toggle", setting, isOn ? "On" : "Off");
}

} // namespace

void SettingsMenu::Construct(Named<UITools::BindingManager, kType> ui,
                             Named<UITools::BindingManager, Type::MessagePopup> popupUi,
                             SettingsManager& settings, LanguageController& language, SFXController& sfx,
                             FPSManager& fps, HubManager& hub, ICorvantaInput& input,
                             CrossplayPopupController& crossplay) {
    PanelViewState::Construct(ui);
    m_PopupUI = &popupUi.Value;
    m_SettingsManager = &settings;
    m_LanguageController = &language;
    m_SFXController = &sfx;
    m_FPSManager = &fps;
    m_HubManager = &hub;
    m_Input = &input;
    m_CrossplayPopupController = &crossplay;
}

void SettingsMenu::OnEnter() {
    PanelViewState::OnEnter();
    SettingsManager& settings = *m_SettingsManager;
    m_LanguageKeys = m_LanguageController->SupportedLanguages();
    m_SelectedLanguageIndex = IndexOf(m_LanguageKeys, settings.LanguageCode());

    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("EULABUtton", [this] { ShowPackagedPage(Controller(), "Terms"); });
    UI().SetButtonCallback("PrivacyPolicyButton", [this] { ShowPackagedPage(Controller(), "Privacy"); });
    UI().SetButtonCallback("GeneralTab", [this] { SwitchToTab(GENERAL_SETTINGS_PANEL); });
    UI().SetButtonCallback("AudioTab", [this] { SwitchToTab(AUDIO_SETTINGS_PANEL); });
    UI().SetButtonCallback("DisplayTab", [this] { SwitchToTab(DISPLAY_SETTINGS_PANEL); });
    UI().SetButtonCallback("HowToPlayButton", [this] { Controller().PushState(Type::RulebookPopup); });

    const HubManager::Profile profile = m_HubManager->GetPublicProfile();
    UI().ShowSceneObject("UserId", profile.has_value());
    if (profile)
        UI().SetTextLocField("UserId", LocKeys::Settings::TEXT_USER_ID, {{"UserID", profile->VellowayId}});
    UI().SetTextLocField("Version", LocKeys::Settings::TEXT_VERSION,
                         {{"Version", PackagedSettings::Current().Version + " - 100001"}});

    BindArrows("Language", &SettingsMenu::OnLanguageButton);
    // With one language there is nothing to step to, and a phone alone can vibrate.
    for (const char* arrow : {"LanguageLeftButton", "LanguageRightButton"})
        UI().ShowSceneObject(arrow, Count(m_LanguageKeys) > 1);
    // Nor is the language itself something to press then: it only says which one the game speaks.
    UI().SetButtonInteractable("LanguageButton", Count(m_LanguageKeys) > 1);
    BindArrows("GameSpeed", &SettingsMenu::OnGameSpeedButton);
    BindArrows("Display", &SettingsMenu::OnResolutionButton);
    BindArrows("FPS", &SettingsMenu::OnFrameRateButton);

    UI().SetSliderValue("MusicVolume", settings.MusicVolume());
    UI().SetSliderValue("SFXVolume", settings.SFXVolume());
    UI().SetSliderCallback("MusicVolume", [this](float volume) { OnMusicVolumeSliderChanged(volume); });
    UI().SetSliderCallback("SFXVolume", [this](float volume) { OnSFXVolumeSliderChanged(volume); });

    BindSwitch("Vibration", settings.IsVibrationOn(), &SettingsMenu::OnVibrationChanged);
    UI().ShowSceneObject("BatterySavingSection", PlatformChecker::IsMobile());
    if (PlatformChecker::IsMobile())
        BindSwitch("BatterySavingMode", settings.IsBatterySavingModeOn(),
                   &SettingsMenu::OnBatterySavingChanged);
    BindSwitch("FullScreen", Screen::IsFullScreen(), &SettingsMenu::OnFullScreenChanged);
    BindSwitch("Vsync", settings.IsVsync(), &SettingsMenu::OnVsyncChanged);

    const bool isCompanion = ScriptingDefineChecker::IsCompanionApp();
    for (const char* section :
         {"ShowPlayerInfoSelection", "MusicSection", "SimplifiedMapSection", "GameSpeedSection"})
        UI().ShowSceneObject(section, !isCompanion);
    if (isCompanion)
        UI().ShowSceneObject("BatterySavingSection", false);
    BindSwitch("ShowPlayerInfo", settings.IsShowPlayerInfo(), &SettingsMenu::OnShowPlayerInfoChanged);
    BindSwitch("SimplifiedMap", settings.IsSimplifiedMap(), &SettingsMenu::OnSimplifiedMapChanged);
    BindDisplaySettings();

    ShowLanguage();
    ShowGameSpeed();
    SwitchToTab(GENERAL_SETTINGS_PANEL);
    UI().ShowSceneObject("VibrationSection",
                         PlatformChecker::IsMobile() && !ScriptingDefineChecker::IsFeatureReduced());

    UI().ShowSceneObject("CrossplaySection", IsController());
    if (IsController()) {
        const Platform* platform = Platform::Get();
        BindSwitch("Crossplay", platform ? Platform::Get()->CrossplayEnabled() : settings.IsCrossPlayOn(),
                   &SettingsMenu::OnCrossplayChanged);
        Highlight("GeneralTab");
        EnterPanelRowMode();
    }
}

// The display panel is for a window that the player sizes: the computers' editions.
void SettingsMenu::BindDisplaySettings() {
    const bool hasDisplay = PlatformChecker::IsStandalone() && !ScriptingDefineChecker::IsCompanionApp();
    UI().ShowSceneObject("DisplayTab", hasDisplay);
    m_Resolutions = SettingsManager::GetAvailableResolutions();
    m_CurrentResolution = SettingsManager::GetGameResolution();
    m_ChangedResolution = m_CurrentResolution;
    m_CurrentResolutionIndex =
        m_Resolutions.empty() ? 0 : SettingsManager::GetClosestResolutionIndex(m_Resolutions);
    m_IsResolutionChanged = false;
    UI().SetTextField("DisplayResolution",
                      fmt::format("{0} x {1}", m_CurrentResolution.x, m_CurrentResolution.y));
    ShowResolutionArrows();

    m_FrameRates.assign(FPSSettings::FrameRates.begin(), FPSSettings::FrameRates.end());
    m_SelectedFrameRateIndex = std::max(0, IndexOf(m_FrameRates, m_SettingsManager->FrameRate()));
    UI().SetTextField("FrameRate", std::to_string(m_SettingsManager->FrameRate()));
    ShowFrameRateArrows();
}

// An arrow at the end of its list would do nothing, so it shows that it cannot be pressed.
void SettingsMenu::ShowResolutionArrows() {
    UI().SetButtonInteractable("DisplayLeftButton", m_CurrentResolutionIndex > 0);
    UI().SetButtonInteractable("DisplayRightButton", m_CurrentResolutionIndex < Count(m_Resolutions) - 1);
}

void SettingsMenu::ShowFrameRateArrows() {
    UI().SetButtonInteractable("FPSLeftButton", m_SelectedFrameRateIndex > 0);
    UI().SetButtonInteractable("FPSRightButton", m_SelectedFrameRateIndex < Count(m_FrameRates) - 1);
}

void SettingsMenu::SwitchToTab(const std::string& panel) {
    for (const char* id : {GENERAL_SETTINGS_PANEL, AUDIO_SETTINGS_PANEL, DISPLAY_SETTINGS_PANEL})
        UI().ShowSceneObject(id, panel == id);
    for (const auto& [tab, id] : {std::pair{"GeneralTabSelected", GENERAL_SETTINGS_PANEL},
                                  std::pair{"AudioTabSelected", AUDIO_SETTINGS_PANEL},
                                  std::pair{"DisplayTabSelected", DISPLAY_SETTINGS_PANEL}})
        UI().ShowSceneObject(tab, panel == id);
    m_CurrentTab = panel;
}

/// A switch is two buttons, of which the one for the present value shows; pressing it changes the value.
void SettingsMenu::BindSwitch(Id setting, bool isOn, void (SettingsMenu::*onChanged)(bool)) {
    ShowSwitch(setting, isOn);
    for (const bool shown : {true, false})
        UI().SetButtonCallback(ToggleId(setting, shown), [this, onChanged, shown, id = std::string(setting)] {
            (this->*onChanged)(!shown);
            if (auto* toggle = UI().GetBinding<UITools::BindButton>(ToggleId(id, !shown));
                toggle && IsController())
                toggle->Widget().Select();
        });
}

void SettingsMenu::ShowSwitch(Id setting, bool isOn) {
    UI().ShowSceneObject(ToggleId(setting, isOn), true);
    UI().ShowSceneObject(ToggleId(setting, !isOn), false);
}

void SettingsMenu::BindArrows(Id setting, void (SettingsMenu::*onStep)(int)) {
    UI().SetButtonCallback(fmt::format("{0}LeftButton", setting), [this, onStep] { (this->*onStep)(-1); });
    UI().SetButtonCallback(fmt::format("{0}RightButton", setting), [this, onStep] { (this->*onStep)(1); });
}

// Wraps round; from a language that is not in the list, left gives the second-last and right the first.
void SettingsMenu::OnLanguageButton(int direction) {
    const int count = Count(m_LanguageKeys);
    if (count == 0)
        return;
    m_SelectedLanguageIndex = ((m_SelectedLanguageIndex + direction) % count + count) % count;
    m_SettingsManager->SetLanguageCode(m_LanguageKeys[size_t(m_SelectedLanguageIndex)]);
    ShowLanguage();
}

void SettingsMenu::ShowLanguage() {
    const std::string code = boost::erase_all_copy(m_SettingsManager->LanguageCode(), "-");
    UI().SetTextLocKey("Language", code.empty() ? "" : "Settings/Text/Language_" + code);
}

void SettingsMenu::OnGameSpeedButton(int direction) {
    const int speed =
        ((int(m_SettingsManager->GameSpeed()) + direction) % kGameSpeedCount + kGameSpeedCount) %
        kGameSpeedCount;
    m_SettingsManager->SetGameSpeed(GameAnimationSpeed(speed));
    ShowGameSpeed();
}

void SettingsMenu::ShowGameSpeed() {
    UI().SetTextLocKey("GameSpeed",
                       fmt::format("Settings/Text/GameSpeed_{0}", ToString(m_SettingsManager->GameSpeed())));
}

void SettingsMenu::OnMusicVolumeSliderChanged(float volume) {
    m_SFXController->Play("SFX_ScrollTick");
    m_SettingsManager->SetMusicVolume(volume);
}

void SettingsMenu::OnSFXVolumeSliderChanged(float volume) {
    m_SFXController->Play("SFX_ScrollTick");
    m_SettingsManager->SetSFXVolume(volume);
}

void SettingsMenu::OnVibrationChanged(bool isOn) {
    m_SettingsManager->SetVibrationOn(isOn);
    ShowSwitch("Vibration", isOn);
}

void SettingsMenu::OnBatterySavingChanged(bool isOn) {
    m_SettingsManager->SetBatterySavingModeOn(isOn);
    ShowSwitch("BatterySavingMode", isOn);
    m_FPSManager->UpdateSettings();
}

void SettingsMenu::OnShowPlayerInfoChanged(bool isOn) {
    m_SettingsManager->SetShowPlayerInfo(isOn);
    ShowSwitch("ShowPlayerInfo", isOn);
}

void SettingsMenu::OnSimplifiedMapChanged(bool isOn) {
    m_SettingsManager->SetSimplifiedMap(isOn);
    ShowSwitch("SimplifiedMap", isOn);
}

void SettingsMenu::OnVsyncChanged(bool isOn) {
    m_SettingsManager->SetVsync(isOn);
    ShowSwitch("Vsync", isOn);
    m_FPSManager->UpdateSettings();
}

void SettingsMenu::OnFullScreenChanged(bool isOn) {
    Screen::SetResolution(SettingsManager::GetGameResolution(), isOn);
    ShowSwitch("FullScreen", isOn);
}

void SettingsMenu::OnFrameRateButton(int direction) {
    if (m_FrameRates.empty())
        return;
    m_SelectedFrameRateIndex = std::clamp(m_SelectedFrameRateIndex + direction, 0, Count(m_FrameRates) - 1);
    const int rate = m_FrameRates[size_t(m_SelectedFrameRateIndex)];
    m_SettingsManager->SetFrameRate(rate);
    UI().SetTextField("FrameRate", std::to_string(rate));
    ShowFrameRateArrows();
    m_FPSManager->UpdateSettings();
}

// The window takes the new size at once, and the player is asked at once whether to keep it: a size that
// waited for the screen to be left looked as if it had been ignored.
void SettingsMenu::OnResolutionButton(int direction) {
    if (m_Resolutions.empty())
        return;
    const int index = std::clamp(m_CurrentResolutionIndex + direction, 0, Count(m_Resolutions) - 1);
    if (index == m_CurrentResolutionIndex)
        return;
    m_CurrentResolutionIndex = index;
    m_ChangedResolution = m_Resolutions[size_t(m_CurrentResolutionIndex)];
    UI().SetTextField("DisplayResolution",
                      fmt::format("{0} x {1}", m_ChangedResolution.x, m_ChangedResolution.y));
    ShowResolutionArrows();
    m_IsResolutionChanged = true;
    ApplyResolution(m_ChangedResolution);
    TriggerResolutionPopup();
}

void SettingsMenu::OnCrossplayChanged(bool isOn) {
    if (!isOn) {
        ApplyCrossplay(false);
        return;
    }
    // The platform has its own say first, and the switch follows its answer.
    m_CrossplayPopupController->TryEnableCrossplay(
        WhileAlive(this, [this](bool isEnabled) { ApplyCrossplay(isEnabled); }));
}

void SettingsMenu::ApplyCrossplay(bool isOn) {
    m_SettingsManager->SetCrossPlayOn(isOn);
    ShowSwitch("Crossplay", isOn);
    m_HubManager->UpdateCrossPlayStatus();
    Plexor::Client::PlexorSettings::SetCrossPlay(isOn);
}

void SettingsMenu::ApplyResolution(glm::ivec2 size) {
    Screen::SetResolution(size, Screen::IsFullScreen());
}

void SettingsMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void SettingsMenu::TriggerResolutionPopup() {
    m_IsResolutionChanged = false;
    MessagePopup& popup = Controller().PushState<MessagePopup>();
    popup.m_SuspendedState = this;
    m_IsResolutionTimerOn = true;
    m_IsExpiredQuestionShown = false;
    m_CurrentTime = 0;
    m_Countdown.Forget();
    popup.WithTitle(ResolutionCountdown::kTitle)
        .WithBodyText(ResolutionCountdown::kMessage)
        // The back key on the prompt is a cancel too, so the old resolution never stays on by itself.
        .WithCancelButton([this] {
            StopResolutionTimer();
            RestoreResolution();
        })
        .WithCancelButtonLabel(LocKeys::General::BUTTON_CANCEL)
        .WithConfirmButton([this] {
            StopResolutionTimer();
            m_CurrentResolution = m_ChangedResolution;
            // The settings stay open, as after a cancel: the player chose a size among other settings, and
            // may go on with those.
            m_SettingsManager->SaveAppliedSettings();
            ShowResolutionArrows();
        })
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_CONFIRM);
    // The number is there from the question's first frame, not from the next update.
    m_Countdown.ShowMessage(*m_PopupUI, "Message", 0);
    m_Popup = &popup;
}

void SettingsMenu::StopResolutionTimer() {
    m_IsResolutionTimerOn = false;
}

void SettingsMenu::RestoreResolution() {
    ApplyResolution(m_CurrentResolution);
    m_ChangedResolution = m_CurrentResolution;
    m_CurrentResolutionIndex =
        m_Resolutions.empty()
            ? 0
            : SettingsManager::GetClosestResolutionIndex(m_Resolutions, m_CurrentResolution);
    UI().SetTextField("DisplayResolution",
                      fmt::format("{0} x {1}", m_CurrentResolution.x, m_CurrentResolution.y));
    ShowResolutionArrows();
    m_SettingsManager->SaveAppliedSettings();
}

void SettingsMenu::OnUpdate() {
    if (IsController() && Controller().TopStateType() == kType) {
        const SceneObject selected = Selection::Current();
        for (const auto& [id, selection] :
             {std::pair{"GeneralTab", GENERAL_SETTINGS_PANEL}, std::pair{"AudioTab", AUDIO_SETTINGS_PANEL},
              std::pair{"LanguageButton", LANGUAGE_BUTTON}, std::pair{"GameSpeedButton", GAME_SPEED_BUTTON},
              std::pair{"HowToPlayButton", RULES_BUTTON}})
            if (selected && selected == UI().GetObject(id))
                m_CurrentSelection = selection;
    }
    if (std::exchange(m_IsPromptDismissed, false) && m_IsResolutionTimerOn) {
        StopResolutionTimer();
        RestoreResolution();
    }
    if (m_IsResolutionTimerOn) {
        m_CurrentTime += Time::DeltaTime();
        // Time is up: the old resolution comes back and the settings stay in view. Hiding them would leave
        // an empty screen that only the back key gets out of.
        if (m_CurrentTime >= TIMER_TOTAL) {
            StopResolutionTimer();
            RestoreResolution();
            m_IsExpiredQuestionShown = true;
        }
    } else if (!m_IsExpiredQuestionShown) {
        return;
    }
    // A popup that comes over the question keeps its own words, and is not the one closed when the time is
    // up: the question is written to, or closed, only while it is on top.
    const bool isQuestionOnTop = Controller().TopStateType() == Type::MessagePopup && m_Popup &&
                                 m_Popup->IsShowing(ResolutionCountdown::kMessage);
    if (!isQuestionOnTop)
        return;
    if (std::exchange(m_IsExpiredQuestionShown, false))
        Controller().PopState(Type::MessagePopup);
    else
        m_Countdown.ShowMessage(*m_PopupUI, "Message", m_CurrentTime);
}

void SettingsMenu::Highlight(Id id) {
    m_Input->SelectSceneObject(UI().GetObject(id));
}

void SettingsMenu::EnterPanelRowMode() {
    UnregisterAllActions();
    RegisterAction(QVTInputAction::SettingsMenu_Back, [this] { OnBackButtonPressed(); });
    RegisterAction(QVTInputAction::Submit, [this] { HandleSelectButton(); });
}

void SettingsMenu::EnterInPanelMode() {
    UnregisterAllActions();
    RegisterAction(QVTInputAction::SettingsMenu_LeftNav, [this] { HandleLeftNavButton(); });
    RegisterAction(QVTInputAction::SettingsMenu_RightNav, [this] { HandleRightNavButton(); });
    RegisterAction(QVTInputAction::SettingsMenu_Back, [this] { HandleExitTabButton(); });
}

void SettingsMenu::UnregisterAllActions() {
    for (const QVTInputAction action :
         {QVTInputAction::SettingsMenu_Back, QVTInputAction::Submit, QVTInputAction::SettingsMenu_LeftNav,
          QVTInputAction::SettingsMenu_RightNav})
        UnregisterAction(action);
}

void SettingsMenu::HandleSelectButton() {
    if (!m_CurrentSelection.empty())
        SwitchToTab(m_CurrentSelection);
    EnterInPanelMode();
    if (m_CurrentTab == GENERAL_SETTINGS_PANEL)
        Highlight(LANGUAGE_BUTTON);
    else if (m_CurrentTab == AUDIO_SETTINGS_PANEL)
        Highlight("SFXVolume");
}

void SettingsMenu::HandleLeftNavButton() {
    if (m_CurrentSelection == LANGUAGE_BUTTON)
        OnLanguageButton(-1);
    else if (m_CurrentSelection == GAME_SPEED_BUTTON)
        OnGameSpeedButton(-1);
}

void SettingsMenu::HandleRightNavButton() {
    if (m_CurrentSelection == LANGUAGE_BUTTON)
        OnLanguageButton(1);
    else if (m_CurrentSelection == GAME_SPEED_BUTTON)
        OnGameSpeedButton(1);
}

void SettingsMenu::HandleExitTabButton() {
    EnterPanelRowMode();
    if (m_CurrentTab == GENERAL_SETTINGS_PANEL)
        Highlight("GeneralTab");
    else if (m_CurrentTab == AUDIO_SETTINGS_PANEL)
        Highlight("AudioTab");
}

void SettingsMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    if (IsController())
        UnregisterAllActions();
}

void SettingsMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    UI().ShowSceneObject("Panel", true);
    // The prompt's buttons stop the countdown just after it closes; if nothing has by the next frame, the
    // back key closed it, which counts as cancelling.
    m_IsPromptDismissed = resumedFrom == Type::MessagePopup && m_IsResolutionTimerOn;
    if (!IsController())
        return;
    if (resumedFrom == Type::RulebookPopup) {
        Highlight("HowToPlayButton");
        EnterInPanelMode();
    } else {
        Highlight("GeneralTab");
        EnterPanelRowMode();
    }
}

void SettingsMenu::OnExit() {
    PanelViewState::OnExit();
    if (IsController())
        UnregisterAllActions();
    m_IsResolutionTimerOn = false;
    m_SettingsManager->SaveAppliedSettings();
}

} // namespace Corvanta
