#include "app/startup/VLWSplashScreenUI.h"

#include "core/async/Wait.h"

namespace Corvanta {

CORVANTA_COMPONENT(VLWSplashScreenUI)

void VLWSplashScreenUI::ReadFields(const Fields& fields) {
    fields.Require("vlwLogo", m_VlwAnimator);
    fields.Require("drenwickJqhLogo", m_DrenwickJqhAnimator);
}

Task<> VLWSplashScreenUI::ShowSplashScreen() {
    co_await Show(m_VlwAnimator, "VLWLogoSplashScreen");
    co_await Show(m_DrenwickJqhAnimator, "Drenwick_Halvenmoor_Splashscreen");
}

bool VLWSplashScreenUI::IsAnimationClipFinished(const Animator& animator, const std::string& clip) {
    return animator.CurrentState() == clip && animator.NormalizedTime() >= 1;
}

Task<> VLWSplashScreenUI::Show(Weak<Animator> logo, std::string clip) {
    logo->Object().SetActive(true);
    logo->Play(clip);
    // Clips are stepped during the frame: looking at its end lets the next logo follow in the very frame
    // in which this one ends.
    while (!IsAnimationClipFinished(*logo, clip))
        co_await EndOfFrame();
    logo->Object().SetActive(false);
}

} // namespace Corvanta
