#include "frontend/popups/RuleBookPopupFrontend.h"

#include "frontend/stack/FrontEndController.h"
#include "hud/menus/RulebookView.h"
#include "tutorials/FTUEStorage.h"
#include "tutorials/FrontEndFTUE.h"

namespace Corvanta {

void RuleBookPopupFrontend::OnEnter() {
    FrontEndViewState::OnEnter();
    m_QuitGameFunc = {};
    // The view leaves the tutorial button out in the editions without tutorials.
    m_RulebookUI->ShowRulebook(true, kFirstPage);
    m_RulebookUI->OnClose.Add(this, [this] { IfStateInStack([this] { Controller().PopState(kType); }); });
    m_RulebookUI->OnPlayTutorial.Add(this, [this](std::string mapId) { OnPlayTutorial(mapId); });
    m_RulebookUI->RegisterControllerInput();
}

void RuleBookPopupFrontend::OnSuspend(FrontEndViewStateType suspendedBy) {
    FrontEndViewState::OnSuspend(suspendedBy);
    m_RulebookUI->UnregisterControllerInput();
}

void RuleBookPopupFrontend::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    m_RulebookUI->RegisterControllerInput();
}

void RuleBookPopupFrontend::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    Controller().PopState(kType);
}

void RuleBookPopupFrontend::OnExit() {
    FrontEndViewState::OnExit();
    m_RulebookUI->OnClose.RemoveAll(this);
    m_RulebookUI->OnPlayTutorial.RemoveAll(this);
    m_RulebookUI->HideRulebook();
    m_RulebookUI->UnregisterControllerInput();
}

void RuleBookPopupFrontend::SwitchTab(std::string_view mapId) {
    m_RulebookUI->SwitchTab(mapId);
}

void RuleBookPopupFrontend::SnapToDiffRules() {
    m_RulebookUI->SnapToDiffRules();
}

void RuleBookPopupFrontend::SnapToDoubleRoutes() {
    m_RulebookUI->SnapToDoubleRoutes();
}

// A map with a tutorial game offers it; the others only switch their hints back on.
void RuleBookPopupFrontend::OnPlayTutorial(const std::string& mapId) {
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(mapId);
    if (!tutorial)
        return;
    if (tutorial->IsTutorial())
        m_FrontEndFtue->TryStartOrResumeTutorial(mapId, m_QuitGameFunc);
    else
        m_FrontEndFtue->ResetHintFtue(mapId);
}

} // namespace Corvanta
