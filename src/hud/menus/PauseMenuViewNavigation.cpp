#include "app/switches/PlatformChecker.h"
#include "engine/widgets/Selectable.h"
#include "hud/menus/IPauseMenuTable.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/menus/RulebookView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

/// The parts of the HUD that can be used during another player's turn.
constexpr std::array<std::string_view, 3> kAlwaysSelectable{"DestinationCardsButton", "TrainStationCount",
                                                            "PlayerPanel(Clone)"};

} // namespace

bool PauseMenuView::IsOnConsole() {
    return PlatformChecker::IsSwitch() || PlatformChecker::IsPs() || PlatformChecker::IsGameCoreEnabled();
}

Selectable* PauseMenuView::Control(Id id) {
    return m_PauseMenuUI->GetObject(id).GetComponent<Selectable>();
}

void PauseMenuView::RefreshInputNavigation() {
    if (m_GameManager->IsCompanionAppPlayer())
        return; // Links would lead to rows that a player's phone hides.

    if (PlatformChecker::IsStandalone())
        SetDesktopNavigation();
    else if (PlatformChecker::IsMobile())
        SetMobileNavigation();
    else if (IsOnConsole())
        SetConsoleNavigation();

    // These two share a row, and the template cannot know which button of each shows.
    VisibleToggle("ShowPlayerInfo")->Links.Left = VisibleToggle("SimplifiedMap");
    VisibleToggle("SimplifiedMap")->Links.Right = VisibleToggle("ShowPlayerInfo");
}

void PauseMenuView::SetDesktopNavigation() {
    LinkColumn({Control("SFXVolume"), Control("MusicVolume"), Control("DisplayLeftButton"),
                VisibleToggle("FullScreen"), VisibleToggle("Vsync"), VisibleToggle("ShowPlayerInfo"),
                Control("FPSLeftButton"), Control("GameSpeedLeftButton"), Control("ResumeButton")});
    SetCarouselNavigations("Display");
    SetCarouselNavigations("FPS", nullptr, Control("GameSpeedRightButton"));
    SetCarouselNavigations("GameSpeed", Control("FPSRightButton"));
    SetButtonNavigations({"QuitButton"}, Control("GameSpeedLeftButton"), nullptr);
}

void PauseMenuView::SetMobileNavigation() {
    LinkColumn({Control("SFXVolume"), Control("MusicVolume"), VisibleToggle("ShowPlayerInfo"),
                VisibleToggle("BatterySavingMode"), Control("GameSpeedLeftButton"), Control("ResumeButton")});
    SetCarouselNavigations("GameSpeed");
    SetButtonNavigations({"QuitButton"}, Control("GameSpeedLeftButton"), nullptr);
}

void PauseMenuView::SetConsoleNavigation() {
    const bool isCompanionGame = m_GameManager->IsCompanionAppGame();
    Selectable *speed = Control("GameSpeedLeftButton"), *resume = Control("ResumeButton");
    // The how-to-play button shows whether or not tutorials are on (see ShowActions), so the column always
    // leads through it.
    Selectable* firstAction = Control("HowToPlayButton");
    LinkColumn({Control("SFXVolume"), Control("MusicVolume"), VisibleToggle("SimplifiedMap"),
                VisibleToggle("ShowPlayerInfo"), speed, firstAction});
    SetCarouselNavigations("GameSpeed");

    const auto& lobby = m_GameState->LobbyData;
    const bool canReport = lobby && lobby->IsOnline() && !lobby->IsSinglePlayer();
    Selectable *report = Control("ReportButton"), *above = firstAction;
    Show({"Report"}, canReport);
    SetButtonNavigations({"HowToPlayButton", "ResignButton"}, speed, canReport ? report : resume);
    SetButtonNavigations({"ReportButton"}, above, resume);
    SetButtonNavigations({"ResumeButton", "QuitButton", "ResignButtonBig"}, canReport ? report : above,
                         nullptr);
    if (isCompanionGame)
        resume->Links.Left = Control("ResignButtonBig");
}

void PauseMenuView::LinkColumn(std::initializer_list<Selectable*> column) {
    for (auto upper = column.begin(), lower = upper + 1; lower != column.end(); upper = lower++) {
        (*upper)->Links.Down = *lower;
        (*lower)->Links.Up = *upper;
    }
}

void PauseMenuView::SetButtonNavigations(std::initializer_list<Id> ids, Selectable* up, Selectable* down) {
    for (const Id id : ids) {
        Control(id)->Links.Up = up;
        Control(id)->Links.Down = down;
    }
}

/// The right arrow leads where the left one does, unless it is given neighbours of its own.
void PauseMenuView::SetCarouselNavigations(Id setting, Selectable* rightUp, Selectable* rightDown) {
    const Navigation& left = Control(fmt::format("{0}LeftButton", setting))->Links;
    SetButtonNavigations({fmt::format("{0}RightButton", setting)}, rightUp ? rightUp : left.Up.Get(),
                         rightDown ? rightDown : left.Down.Get());
}

void PauseMenuView::ListenToConsoleBack(bool isListening) {
    if (!m_InputManager)
        return;
    for (const auto action : {QVTInputAction::Core_Cancel, QVTInputAction::Core_OpenSettings}) {
        if (isListening)
            m_InputManager->RegisterActionCallback(action, this, &PauseMenuView::HandleConsoleBackButton);
        else
            m_InputManager->UnregisterActionCallback(action, this, &PauseMenuView::HandleConsoleBackButton);
    }
}

void PauseMenuView::HandleConsoleBackButton(const InputContext&) {
    if (!IsPauseMenuOpen() || m_PauseMenuViewState == PauseMenuViewState::JustOpened)
        return;
    // The rule book closes itself, and the selection then returns to the button that opened it.
    if (!m_RulebookPopup->IsPanelShown())
        OnBackButton();
}

void PauseMenuView::SetHudUIToPreviousTarget() {
    if (m_InputManager && m_Table && !m_Table->IsClaimPanelShown())
        m_Input->SelectSceneObject(HudSelectionTarget());
}

SceneObject PauseMenuView::HudSelectionTarget() const {
    for (const SceneObject& onTop :
         {m_InGameFtue->GetButton1(), m_Table->GetPassAndPlayButton(), m_Table->GetTopTicketButton()})
        if (onTop)
            return onTop;
    if (m_GameManager->IsCompanionAppHost())
        return {};

    const SceneObject last = m_LastHudUISelectionTarget;
    const bool isUsable = last && last.IsActiveInHierarchy() &&
                          (m_LocalPlayerManager->IsLocalPlayer(m_GameState->CurrentPlayer()) ||
                           Contains(kAlwaysSelectable, last.Name()));
    return isUsable ? last : m_Table->GetTicketsButton();
}

} // namespace Corvanta
