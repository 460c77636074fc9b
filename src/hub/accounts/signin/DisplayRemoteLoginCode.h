#pragma once

#include "core/async/Cancellation.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/accounts/signin/SignInViewState.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Profiles.h"

#include <memory>

namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
}

namespace Corvanta::VLW::Hub {

/// The code that another device types, its preview on a phone, and the time it has left. Its template
/// binds "Panel", "CodeText", "PhonePreviewText", "ExpiryText" (which it may lack) and "DebugButtons".
class DisplayRemoteLoginCodeUI : public SignInUIBase {
public:
    Event<> OnDebugButtonsPressed{"IDisplayRemoteLoginCodeUI.OnDebugButtonsPressed"};

    void ShowUI(bool isShow) override;
    void SetRemoteLoginCode(const Values::RemoteLoginCode& code);
    /// Counts the code's time down once a second of real time; a code that has run out shows 0:00:00.
    void StartExpiryTimer(const std::optional<Values::RemoteLoginCode>& code);
    void StopExpiryTimer() { m_ExpiryTimer.Cancel(); }
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    Task<> RunExpiryTimer(DateTime expiry, CancellationToken token);
    bool HasExpiryText() const;

    CancellationSource m_ExpiryTimer;
};

/// The time left as a short span: "h:mm:ss", and the fraction of a second when there is one.
std::string FormatTimeLeft(TimeSpan left);

/// Shows a code with which a player signed in elsewhere signs this device in. It renews the code when it
/// runs out, and asks the hub every five seconds whether someone has claimed it.
class DisplayRemoteLoginCode : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::DisplayRemoteLoginCode;
    static constexpr int RemoteLoginCodeLength = 6;
    static constexpr TimeSpan kPollInterval = TimeSpan::FromSeconds(5);
    static constexpr TimeSpan kMinimumCodeShowing = TimeSpan::FromSeconds(1);
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport,
                   Lumora::Infrastructure::IProfanityFilter& profanityFilter);

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;

    const std::optional<Values::RemoteLoginCode>& CurrentCode() const { return m_CurrentCode; }

private:
    Task<> RenewCodes(CancellationToken token);
    Task<> PollForLogin(CancellationToken token);
    void StopRoutines();
    void OnLoginComplete(const HubPlayerProfile& profile);
    void OnDebugButtonsPressed();

    Lumora::Infrastructure::IProfanityFilter* m_ProfanityFilter = nullptr;
    DisplayRemoteLoginCodeUI* m_View = nullptr;
    std::optional<Values::RemoteLoginCode> m_CurrentCode;
    std::optional<Values::RemoteLoginCode> m_PlaceholderCode;
    std::optional<CancellationSource> m_Polling;
    std::optional<CancellationSource> m_Renewal;
    bool m_IsRenewing = false;
};

/// Six boxes over one field, an error, confirm and skip. Its template binds "Panel", "CodeInputField"
/// (whose character limit is the number of boxes), the boxes "CodeBox0" to "CodeBox5", "ErrorText",
/// "ConfirmButton" and "SkipButton".
class EnterRemoteLoginCodeUI : public SignInUIBase {
public:
    static constexpr int kCharacterBoxes = 6;

    Event<std::string> OnConfirmButtonPressed{"EnterRemoteLoginCodeUI.OnConfirmButtonPressed"};
    Event<> OnSkipButtonPressed{"EnterRemoteLoginCodeUI.OnSkipButtonPressed"};

    int RemoteCodeInputFieldCharacterLimit() const { return kCharacterBoxes; }
    void ShowUI(bool isShow) override;
    void ShowRemoteLoginCodeNotFoundError(bool isShow);

protected:
    void OnCreated() override;
};

/// Where a player types the code that another device shows. Signed in, the account is attached to the
/// code at once; signed out, the code is checked and kept, and the player signs in first.
class EnterRemoteLoginCode : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::EnterRemoteLoginCode;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    void OnConfirmButtonPressed(std::string code);
    void OnSkipButtonPressed();
    Task<> AttachAccount(std::string code);
    Task<> CheckCodeBeforeLogin(std::string code);

    EnterRemoteLoginCodeUI* m_View = nullptr;
};

/// "RemoteLoginSuccessfulUI": the other device is signed in. Its template binds "Panel" and
/// "ContinueButton".
class RemoteLoginSuccessfulUI : public SignInUIBase {
public:
    Event<> OnContinueButtonPressed{"RemoteLoginSuccessfulUI.OnContinueButtonPressed"};

protected:
    void OnCreated() override;
};

class RemoteLoginSuccessful : public SignInViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::RemoteLoginSuccessful;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    void OnContinueButtonPressed();

    RemoteLoginSuccessfulUI* m_View = nullptr;
};

} // namespace Corvanta::VLW::Hub
