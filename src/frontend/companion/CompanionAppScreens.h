#pragma once

#include "frontend/stack/PanelViewState.h"

#include <array>

namespace Corvanta {

class FrontEndLobbyHelper;
class FrontEndViewStateManager;
class ICorvantaInput;
class LobbyNotificationsManager;
struct FrontEndSetupInformation;

/// The phone's first menu: join a host's game by its room code, or carry on with the one it already
/// belongs to. Exactly one of the two buttons shows, by the count of the phone's companion games.
class CompanionAppMainMenu : public PanelViewState<FrontEndViewStateType::CompanionAppMainMenu> {
public:
    /// Screens over which the menu stays in view and keeps counting.
    static constexpr std::array m_TransparentViewStates = {
        FrontEndViewStateType::MessagePopup,      FrontEndViewStateType::SettingsMenu,
        FrontEndViewStateType::QuitPopup,         FrontEndViewStateType::RateThisApp,
        FrontEndViewStateType::LumoraUpsellPopup, FrontEndViewStateType::LoadingPopup,
        FrontEndViewStateType::FTUEPopup,         FrontEndViewStateType::PromotionalPopup,
        FrontEndViewStateType::CrossplayPopup,    FrontEndViewStateType::ControllerReconnectPopup,
        FrontEndViewStateType::RulebookPopup,     FrontEndViewStateType::Connect,
    };

    void Construct(Named<UITools::BindingManager, kType> ui,
                   Named<UITools::BindingManager, "CompanionAppStaticBackground"> staticBackground,
                   FrontEndSetupInformation& setup, LobbyNotificationsManager& lobbyNotifications,
                   FrontEndLobbyHelper& lobbyHelper);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    void OnSettingsButtonPressed();
    void OnJoinGameButtonPressed();
    Task<> OnResumeGamePressed();

private:
    void Show(bool show);
    void Listen(bool listen);
    void SetMainButton();
    void RefreshMainButton();
    void CheckForErrorPopup();

    UITools::BindingManager* m_StaticBackground = nullptr;
    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    LobbyNotificationsManager* m_LobbyNotificationsManager = nullptr;
    FrontEndLobbyHelper* m_FrontEndLobbyHelper = nullptr;
    bool m_IsListening = false;
};

/// The host's introduction to playing with phones: what the mode is, and the page's address as a QR code
/// for the phones to open. It leads on to choosing the map of an invite-only companion game.
class CompanionAppIntro : public PanelViewState<FrontEndViewStateType::CompanionAppIntro> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input);

    void OnEnter() override;
    void OnExit() override;
    void OnBackButtonPressed() override;
    void OnContinueButtonPressed();

private:
    ICorvantaInput* m_Input = nullptr;
};

} // namespace Corvanta
