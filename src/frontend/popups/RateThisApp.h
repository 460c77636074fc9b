#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class RTAManager;

/// Asks whether the player enjoys the game: those who do are asked for a rating, the others what could be
/// better. Nothing typed there is read or sent.
class RateThisApp : public PanelViewState<FrontEndViewStateType::RateThisApp, true> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, RTAManager& rateApp);

    void OnEnter() override;
    void OnExit() override;

    void OnEnjoyingYes();
    void OnEnjoyingNo();
    void OnCloseButton();
    void OnImproveSubmit();
    void OnSubmittedContinue() { Close(); }
    void OnRateContinue();

private:
    void ShowPage(const char* hidden, const char* shown);

    RTAManager* m_RateAppController = nullptr;
};

} // namespace Corvanta
