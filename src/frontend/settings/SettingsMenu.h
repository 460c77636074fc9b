#pragma once

#include "engine/Math.h"
#include "frontend/settings/ResolutionCountdown.h"
#include "frontend/stack/PanelViewState.h"
#include "hub/core/HubManager.h"

namespace Corvanta {

class CrossplayPopupController;
class FPSManager;

class ICorvantaInput;
class LanguageController;
class MessagePopup;
class SettingsManager;
class SFXController;
struct FPSSettings;

/// The player's settings, in three panels: general, sound and display; with the terms, the privacy policy,
/// the rule book, the player's id and the version. A change applies at once where it can, a new resolution
/// too, which the player is then asked to keep; everything is stored when the screen closes, or when a new
/// resolution is kept or given up.
class SettingsMenu : public PanelViewState<FrontEndViewStateType::SettingsMenu> {
public:
    static constexpr const char* GENERAL_SETTINGS_PANEL = "GeneralSettings";
    static constexpr const char* AUDIO_SETTINGS_PANEL = "AudioSettings";
    static constexpr const char* DISPLAY_SETTINGS_PANEL = "DisplaySettings";
    static constexpr const char* LANGUAGE_BUTTON = "LanguageButton";
    static constexpr const char* GAME_SPEED_BUTTON = "GameSpeedButton";
    static constexpr const char* RULES_BUTTON = "RulesButton";
    /// Seconds the player has to keep a new resolution before the old one comes back.
    static constexpr float TIMER_TOTAL = ResolutionCountdown::kSeconds;

    void Construct(Named<UITools::BindingManager, kType> ui,
                   Named<UITools::BindingManager, FrontEndViewStateType::MessagePopup> popupUi,
                   SettingsManager& settings, LanguageController& language, SFXController& sfx,
                   FPSManager& fps, HubManager& hub, ICorvantaInput& input,
                   CrossplayPopupController& crossplay);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    const std::string& CurrentTab() const { return m_CurrentTab; }
    bool IsResolutionTimerOn() const { return m_IsResolutionTimerOn; }

private:
    using Id = std::string_view;

    void SwitchToTab(const std::string& panel);
    void BindSwitch(Id setting, bool isOn, void (SettingsMenu::*onChanged)(bool));
    void ShowSwitch(Id setting, bool isOn);
    void BindArrows(Id setting, void (SettingsMenu::*onStep)(int));
    void BindDisplaySettings();

    void OnLanguageButton(int direction);
    void ShowLanguage();
    void OnGameSpeedButton(int direction);
    void ShowGameSpeed();
    void OnMusicVolumeSliderChanged(float volume);
    void OnSFXVolumeSliderChanged(float volume);
    void OnVibrationChanged(bool isOn);
    void OnBatterySavingChanged(bool isOn);
    void OnShowPlayerInfoChanged(bool isOn);
    void OnSimplifiedMapChanged(bool isOn);
    void OnVsyncChanged(bool isOn);
    void OnFullScreenChanged(bool isOn);
    void OnFrameRateButton(int direction);
    void OnResolutionButton(int direction);
    void ShowResolutionArrows();
    void ShowFrameRateArrows();
    void OnCrossplayChanged(bool isOn);
    void ApplyCrossplay(bool isOn);

    void TriggerResolutionPopup();
    void StopResolutionTimer();
    void RestoreResolution();
    static void ApplyResolution(glm::ivec2 size);

    // The gamepad goes along the tabs, or within a panel.
    void EnterPanelRowMode();
    void EnterInPanelMode();
    void UnregisterAllActions();
    void HandleSelectButton();
    void HandleLeftNavButton();
    void HandleRightNavButton();
    void HandleExitTabButton();
    void HookHighlights();
    void Highlight(Id id);

    UITools::BindingManager* m_PopupUI = nullptr;
    /// The popup that asks whether to keep a new resolution.
    MessagePopup* m_Popup = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    LanguageController* m_LanguageController = nullptr;
    SFXController* m_SFXController = nullptr;
    FPSManager* m_FPSManager = nullptr;
    HubManager* m_HubManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    CrossplayPopupController* m_CrossplayPopupController = nullptr;

    std::vector<std::string> m_LanguageKeys;
    int m_SelectedLanguageIndex = -1;
    std::vector<glm::ivec2> m_Resolutions;
    glm::ivec2 m_CurrentResolution{}, m_ChangedResolution{};
    bool m_IsResolutionChanged = false;
    int m_CurrentResolutionIndex = 0;
    bool m_IsResolutionTimerOn = false;
    bool m_IsPromptDismissed = false;
    /// The time ran out while another popup lay over the question, which closes once it is on top again.
    bool m_IsExpiredQuestionShown = false;
    float m_CurrentTime = 0;
    ResolutionCountdown m_Countdown;
    std::vector<int> m_FrameRates;
    int m_SelectedFrameRateIndex = 0;
    std::string m_CurrentTab;
    std::string m_CurrentSelection;
};

} // namespace Corvanta
