#pragma once

#include "app/settings/SettingsManager.h"
#include "frontend/settings/ResolutionCountdown.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

class CorvantaAnalytics;
class CorvantaInputManager;
class FPSManager;
class GameManager;
class GameState;
class HubManagerSupplier;
class IPauseMenuTable;
class InGameFTUE;
class LocalPlayerManager;
class PauseMenuReportUserView;
class RulebookView;
struct InputContext;

enum class PauseMenuViewState {
    NotOpen,
    JustOpened,
    PauseMenuOpen,
    HowToPlayPopupOpen,
    ExitConfirmPopupOpen,
    ResignPopupOpen,
    ResolutionPopupOpen
};

/// The settings of a running game, and the ways out of it. Settings apply at once, and are stored when the
/// menu closes. It never changes the game: leaving and resigning are requests to its owner. A game on this
/// device alone holds still while the menu is open; one with people elsewhere goes on, as their clocks do.
///
/// A new resolution is on at once, and the player is asked to keep it: unless they do within the countdown,
/// the old one comes back.
///
/// Fields: `pauseMenuUI`, `exitGameUI`, `resignGameUI`, `resolutionUI`, `rulebookPopup`.
class PauseMenuView : public Component {
public:
    Action OnSettingsOpened, OnSettingsClosed, OnExitGameRequested, OnResignGameRequested;

    void Construct(SettingsManager& settings, FPSManager& fps, ICorvantaInput& input,
                   CorvantaInputManager* inputManager, SFXController& sfx, HubManagerSupplier& hub,
                   CorvantaAnalytics& analytics, GameState& gameState, GameManager& gameManager,
                   LocalPlayerManager& localPlayer, InGameFTUE& ftue, IPauseMenuTable* table);

    /// It stays shut before the first deal and after the last turn, except on a phone.
    void ShowSettings(bool isShow);
    bool IsPauseMenuOpen() const { return m_PauseMenuViewState != PauseMenuViewState::NotOpen; }

    void SetOnClosedControllerMap(ICorvantaInput::Category category) { m_OnClosedMapCategory = category; }
    void SetSelectionOnClosed(SceneObject target) { m_LastHudUISelectionTarget = target; }

    static bool IsFullScreen();

protected:
    void ReadFields(const Fields& fields) override;
    void Update() override;
    void OnDestroyed() override { HoldTheGame(false); }

private:
    using Id = std::string_view;

    // Opening and closing.
    bool CanOpen() const;
    void Open();
    void Close();
    void HoldTheGame(bool isHeld);
    void BindButtons();
    void ShowActions();
    void ShowFooter();
    void Show(std::initializer_list<Id> ids, bool isShown);
    void OnEscape();
    void OnBackButton();
    Task<> SetControlsWithDelay();

    // The pages and questions that lie over the menu.
    void OnHowToPlayButton();
    void OnHowToPlayCloseButton();
    void OnExitGameButton();
    void OnExitConfirm(bool confirmed);
    void OnResignButton();
    void OnResignConfirm(bool confirmed);
    void OnReportButton();
    void Ask(BindingManager& popup, std::string_view message, void (PauseMenuView::*onAnswer)(bool));
    void Confirm(BindingManager& popup, Action request);
    void ReturnToMenu(Selectable* selection);
    std::string_view ExitMessage() const;
    bool IsRanked() const;
    PauseMenuReportUserView& ReportView();

    // The settings (PauseMenuViewSettings.cpp).
    void BindSettings();
    void ShowPlatformRows();
    void BindDisplaySettings();
    void BindSwitch(Id setting, bool isOn, void (PauseMenuView::*onChanged)(bool));
    void BindCarousel(Id setting, void (PauseMenuView::*onStep)(int));
    void ShowSwitch(Id setting, bool isOn);
    void ShowResolution(glm::ivec2 size);
    void ShowFrameRate();
    void ShowGameSpeed();
    void OnMusicVolumeSliderChanged(float volume);
    void OnSFXVolumeSliderChanged(float volume);
    void OnResolutionButton(int direction);
    void OnResolutionConfirm(bool confirmed);
    void CountDownResolution();
    void ShowCarouselArrows(Id setting, int index, int count);
    void OnFrameRateButton(int direction);
    void OnGameSpeedButton(int direction);
    void OnVsyncChanged(bool isOn);
    void OnFullScreenChanged(bool isOn);
    void OnBatterySavingModeToggleChanged(bool isOn);
    void OnVibrationToggleChanged(bool isOn) { m_SettingsManager->SetVibrationOn(isOn); }
    void OnShowPlayerInfoToggleChanged(bool isOn) { m_SettingsManager->SetShowPlayerInfo(isOn); }
    void OnSimplifiedMapChanged(bool isOn);

    // The gamepad (PauseMenuViewNavigation.cpp).
    static bool IsOnConsole();
    Selectable* Control(Id id);
    Selectable* VisibleToggle(Id setting);
    void RefreshInputNavigation();
    void SetDesktopNavigation();
    void SetMobileNavigation();
    void SetConsoleNavigation();
    void LinkColumn(std::initializer_list<Selectable*> column);
    void SetButtonNavigations(std::initializer_list<Id> ids, Selectable* up, Selectable* down);
    void SetCarouselNavigations(Id setting, Selectable* rightUp = nullptr, Selectable* rightDown = nullptr);
    void ListenToConsoleBack(bool isListening);
    void HandleConsoleBackButton(const InputContext&);
    void SetHudUIToPreviousTarget();
    SceneObject HudSelectionTarget() const;

    Weak<BindingManager> m_PauseMenuUI, m_ExitGameUI, m_ResignGameUI, m_ResolutionUI;
    Weak<RulebookView> m_RulebookPopup;

    SettingsManager* m_SettingsManager = nullptr;
    FPSManager* m_FPSManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;
    SFXController* m_SfxController = nullptr;
    HubManagerSupplier* m_Hub = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    GameState* m_GameState = nullptr;
    GameManager* m_GameManager = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    InGameFTUE* m_InGameFtue = nullptr;
    IPauseMenuTable* m_Table = nullptr;

    PauseMenuViewState m_PauseMenuViewState = PauseMenuViewState::NotOpen;
    ICorvantaInput::Category m_OnClosedMapCategory = ICorvantaInput::Category::Default;
    SettingsManager::Resolutions m_Resolutions;
    int m_CurrentResolutionIndex = 0, m_SelectedFrameRateIndex = 0;
    glm::ivec2 m_KeptResolution{};
    float m_ResolutionTime = 0;
    ResolutionCountdown m_Countdown;
    int64_t m_DismissedInFrame = -1;
    std::optional<float> m_HeldTimeScale;
    SceneObject m_LastHudUISelectionTarget;
};

} // namespace Corvanta
