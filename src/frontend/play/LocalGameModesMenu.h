#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class ICorvantaInput;
class ILobbyManager;
class Selectable;

/// The ways to play around one table: passing the device, or with phones. It offers those the edition has,
/// and starts them as the play menu does.
class LocalGameModesMenu : public PanelViewState<FrontEndViewStateType::LocalGameModesMenu> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input, ILobbyManager& lobbies);

    void OnEnter() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

private:
    void OnPassAndPlayPressed();
    void OnCompanionAppPressed();
    /// The buttons that a gamepad walks through, in the order they stand.
    void RefreshSelectableButtons();
    void SetExplicitButtonNavigation();

    ICorvantaInput* m_Input = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    std::vector<Selectable*> m_SelectableButtons;
};

} // namespace Corvanta
