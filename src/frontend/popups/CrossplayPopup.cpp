#include "frontend/popups/CrossplayPopup.h"

#include "app/settings/SettingsManager.h"
#include "app/storage/StorageManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "engine/text/Localisation.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "hub/core/HubManagerSupplier.h"
#include "multiplayer/client/PlexorSettings.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

void CrossplayPopup::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input,
                               SettingsManager& settings, HubManagerSupplier& hub,
                               CrossplayPopupController& controller, FrontEndSetupInformation& setup,
                               StorageManager& storage) {
    PanelViewState::Construct(ui);
    m_Input = &input;
    m_SettingsManager = &settings;
    m_HubManagerSupplier = &hub;
    m_CrossplayPopupController = &controller;
    m_FrontEndSetupInformation = &setup;
    m_StorageManager = &storage;
}

bool CrossplayPopup::HasControllerNavigation() {
    return ScriptingDefineChecker::IsVlwUseController() || PlatformChecker::IsConsole();
}

void CrossplayPopup::OnEnter() {
    PanelViewState::OnEnter();
    if (HasControllerNavigation()) {
        m_Input->SelectSceneObject(UI().GetObject("ConfirmButton"));
        RegisterAction(QVTInputAction::CrossplayPopup_Back, [this] { OnBackButtonPressed(); });
    }
}

void CrossplayPopup::OnExit() {
    PanelViewState::OnExit();
    if (HasControllerNavigation())
        UnregisterAction(QVTInputAction::CrossplayPopup_Back);
}

void CrossplayPopup::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void CrossplayPopup::ShowEnableCrossplayPopup() {
    UI().SetTextLocKey("Title", "Console/Text/CrossplayPopupTitle");
    UI().ShowSceneObject("EnableCrossplayPanel", true);
    UI().ShowSceneObject("CrossplayRequiredPanel", false);
    UI().ShowSceneObject("CancelButton", true);
    UI().SetTextLocKey("CancelButtonLabel", LocKeys::General::BUTTON_NO);
    UI().SetTextLocKey("ConfirmButtonLabel", LocKeys::General::BUTTON_YES);
    UI().SetButtonCallback("ConfirmButton", [this] { SetCrossplayEnabled(true); });
    UI().SetButtonCallback("CancelButton", [this] { SetCrossplayEnabled(false); });
    SetPlatformText();
}

void CrossplayPopup::ShowCrossplayRequiredPopup() {
    UI().SetTextLocKey("Title", "Console/Text/CrossplayRequiredTitle");
    UI().ShowSceneObject("EnableCrossplayPanel", false);
    UI().ShowSceneObject("CrossplayRequiredPanel", true);
    UI().ShowSceneObject("CancelButton", false);
    UI().SetTextLocKey("ConfirmButtonLabel", "Console/Text/ReviewSettings");
    UI().SetButtonCallback("ConfirmButton", [this] {
        Close();
        Controller().PushState(FrontEndViewStateType::SettingsMenu);
    });
}

void CrossplayPopup::SetPlatformText() {
    const char* term = PlatformChecker::IsPs()                ? "Console/Text/PlayStationNetwork"
                       : PlatformChecker::IsGameCoreEnabled() ? "Console/Text/Xbox"
                                                              : nullptr;
    UI().SetTextLocParameter("CrossplayPlatformText", "Platform", term ? Localisation::Translate(term) : "");
}

void CrossplayPopup::SetCrossplayEnabled(bool isEnabled) {
    if (!isEnabled) {
        ApplySetting(false);
        RecordAnswer();
        return;
    }
    RecordAnswer();
    m_CrossplayPopupController->TryEnableCrossplay(WhileAlive(this, [this](bool isAllowed) {
        if (isAllowed)
            return ApplySetting(true);
        // A refusal still counts as the answer; the setting stays as it was.
        RecordAnswer();
        CloseIfOnTop();
    }));
}

void CrossplayPopup::ApplySetting(bool isOn) {
    m_SettingsManager->SetCrossPlayOn(isOn);
    m_SettingsManager->SaveAppliedSettings();
    m_HubManagerSupplier->Get().UpdateCrossPlayStatus();
    Plexor::Client::PlexorSettings::SetCrossPlay(isOn);
    CloseIfOnTop();
}

// The platform may answer after the player has gone back; then there is nothing left to close.
void CrossplayPopup::CloseIfOnTop() {
    if (Controller().TopStateType() == kType)
        Close();
}

void CrossplayPopup::RecordAnswer() {
    m_StorageManager->SetBool(CrossplayPopupController::kSeenCrossplayPopupKey, true);
    m_StorageManager->Save();
    SeenCrossplayPopup = true;
}

} // namespace Corvanta
