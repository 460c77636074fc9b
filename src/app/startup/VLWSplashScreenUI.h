#pragma once

#include "engine/motion/Animator.h"

namespace Corvanta {

/// The maker's logo, and then the publishers'. Each has an `Animator` and starts hidden.
class VLWSplashScreenUI : public Component {
public:
    /// Ends when the second has played. Neither can be skipped.
    Task<> ShowSplashScreen();

    static bool IsAnimationClipFinished(const Animator& animator, const std::string& clip);

protected:
    void ReadFields(const Fields& fields) override;

private:
    Task<> Show(Weak<Animator> logo, std::string clip);

    Weak<Animator> m_VlwAnimator, m_DrenwickJqhAnimator;
};

} // namespace Corvanta
