#include "hud/menus/PauseMenuView.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/audio/SFXController.h"
#include "app/config/PackagedSettings.h"
#include "app/settings/FPSManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/HubManagerSupplier.h"
#include "hud/menus/IPauseMenuTable.h"
#include "hud/menus/PauseMenuReportUserView.h"
#include "hud/menus/RulebookView.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

namespace {

using State = PauseMenuViewState;

constexpr float kControlsDelay = 0.1f;
constexpr std::string_view kResignMessage = LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_SHORT;

} // namespace

CORVANTA_COMPONENT(PauseMenuView)

void PauseMenuView::ReadFields(const Fields& fields) {
    fields.Require("pauseMenuUI", m_PauseMenuUI);
    fields.Require("exitGameUI", m_ExitGameUI);
    fields.Require("resignGameUI", m_ResignGameUI);
    fields.Require("resolutionUI", m_ResolutionUI);
    fields.Require("rulebookPopup", m_RulebookPopup);
}

void PauseMenuView::Construct(SettingsManager& settings, FPSManager& fps, ICorvantaInput& input,
                              CorvantaInputManager* inputManager, SFXController& sfx, HubManagerSupplier& hub,
                              CorvantaAnalytics& analytics, GameState& gameState, GameManager& gameManager,
                              LocalPlayerManager& localPlayer, InGameFTUE& ftue, IPauseMenuTable* table) {
    m_SettingsManager = &settings;
    m_FPSManager = &fps;
    m_Input = &input;
    m_InputManager = inputManager;
    m_SfxController = &sfx;
    m_Hub = &hub;
    m_Analytics = &analytics;
    m_GameState = &gameState;
    m_GameManager = &gameManager;
    m_LocalPlayerManager = &localPlayer;
    m_InGameFtue = &ftue;
    m_Table = table;
    m_RulebookPopup->OnClose.Add(this, &PauseMenuView::OnHowToPlayCloseButton);
}

void PauseMenuView::ShowSettings(bool isShow) {
    // Only opening waits for the game: a menu that is open when the last turn ends must still close.
    if (isShow && !CanOpen())
        return;
    ReportView().Hide();
    Show({"Report"}, false);
    Show({"Panel"}, isShow);
    if (m_Table)
        m_Table->SetBoardBlocked(isShow);
    StopAllRoutines();
    isShow ? Open() : Close();
}

bool PauseMenuView::CanOpen() const {
    // One key opens and closes the menu, and the HUD may see it after the menu has.
    if (IsPauseMenuOpen() || m_DismissedInFrame == Time::FrameCount())
        return false;
    using enum GameViewStateType;
    const auto state = m_GameState->AfterUpdatesViewState;
    return ScriptingDefineChecker::IsCompanionApp() ||
           (state != Uninitialised && state != ShowPlayerOrder && state != GameOver);
}

void PauseMenuView::Open() {
    HoldTheGame(true);
    m_LastHudUISelectionTarget = Selection::Current();
    m_Input->SetDefaultActive();
    m_PauseMenuViewState = State::JustOpened;
    BindButtons();
    ShowActions();
    BindSettings();
    ShowFooter();
    m_Input->SetNavigationZone(m_PauseMenuUI->Object(), nullptr);
    m_Input->SelectSceneObject(m_PauseMenuUI->GetObject("ResumeButton"));
    ListenToConsoleBack(true);
    RefreshInputNavigation();
}

void PauseMenuView::Close() {
    // Closing is no answer: a size that was not kept goes back.
    if (m_PauseMenuViewState == State::ResolutionPopupOpen)
        OnResolutionConfirm(false);
    m_ExitGameUI->ShowSceneObject("Panel", false);
    m_ResignGameUI->ShowSceneObject("Panel", false);
    m_RulebookPopup->UnregisterControllerInput();
    m_RulebookPopup->HideRulebook();
    m_Input->SetNavigationZone({}, nullptr);
    ListenToConsoleBack(false);
    m_PauseMenuViewState = State::NotOpen;
    HoldTheGame(false);
    StartRoutine(SetControlsWithDelay());
}

