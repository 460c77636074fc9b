#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class GDPRManager;
class ICorvantaInput;
class IconBarManager;
class SettingsManager;
struct FrontEndSetupInformation;

/// The consoles' press-start screen, shown once a run; it leads to the terms or to the main menu.
class XboxStartScreen : public PanelViewState<FrontEndViewStateType::XboxStartScreen> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, FrontEndSetupInformation& setup,
                   GDPRManager& gdpr, ICorvantaInput& input, IconBarManager* iconBar,
                   SettingsManager& settings);

    void OnEnter() override;
    void OnExit() override;

    void HandlePressAButton() { QVTXboxUserStateMachineOnStartScreenInitializationEvent(); }
    void QVTXboxUserStateMachineOnStartScreenInitializationEvent();

private:
    static bool HasPressInput();

    FrontEndSetupInformation* m_FESI = nullptr;
    GDPRManager* m_GDPRManager = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IconBarManager* m_iconBarManager = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
};

} // namespace Corvanta
