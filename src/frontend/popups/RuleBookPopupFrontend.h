#pragma once

#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

class FTUEStorage;
class FrontEndFTUE;
class RulebookView;

/// The rule book, opened from the menus. The view brings itself to the front.
class RuleBookPopupFrontend : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::RulebookPopup;
    static constexpr const char* kFirstPage = "Kettrim";

    FrontEndViewStateType m_StateType() const override { return kType; }
    bool BringOnTop() const override { return false; }

    void Construct(RulebookView& rulebook, FrontEndFTUE& ftue, FTUEStorage& tutorials) {
        m_RulebookUI = &rulebook;
        m_FrontEndFtue = &ftue;
        m_FtueStorage = &tutorials;
    }

    void OnEnter() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;
    void OnExit() override;

    void SwitchTab(std::string_view mapId);
    void SnapToDiffRules();
    void SnapToDoubleRoutes();
    /// How to leave the current game before a tutorial starts. Entering clears it, so set it after the push.
    void SetOnPlayTutorialQuitGame(std::function<Task<>()> quitGame) { m_QuitGameFunc = std::move(quitGame); }

private:
    void OnPlayTutorial(const std::string& mapId);

    std::function<Task<>()> m_QuitGameFunc;
    RulebookView* m_RulebookUI = nullptr;
    FrontEndFTUE* m_FrontEndFtue = nullptr;
    FTUEStorage* m_FtueStorage = nullptr;
};

} // namespace Corvanta