// The computer players, the animations and every wait of the table run on scaled time, which stops.
void PauseMenuView::HoldTheGame(bool isHeld) {
    const LobbyPtr& lobby = m_GameState ? m_GameState->LobbyData : nullptr;
    if (isHeld && !m_HeldTimeScale && lobby && (lobby->IsSinglePlayer() || lobby->IsPassAndPlay())) {
        m_HeldTimeScale = Time::Scale();
        Time::SetScale(0);
    } else if (!isHeld && m_HeldTimeScale) {
        Time::SetScale(*std::exchange(m_HeldTimeScale, std::nullopt));
    }
}

Task<> PauseMenuView::SetControlsWithDelay() {
    co_await WaitForSeconds(kControlsDelay);
    if (m_OnClosedMapCategory == ICorvantaInput::Category::InGame)
        m_Input->SetInGameActive();
    else if (m_OnClosedMapCategory == ICorvantaInput::Category::Default)
        m_Input->SetDefaultActive();
    else
        Log::Error("Category not found on closing settings panel");
}

void PauseMenuView::BindButtons() {
    const std::pair<Id, void (PauseMenuView::*)()> buttons[] = {
        {"CloseButton", &PauseMenuView::OnBackButton},
        {"ResumeButton", &PauseMenuView::OnBackButton},
        {"HowToPlayButton", &PauseMenuView::OnHowToPlayButton},
        {"ResignButton", &PauseMenuView::OnResignButton},
        {"ResignButtonBig", &PauseMenuView::OnResignButton},
        {"QuitButton", &PauseMenuView::OnExitGameButton},
        {"ReportButton", &PauseMenuView::OnReportButton}};
    for (const auto& [id, handler] : buttons)
        m_PauseMenuUI->SetButtonCallback(id, std::bind_front(handler, this));
}

void PauseMenuView::ShowActions() {
    const bool isCompanionGame = m_GameManager->IsCompanionAppGame();
    // The rule book needs no tutorials: only its button that starts one does, and that stays off here.
    Show({"HowToPlayButton", "ResignRules"}, true);
    Show({"Resign", "QuitButton"}, !isCompanionGame);
    Show({"ResignButtonBig"}, isCompanionGame);

    const bool isTutorial = !isCompanionGame && m_InGameFtue->IsCurrentGameATutorial();
    m_PauseMenuUI->SetTextLocKey("QuitButtonText", isTutorial ? LocKeys::PopUps::BUTTON_QUIT_TUTORIAL
                                                              : LocKeys::PopUps::BUTTON_LEAVE_GAME);
}

void PauseMenuView::ShowFooter() {
    const auto profile = m_Hub->Get().GetPublicProfile();
    Show({"UserId"}, profile.has_value());
    if (profile)
        m_PauseMenuUI->SetTextLocField("UserId", LocKeys::Settings::TEXT_USER_ID,
                                       {{"UserID", profile->VellowayId}});
    m_PauseMenuUI->SetTextLocField("Version", LocKeys::Settings::TEXT_VERSION,
                                   {{"Version", PackagedSettings::Current().Version + " - 100001"}});
}

void PauseMenuView::Show(std::initializer_list<Id> ids, bool isShown) {
    for (const Id id : ids)
        m_PauseMenuUI->ShowSceneObject(id, isShown);
}

void PauseMenuView::Update() {
    if (m_PauseMenuViewState == State::JustOpened) {
        m_PauseMenuViewState = State::PauseMenuOpen;
        if (OnSettingsOpened)
            OnSettingsOpened();
        return;
    }
    if (m_PauseMenuViewState == State::ResolutionPopupOpen)
        CountDownResolution();
    if (Input::WasKeyPressed("Escape") || m_Input->GetButtonDown(ControllerAction::UICancel))
        OnEscape();
}

void PauseMenuView::OnEscape() {
    if (m_DismissedInFrame == Time::FrameCount())
        return; // The key is also the cancel action, which has already gone one step back.
    switch (m_PauseMenuViewState) {
    case State::PauseMenuOpen: return OnBackButton();
    case State::HowToPlayPopupOpen: return m_RulebookPopup->ClickClose();
    case State::ExitConfirmPopupOpen: return OnExitConfirm(false);
    case State::ResignPopupOpen: return OnResignConfirm(false);
    case State::ResolutionPopupOpen: return OnResolutionConfirm(false);
    default: return;
    }
}

void PauseMenuView::OnBackButton() {
    m_DismissedInFrame = Time::FrameCount();
    ShowSettings(false);
    SetHudUIToPreviousTarget();
    m_SettingsManager->SaveAppliedSettings();
    if (OnSettingsClosed)
        OnSettingsClosed();
}

