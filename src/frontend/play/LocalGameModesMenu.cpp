/*
 * Shows a button for each local mode that PlayMenu reports as enabled and hands the presses to
 * PlayMenu's static flows, so the limit on saved games and the guard against a second press apply
 * here too. With a controller, entry collects the buttons, selects the first and then links them,
 * and a back action stands in for the back button. The list has to be filled before it is linked.
 */
#include "frontend/play/LocalGameModesMenu.h"

#include "app/HelperMethods.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "frontend/play/PlayMenu.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

} // namespace

void LocalGameModesMenu::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input,
                                   ILobbyManager& lobbies) {
    PanelViewState::Construct(ui);
    m_Input = &input;
    m_LobbyManager = &lobbies;
}

void LocalGameModesMenu::OnEnter() {
    PanelViewState::OnEnter();
    UI().ShowSceneObject("PassAndPlayButtonContainer", PlayMenu::IsPnPEnabled());
    UI().ShowSceneObject("CompanionAppButtonContainer", PlayMenu::IsCompanionAppEnabled());
    UI().SetButtonCallback("PassAndPlayButton", [this] { OnPassAndPlayPressed(); });
    UI().SetButtonCallback("CompanionAppButton", [this] { OnCompanionAppPressed(); });
    if (IsController()) {
        RefreshSelectableButtons();
        RegisterAction(QVTInputAction::LocalGameModesMenu_Back, [this] { OnBackButtonPressed(); });
        UI().ShowSceneObject("BackButton", false);
        SetExplicitButtonNavigation();
    } else {
        UI().ShowSceneObject("BackButton", true);
        UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    }
}

void LocalGameModesMenu::RefreshSelectableButtons() {
    if (!IsController())
        return;
    // Rebuilt from nothing, so a repeated call on resume adds no duplicates. The order of the
    // calls below is the order of the links, and the first entry gets the selection.
    m_SelectableButtons.clear();
    const auto add = [this](const char* id) {
        if (auto* button = UI().GetBinding<UITools::BindButton>(id))
            m_SelectableButtons.push_back(&button->Widget());
    };
    if (PlayMenu::IsPnPEnabled())
        add("PassAndPlayButton");
    if (PlayMenu::IsCompanionAppEnabled())
        add("CompanionAppButton");
    if (!m_SelectableButtons.empty())
        m_Input->SelectSceneObject(m_SelectableButtons.front()->Object());
}

void LocalGameModesMenu::SetExplicitButtonNavigation() {
    const size_t count = m_SelectableButtons.size();
    for (size_t index = 0; index < count; ++index) {
        Selectable& button = *m_SelectableButtons[index];
        // The ends get null on their open side: with two buttons, index 0 links to null and the
        // second button, and index 1 to the first button and null.
        HelperMethods::SetButtonNavigation(button, index > 0 ? m_SelectableButtons[index - 1] : nullptr,
                                           index + 1 < count ? m_SelectableButtons[index + 1] : nullptr);
        button.Links.Mode = Navigation::ModeType::Explicit;
    }
}

void LocalGameModesMenu::OnPassAndPlayPressed() {
    PlayMenu::PassAndPlayButtonPressed(Controller(), *m_LobbyManager);
}

void LocalGameModesMenu::OnCompanionAppPressed() {
    PlayMenu::CompanionAppButtonPressed(Controller(), *m_LobbyManager);
}

void LocalGameModesMenu::OnResume(FrontEndViewStateType) {
    // Gathers the buttons again and puts the selection back on the first one; without a controller
    // this does nothing.
    RefreshSelectableButtons();
}

void LocalGameModesMenu::OnExit() {
    PanelViewState::OnExit();
    if (IsController())
        UnregisterAction(QVTInputAction::LocalGameModesMenu_Back);
}

void LocalGameModesMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

} // namespace Corvanta
