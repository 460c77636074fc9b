#pragma once

#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class CorvantaAnalytics;
class CorvantaCrashReport;
class FrontEndController;
class GDPRManager;
class ICorvantaInput;
class IconBarManager;
class SFXController;
struct FrontEndSetupInformation;

/// Asks the player to accept the terms of use and the privacy policy, then opens the first menu. Both texts
/// come with the game: their links open them here. The back key does nothing.
/// Shows a page that comes with the game, "Terms" or "Privacy", over the screen on top: reading it leaves
/// nothing and asks nothing. Every button and link to the terms or the privacy policy opens it.
void ShowPackagedPage(FrontEndController& controller, std::string_view page);

class AcceptTerms : public PanelViewState<FrontEndViewStateType::AcceptTerms> {
public:
    /// The links of the labels that open a page packaged with the game rather than a web address.
    static constexpr std::string_view kPagePrefix = "page:";

    /// For the whole run: set once the player has confirmed.
    static inline bool TermsAccepted = false;

    void Construct(Named<UITools::BindingManager, kType> ui, FrontEndSetupInformation& setup,
                   GDPRManager& gdpr, SFXController& sfx, CorvantaAnalytics& analytics,
                   CorvantaCrashReport& crashReport, ICorvantaInput& input, IconBarManager* iconBar);

    void OnEnter() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override {}

    void OnTermsToggle(bool isOn);
    void OnPrivacyToggle(bool isOn);
    void OnURLClicked(const std::string& address);
    void OnReadTerms(const std::string& address) { OnURLClicked(address); }
    void OnConfirm();

private:
    void UpdateOKButton();
    void PlayPress();

    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    GDPRManager* m_GDPRManager = nullptr;
    SFXController* m_SfxController = nullptr;
    CorvantaAnalytics* m_CorvantaAnalytics = nullptr;
    CorvantaCrashReport* m_CorvantaCrashReport = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    bool m_IsTermsAccepted = false, m_IsPrivacyAccepted = false;
};

} // namespace Corvanta