void PauseMenuView::OnHowToPlayButton() {
    m_Analytics->LogEvent(AnalyticsEvent("InGameRulesOpen"));
    m_PauseMenuViewState = State::HowToPlayPopupOpen;
    m_RulebookPopup->ShowRulebook(false, m_GameState->LobbyData->LobbyRoomData.MapName);
    m_Input->SetNavigationZone(m_RulebookPopup->Object(), nullptr);
}

void PauseMenuView::OnHowToPlayCloseButton() {
    if (m_PauseMenuViewState != State::HowToPlayPopupOpen)
        return;
    m_DismissedInFrame = Time::FrameCount();
    ReturnToMenu(Control("HowToPlayButton"));
}

void PauseMenuView::OnExitGameButton() {
    m_PauseMenuViewState = State::ExitConfirmPopupOpen;
    Ask(*m_ExitGameUI, ExitMessage(), &PauseMenuView::OnExitConfirm);
}

std::string_view PauseMenuView::ExitMessage() const {
    if (m_GameManager->IsCompanionAppPlayer())
        return kResignMessage;
    if (m_GameManager->IsUnlimitedGame())
        return LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_LEAVE_SHORT;
    return IsRanked() ? LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_LEAVE_TIMED_STARS_SHORT
                      : LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_LEAVE_TIMED_SHORT;
}

void PauseMenuView::OnExitConfirm(bool confirmed) {
    if (confirmed) {
        m_InGameFtue->OnTutorialLeft();
        return Confirm(*m_ExitGameUI, OnExitGameRequested);
    }
    m_ExitGameUI->ShowSceneObject("Panel", false);
    ReturnToMenu(Control("QuitButton"));
}

void PauseMenuView::OnResignButton() {
    m_PauseMenuViewState = State::ResignPopupOpen;
    // The shared screen of a game with phones has no seat to give up: its resigning ends the game.
    const bool isSharedScreen = m_GameManager->IsCompanionAppGame() && !m_GameManager->IsCompanionAppPlayer();
    Ask(*m_ResignGameUI,
        isSharedScreen ? LocKeys::PopUps::TEXT_RESIGN_GAME_SHARED_SCREEN
        : IsRanked()   ? LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_STARS_SHORT
                       : kResignMessage,
        &PauseMenuView::OnResignConfirm);
}

void PauseMenuView::OnResignConfirm(bool confirmed) {
    if (confirmed)
        return Confirm(*m_ResignGameUI, OnResignGameRequested);
    m_ResignGameUI->ShowSceneObject("Panel", false);
    ReturnToMenu(Control(m_GameManager->IsCompanionAppGame() ? "ResignButtonBig" : "ResignButton"));
}

void PauseMenuView::Ask(BindingManager& popup, std::string_view message,
                        void (PauseMenuView::*onAnswer)(bool)) {
    popup.ShowSceneObject("Panel", true);
    if (!message.empty())
        popup.SetTextLocKey("Message", message);
    for (const Id id : {"ConfirmButton", "CancelButton", "CloseButton"}) {
        popup.SetButtonInteractable(id, true);
        popup.SetButtonCallback(id, std::bind_front(onAnswer, this, id == "ConfirmButton"));
    }
    m_Input->SetNavigationZone(popup.Object(), popup.GetObject("CancelButton").GetComponent<Selectable>());
}

void PauseMenuView::Confirm(BindingManager& popup, Action request) {
    m_SettingsManager->SaveAppliedSettings();
    popup.SetButtonInteractable("ConfirmButton", false);
    popup.SetButtonInteractable("CancelButton", false);
    if (request)
        request();
}

void PauseMenuView::ReturnToMenu(Selectable* selection) {
    m_Input->SetNavigationZone(m_PauseMenuUI->Object(), selection);
    m_PauseMenuViewState = State::PauseMenuOpen;
}

bool PauseMenuView::IsRanked() const {
    return m_GameState->LobbyData &&
           LeaderboardManager::IsRankedLobbyGame(m_Hub->IsAvailableAndLoggedIn(), *m_GameState->LobbyData);
}

void PauseMenuView::OnReportButton() {
    ReportView().Show();
}

PauseMenuReportUserView& PauseMenuView::ReportView() {
    return *m_PauseMenuUI->GetObject("ReportUserView").GetComponent<PauseMenuReportUserView>();
}

} // namespace Corvanta
