#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class CrossplayPopupController;
class HubManagerSupplier;
class ICorvantaInput;
class SettingsManager;
class StorageManager;
struct FrontEndSetupInformation;

/// Cross-play's popup, in two forms: the offer to switch it on, answered once for good, and the notice that
/// a lobby needs it, which leads to the settings. Backing out of the offer leaves it unanswered.
class CrossplayPopup : public PanelViewState<FrontEndViewStateType::CrossplayPopup> {
public:
    /// The offer has been answered in this run.
    static inline bool SeenCrossplayPopup = false;

    void Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input, SettingsManager& settings,
                   HubManagerSupplier& hub, CrossplayPopupController& controller,
                   FrontEndSetupInformation& setup, StorageManager& storage);

    void OnEnter() override;
    void OnExit() override;
    void OnBackButtonPressed() override;

    void ShowEnableCrossplayPopup();
    void ShowCrossplayRequiredPopup();
    void SetPlatformText();
    void SetCrossplayEnabled(bool isEnabled);

private:
    void ApplySetting(bool isOn);
    void RecordAnswer();
    void CloseIfOnTop();
    static bool HasControllerNavigation();

    ICorvantaInput* m_Input = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    HubManagerSupplier* m_HubManagerSupplier = nullptr;
    CrossplayPopupController* m_CrossplayPopupController = nullptr;
    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    StorageManager* m_StorageManager = nullptr;
};

} // namespace Corvanta
