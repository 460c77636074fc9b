#include "frontend/start/XboxStartScreen.h"

#include "app/analytics/GDPRManager.h"
#include "app/logging/M.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

void XboxStartScreen::Construct(Named<UITools::BindingManager, kType> ui, FrontEndSetupInformation& setup,
                                GDPRManager& gdpr, ICorvantaInput& input, IconBarManager* iconBar,
                                SettingsManager& settings) {
    PanelViewState::Construct(ui);
    m_FESI = &setup;
    m_GDPRManager = &gdpr;
    m_Input = &input;
    m_iconBarManager = iconBar;
    m_SettingsManager = &settings;
}

bool XboxStartScreen::HasPressInput() {
    return ScriptingDefineChecker::IsVlwUseController() && !PlatformChecker::IsGameCoreEnabled();
}

void XboxStartScreen::OnEnter() {
    FrontEndViewState::OnEnter();
    if (m_FESI->HasSeenConsoleStartUpScene) {
        QVTXboxUserStateMachineOnStartScreenInitializationEvent();
        return;
    }
    UI().ShowSceneObject("Panel", true);
    if (HasPressInput())
        RegisterAction(QVTInputAction::Submit, [this] { HandlePressAButton(); });
    UI().ShowSceneObject("XboxIcon", PlatformChecker::IsGameCoreEnabled());
    UI().ShowSceneObject("PlaystationIcon", PlatformChecker::IsPs());
    UI().ShowSceneObject("SwitchIcon", PlatformChecker::IsSwitch());
}

void XboxStartScreen::QVTXboxUserStateMachineOnStartScreenInitializationEvent() {
    M::Log("XboxStartScreen",
           "Callback for QVTXboxUserStateMachineOnStartScreenInitializationEvent activated");
    if (m_FESI->DesiredFrontEndState == Type::Lumora) {
        Controller().ReplaceState(Type::MainMenu);
        return;
    }
    Type next = Type::AcceptTerms;
    if (m_GDPRManager->IsTermsAccepted()) {
        next = Type::MainMenu;
        if (m_iconBarManager)
            m_iconBarManager->SetUpNavBar(Type::MainMenu);
    }
    m_FESI->DesiredFrontEndState = next;
    if (PlatformChecker::IsConsole() && !PlatformChecker::IsEditor())
        m_SettingsManager->SetLanguageCode(m_SettingsManager->LanguageCode());
    Controller().ReplaceState(next);
}

void XboxStartScreen::OnExit() {
    FrontEndViewState::OnExit();
    m_FESI->HasSeenConsoleStartUpScene = true;
    UI().ShowSceneObject("Panel", false);
    if (HasPressInput())
        UnregisterAction(QVTInputAction::Submit);
}

} // namespace Corvanta
