#pragma once

#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <memory>
#include <optional>

namespace Corvanta::VLW::KWS {
class IKWSProvider;
}
namespace Corvanta::Lumora::Infrastructure::NameGenerator {
class INameGenerator;
}

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;

/// What the two parent screens are handed right after they are pushed.
class IParentVerificationScreen {
public:
    virtual ~IParentVerificationScreen() = default;
    virtual void SetHubPlayerProfile(HubPlayerProfile profile) = 0;
};

/// Pushes `type`, one of the two parent screens, on an emptied stack or on top, and hands it the profile.
/// Nothing happens when the screen is not bound.
void ShowParentVerificationScreen(HubViewManager& hubViewManager, HubViewStateType type,
                                  HubPlayerProfile profile, bool clearStack = true);

/// "A parent must agree", or "the parent said no": send the parent's mail again, give another address, or
/// sign out. Its template binds "Panel", "TitleText", "BodyText", "HintText", "ResendResultText",
/// "ResendButton", "DifferentEmailButton" and "CloseLumoraButton".
class ParentVerficationUI : public SignInUIBase {
public:
    void ShowAnswer(bool isRefused);
    /// What became of the latest resend; an empty term hides it.
    void ShowResendResult(std::string_view term);

    Event<> OnCloseLumoraButtonPressed{"IParentVerificationUI.OnCloseLumoraButtonPressed"};
    Event<> OnResendParentPermissionsEmailPressed{
        "IParentVerificationUI.OnResendParentPermissionsEmailPressed"};
    Event<> OnEnterDifferentEmailPressed{"IParentVerificationUI.OnEnterDifferentEmailPressed"};

    void Dispose() override;

protected:
    void OnCreated() override;
};

/// The waiting screen of a minor whose parent has not yet allowed the account. While it shows, it asks the
/// hub every `kRefreshSeconds` whether the parent has answered, and says so when the answer was no. A yes
/// is taken at once, with the permissions it gives, and leads on as a sign-in does. Each resend of the
/// parent's mail is confirmed on the screen, or said to have failed.
class ParentVerification : public SignInViewState, public IParentVerificationScreen {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ParentVerification;
    static constexpr double kRefreshSeconds = 10;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport, KWS::IKWSProvider& kwsProvider) {
        SignInViewState::Construct(urlOpener, controllerInputSupport);
        m_KwsProvider = &kwsProvider;
    }

    void SetHubPlayerProfile(HubPlayerProfile profile) override { m_Profile = std::move(profile); }
    void SetDesiredTab(std::optional<HubTabType> tab) { m_DesiredTabType = tab; }
    const HubPlayerProfile& Profile() const { return m_Profile; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    ParentVerficationUI* View() const { return m_ParentVerificationUI; }

private:
    void OnCloseLumoraButtonPressed();
    void OnResendParentPermissionsEmailPressed();
    void OnEnterDifferentEmailPressed();
    bool IsRefused() const;
    Task<> RefreshWhileShown(int visit);
    Task<> Resend(int visit);

    std::unique_ptr<ILogoutButtonController> m_LoginButtonController;
    KWS::IKWSProvider* m_KwsProvider = nullptr;
    /// Counts the visits, so that a refresh or a resend of an earlier one changes nothing.
    int m_Visit = 0;
    ParentVerficationUI* m_ParentVerificationUI = nullptr;
    HubPlayerProfile m_Profile;
    std::optional<HubTabType> m_DesiredTabType;
};

/// The parent's address, with next and back. Next is live only with text in the field and while no
/// request is under way; the error text says the address is not one. Its template binds "Panel",
/// "ParentEmailInputField", "NextButton", "BackButton" and "ErrorText".
class ParentVerificationEmailAddressUI : public SignInUIBase {
public:
    Event<> OnBackButtonPressed{"IParentVerificationEmailAddressUI.OnBackButtonPressed"};
    Event<> OnParentVerificationEmailAddressInputFieldSelected{
        "IParentVerificationEmailAddressUI.OnParentVerificationEmailAddressInputFieldSelected"};
    Event<std::string> OnNextButtonPressed{"IParentVerificationEmailAddressUI.OnNextButtonPressed"};
    Event<std::string> OnUrlClicked{"IParentVerificationEmailAddressUI.OnUrlClicked"};

    /// Hiding empties the field and locks the buttons; showing unlocks them. Either way the error hides.
    void ShowUI(bool isShow) override;
    void SetUILockState(bool isLocked);
    void ShowErrorText(bool isShow);
    bool IsUILocked() const { return m_IsUILocked; }
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    void RefreshNextButton();
    void OnNext();

    bool m_IsUILocked = false;
};

/// Sends the parent's address: the first time as the request for a parent's consent, which mails the
/// parent, and after that as a change of the address the consent service mails. Then the waiting screen.
class ParentVerificationEmailAddress : public SignInViewState, public IParentVerificationScreen {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ParentVerificationEmailAddress;
    static constexpr double kSpinnerDelay = 0.5;
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport, KWS::IKWSProvider& kwsProvider,
                   Lumora::Infrastructure::NameGenerator::INameGenerator& nameGenerator) {
        SignInViewState::Construct(urlOpener, controllerInputSupport);
        m_KwsProvider = &kwsProvider;
        m_NameGenerator = &nameGenerator;
    }

    void SetHubPlayerProfile(HubPlayerProfile profile) override { m_Profile = std::move(profile); }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    ParentVerificationEmailAddressUI* View() const { return m_ParentVerificationEmailAddressUI; }

private:
    void OnInputFieldSelected();
    void OnNextButtonPressed(std::string email);
    Task<> SubmitParentEmail(std::string email);
    /// The player stays on this screen with the address, to try again.
    void OnSubmissionFailed();

    KWS::IKWSProvider* m_KwsProvider = nullptr;
    Lumora::Infrastructure::NameGenerator::INameGenerator* m_NameGenerator = nullptr;
    ParentVerificationEmailAddressUI* m_ParentVerificationEmailAddressUI = nullptr;
    IFullscreenSpinner* m_FullscreenSpinner = nullptr;
    bool m_TabSavedState = false;
    bool m_BackSavedState = false;
    HubPlayerProfile m_Profile;
};

} // namespace Corvanta::VLW::Hub
