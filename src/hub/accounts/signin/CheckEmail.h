#pragma once

#include "core/async/Cancellation.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Profiles.h"

#include <optional>

namespace Corvanta::VLW::Hub {

/// "Open the link we mailed you": the explanation with its links, the resend button, and the way back to
/// another address. Its template binds "Panel", "ResendButton", "BackButton" and "BodyText" (with a
/// `TextUrlHandler`).
class CheckEmailUI : public SignInUIBase {
public:
    Event<> OnResendVerificationEmailButtonPressed{"ICheckEmailUI.OnResendVerificationEmailButtonPressed"};
    Event<> OnBackButtonPressed{"ICheckEmailUI.OnBackButtonPressed"};
    Event<std::string> OnUrlClicked{"ICheckEmailUI.OnUrlClicked"};

    /// Showing selects the resend button, where the controller and the keys start.
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;
};

/// Waits for the player to confirm the address of a new or unconfirmed account, asking the hub every five
/// seconds, and offers the mail again. Once confirmed, the account-created screen opens, or the parent's
/// screens for a child who may not yet have an account, still signed in, since their calls need the hub
/// token. Leaving before that signs out, since an account with an address nobody confirmed must not stay
/// signed in; being covered by the error screen is not leaving.
///
/// A mistyped address would never get its link, so the screen's back button and Escape lead to the address
/// screen, whose own back leaves the hub.
///
/// A new password is not signed in at all until its mailed link confirms it: the screen then asks with the
/// same address and password, held here only while it is up, and is signed in once the link is confirmed.
class CheckEmail : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::CheckEmail;
    static constexpr int m_VerificationPollIntervalInSeconds = 5;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    /// Waits for the link of the password that `asked` chose, asking again with it, from the next entry or
    /// at once if the screen is up.
    void WaitForLink(PlayerContinuesWithProviderArgs asked);

private:
    void StartPolling();
    /// Asks with the held password; the hub signs in once its link is confirmed.
    Task<> AskWithThePassword(CancellationToken token);
    void OnSignedInByLink(HubPlayerProfile profile);
    Task<> PollForVerification(CancellationToken token);
    /// Whether the address is now confirmed.
    bool OnProfile(const HubPlayerProfile& profile);
    void OnResendVerificationEmailButtonPressed();
    Task<> ResendVerificationEmail();
    void ShowHubError();
    void OnUrlClicked(std::string link);

    CheckEmailUI* m_CheckEmailUI = nullptr;
    std::optional<CancellationSource> m_Cts;
    bool m_IsCoveredByHubError = false;
    bool m_IsHandedToParentScreens = false;
    /// The sign-up that waits for its link, password and all; never stored.
    std::optional<PlayerContinuesWithProviderArgs> m_Asked;
};

/// "Thank you": shown for `m_Duration` seconds of real time, then raises `OnTimerFinished`. A timer still
/// running from an earlier showing is not started again. Its template binds "Panel".
class CreateAccount_ThankYouUI : public SignInUIBase {
public:
    Event<> OnTimerFinished{"ICreateAccount_ThankYouUI.OnTimerFinished"};
    double m_Duration = 5;

    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Task<> RunTimer();
    std::optional<Task<>> m_Timer;
};

/// Welcomes a new account, or a device that was just signed in from another, and then leads on to the
/// profile, or to its creation when the player has never made it.
class CreateAccount_ThankYou : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::CreateAccount_ThankYou;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

private:
    void OnTimerFinished();

    CreateAccount_ThankYouUI* m_CreateAccount_ThankYouUI = nullptr;
    bool m_HardwareBackButtonStateCache = true;
};

} // namespace Corvanta::VLW::Hub
