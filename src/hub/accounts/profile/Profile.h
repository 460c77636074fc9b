#pragma once

#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"

#include <memory>
#include <string>

namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
class ILumoraPrivacyConsent;
class IUrlOpener;
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

class IProfileUI;
class ProfileUI;
using Lumora::Infrastructure::IProfanityFilter;

/// The hub's profile tab for the signed-in player: name, friend code and avatar, a rename in place, and
/// the way to every account screen. Everything it shows is read from the profile manager each time; the
/// screen keeps only the name it last confirmed, to tell a rename from a repeat.
///
/// It may be entered before there is a profile (a login whose name had to be replaced waits for the
/// server): it then shows an empty name and code, and fills them in when the profile arrives.
class Profile : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Profile;
    static constexpr std::string_view HubNameErrorTerm = "Lumora/NameEntry/ErrorNameInvalid";
    static constexpr std::string_view ShowsNothingTerm = "Lumora/NameEntry/ErrorNameShowsNothing";
    static constexpr std::string_view NeedsParentTerm = "Lumora/NameEntry/ErrorNeedsParent";

    void Construct(IProfanityFilter& profanityFilter,
                   Lumora::Infrastructure::ILumoraPrivacyConsent* privacyConsent,
                   Lumora::Infrastructure::IUrlOpener* urlOpener) {
        m_ProfanityFilter = &profanityFilter;
        m_PrivacyConsent = privacyConsent;
        m_UrlOpener = urlOpener;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    struct Handler;
    static const Handler kHandlers[];

    const HubPlayerProfile* PlayerProfile() const;
    void OnProfileUpdated(const HubPlayerProfile* profile);
    void OnLoginSuccessful(const HubPlayerProfile& profile);
    void Refresh(const HubPlayerProfile* profile);
    void PlayPositive() const;

    void OnFriendRequestsUpdated(const HubManager::FriendRequests& sent,
                                 const HubManager::FriendRequests& received);
    void OnFriendRequestsButtonPressed();
    void OnAddFriendButtonPressed();
    void OnAvatarClicked();
    void OnEditNameButtonPressed();
    void OnCopyFriendCodeButtonPressed();
    void OnShareFriendCodeButtonPressed();
    void OnLogoutButtonPressed();
    void OnAccountSettingsPressed();
    void OnHelpAndSupportPressed();
    void OnEnterRemoteLoginCodeButtonPressed();
    void OnDeleteAccountButtonPressed();
    void OnReviewLumoraConsentButtonPressed();
    void OnPrivacyPolicyButtonPressed();
    void OnConsentGranted();
    void OnConsentDenied();
    void StopListeningToConsent();
    void OnNameInputFieldSelected();
    void OnEndEditNameInputValue(std::string displayName);

    Task<> Rename(std::string displayName);

    std::string m_LastKnownName;
    ProfileUI* m_ProfileUI = nullptr;
    std::unique_ptr<ILogoutButtonController> m_LogoutButtonController;
    IProfanityFilter* m_ProfanityFilter = nullptr;
    Lumora::Infrastructure::ILumoraPrivacyConsent* m_PrivacyConsent = nullptr;
    Lumora::Infrastructure::IUrlOpener* m_UrlOpener = nullptr;
};

} // namespace Corvanta::VLW::Hub
