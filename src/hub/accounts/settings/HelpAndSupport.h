#pragma once

#include "hub/accounts/settings/PrivacyConsentReview.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/screens/HubViewState.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvanta::Lumora::Infrastructure {
class ILumoraPrivacyConsent;
class IUrlOpener;
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

class ILumoraBuildMetadataProvider;

/// The support text with its links, the terms of use, both privacy policies, the consent, and in the hub's
/// own app the build. Its template binds "Panel", "BackButton", "EULAButton", "PrivacyPolicyButton",
/// "EnginePrivacyButton", "ReviewDataConsentButton", "SupportText" (with a `TextUrlHandler`), and
/// "BuildInfo" with the parameter "Version". The screen combines its handlers with the plain actions.
class HelpAndSupportUI : public SignInUIBase {
public:
    std::function<void()> OnBackButtonPressed, OnEULAButtonPressed, OnPrivacyPolicyButtonPressed,
        OnReviewDataConsentButtonPressed, OnEnginePrivacyButtonPressed;
    std::function<void(const std::string&)> OnURLClicked;

    /// The changelist, or the empty text when there is none.
    void SetBuildInfo(const std::string& changelist);
    void ShowBuildInfo(bool isShow);

protected:
    void OnCreated() override;
};

/// Help for the player, pushed from the profile. Every page it opens is another app's, so each asks first.
class HelpAndSupport : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::HelpAndSupport;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   Lumora::Infrastructure::ILumoraPrivacyConsent* privacyConsent,
                   ILumoraBuildMetadataProvider* buildMetadata) {
        m_UrlOpener = urlOpener;
        m_PrivacyConsent = privacyConsent;
        m_BuildMetadata = buildMetadata;
    }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    /// The leave-the-app question; confirmed, the page opens in the system browser.
    void OpenLink(std::string url);
    /// A page that comes with the game, by the start of its terms: "Menus/Terms" or "Menus/Privacy".
    void OpenPackagedPage(const std::string& page);
    void OnReviewDataConsentButtonPressed();

    HelpAndSupportUI* m_HelpAndSupportUI = nullptr;
    std::optional<PrivacyConsentReview> m_ConsentReview;
    Lumora::Infrastructure::IUrlOpener* m_UrlOpener = nullptr;
    Lumora::Infrastructure::ILumoraPrivacyConsent* m_PrivacyConsent = nullptr;
    ILumoraBuildMetadataProvider* m_BuildMetadata = nullptr;
};

} // namespace Corvanta::VLW::Hub
