#pragma once

#include "frontend/stack/PanelViewState.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/service/LobbyInfo.h"

namespace Corvanta {

class ICorvantaInput;
class HubManagerSupplier;

/// Asks whether to leave the game.
class QuitPopup : public PanelViewState<FrontEndViewStateType::QuitPopup, true> {
public:
    void OnEnter() override;
    void OnQuitButtonPressed();
};

/// Says that there is no connection. When the request failed because the player's hub token was ended
/// elsewhere, the hub opens in its place, with its notice that the player was signed out and the way to
/// sign in again.
class Connect : public PanelViewState<FrontEndViewStateType::Connect, true> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input, HubManagerSupplier& hub);
    void OnEnter() override;

private:
    Task<> OpenTheHubInstead();

    ICorvantaInput* m_Input = nullptr;
    HubManagerSupplier* m_Hub = nullptr;
};

/// Asks for a gamepad that went away.
class ControllerReconnectPopup
    : public PanelViewState<FrontEndViewStateType::ControllerReconnectPopup, true> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input);
    void OnEnter() override;
    void OnExit() override;

private:
    ICorvantaInput* m_Input = nullptr;
};

/// Asks to go on with the set-up it holds, and opens a new lobby of it: a single-player game of five on the
/// first map, at the normal pace, unless a caller changed it. Nothing in the menus leads here; it is
/// reached by its screen type.
class ConfirmGameSetup : public PanelViewState<FrontEndViewStateType::ConfirmGameSetup, true> {
public:
    void OnEnter() override;
    void Confirm();

    GameSetupInformation m_GameSetupInformation{.MapName = "Kettrim",
                                                .GameMode = GameModeType::Singleplayer,
                                                .NumberOfPlayers = 5,
                                                .TimerMode = GameSpeed::Normal};
    LobbyVisibility m_LobbyVisibility = LobbyVisibility::OpenToPublic;
};

/// Invites the player to open the hub.
class LumoraUpsellPopup : public PanelViewState<FrontEndViewStateType::LumoraUpsellPopup> {
public:
    void OnEnter() override;
    void OnBackButtonPressed() override { Close(); }
};

/// The hub as a screen of the menus: it opens the hub, and closes with it.
class LumoraPopup : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::Lumora;
    FrontEndViewStateType m_StateType() const override { return kType; }
    bool BringOnTop() const override { return false; }

    void Construct(HubManagerSupplier& hub) { m_Hub = &hub; }
    void OnEnter() override;
    void OnBackButtonPressed() override;
    void OnExit() override;

private:
    HubManagerSupplier* m_Hub = nullptr;
};

} // namespace Corvanta
