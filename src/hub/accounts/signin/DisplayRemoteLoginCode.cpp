/*
 * Puts a short sign-in code on screen and waits until someone claims it from another device.
 * Entering the state starts two coroutines. RenewCodes fetches a code, has it checked for
 * profanity, stores it in m_CurrentCode and hands it to the view, then sleeps until the code runs
 * out; PollForLogin reads that same field at a fixed interval and queries the hub with it. The
 * view runs a loop of its own for the countdown. Leaving or destroying the state, or a completed
 * login, cancels the two coroutines through their sources.
 */
#include "hub/accounts/signin/DisplayRemoteLoginCode.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/Engine.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;

CORVANTA_COMPONENT(DisplayRemoteLoginCodeUI)

std::string FormatTimeLeft(TimeSpan left) {
    // The remainder operator keeps the sign in C++, so a negative span would put minus signs into
    // several of the parts below.
    if (left.Ticks < 0)
        left = TimeSpan{};
    const int64_t ticksPerSecond = TimeSpan::FromSeconds(1).Ticks;
    const int64_t totalSeconds = left.Ticks / ticksPerSecond;
    const int64_t fraction = left.Ticks % ticksPerSecond;
    // The day part appears from one full day on, and the hours then wrap at 24: 90000 seconds give
    // "1:" and then "1:00:00". Below a day, 3725 seconds give "1:02:05".
    std::string text = left.Days() > 0 ? fmt::format("{0}:", left.Days()) : "";
    text +=
        fmt::format("{0}:{1:02}:{2:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
    if (fraction == 0)
        return text;
    // The padding keeps leading zeros, which carry the place value: a fraction of 500000 ticks
    // becomes "0500000" and, without its trailing zeros, "05". The fraction is not zero here, so
    // at least one digit stays.
    std::string digits = fmt::format("{0:07}", fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    return text + "." + digits;
}

void DisplayRemoteLoginCodeUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("DebugButtons", [this] { OnDebugButtonsPressed.Invoke(); });
    UI().ShowSceneObject("DebugButtons", !LumoraScriptingDefineChecker::IsSubmissionBuild());
}

bool DisplayRemoteLoginCodeUI::HasExpiryText() const {
    return UI().HasBinding("ExpiryText");
}

// Showing blanks the texts and stops the countdown, so that a code from an earlier showing is not
// seen; SetRemoteLoginCode and StartExpiryTimer fill them again.
void DisplayRemoteLoginCodeUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow)
        return;
    UI().SetTextField("CodeText", "");
    UI().SetTextField("PhonePreviewText", "");
    if (HasExpiryText())
        UI().SetTextField("ExpiryText", "");
    StopExpiryTimer();
}

void DisplayRemoteLoginCodeUI::SetRemoteLoginCode(const Values::RemoteLoginCode& code) {
    UI().SetTextField("CodeText", code.LoginCode);
    UI().SetTextField("PhonePreviewText", code.LoginCode);
}

void DisplayRemoteLoginCodeUI::StartExpiryTimer(const std::optional<Values::RemoteLoginCode>& code) {
    // The former countdown has to stop first, or two loops would write different times into the
    // same text.
    StopExpiryTimer();
    if (!HasExpiryText() || !code)
        return;
    // A new source is needed because the old one has just been cancelled, and its token would end
    // the loop before its first pass.
    m_ExpiryTimer = CancellationSource();
    RunExpiryTimer(code->Expiry, m_ExpiryTimer.Token());
}

// Works out the time left from the clock on each pass instead of subtracting a second, so late
// wake-ups do not add up. With 2.5 seconds left it writes about 2.5, 1.5 and 0.5, then zero, and
// ends by itself.
Task<> DisplayRemoteLoginCodeUI::RunExpiryTimer(DateTime expiry, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const DateTime now = Clock::UtcNow();
        if (expiry <= now) {
            UI().SetTextField("ExpiryText", FormatTimeLeft({}));
            co_return;
        }
        UI().SetTextField("ExpiryText", FormatTimeLeft(expiry - now));
        co_await Delay(TimeSpan::FromSeconds(1), token);
    }
}

void DisplayRemoteLoginCodeUI::Dispose() {
    // The countdown stops before the base is disposed, since its loop writes to the bound texts.
    StopExpiryTimer();
    OnDebugButtonsPressed.Dispose();
    SignInUIBase::Dispose();
}

void DisplayRemoteLoginCode::Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                                       ILumoraControllerInputSupport* controllerInputSupport,
                                       Lumora::Infrastructure::IProfanityFilter& profanityFilter) {
    SignInViewState::Construct(urlOpener, controllerInputSupport);
    // The state keeps a plain pointer and does not own the filter, which must therefore outlive
    // it. RenewCodes uses the pointer without a check, so Construct has to run before the state is
    // entered.
    m_ProfanityFilter = &profanityFilter;
}

// The placeholder has run out before it is shown, so the renewal replaces it at once.
void DisplayRemoteLoginCode::OnAwake() {
    SignInViewState::OnAwake();
    m_View = InstantiateUI<DisplayRemoteLoginCodeUI>(
        VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame()));
    // Stands in for a code that the profanity filter flags. With an expiry one minute in the past,
    // the countdown shows zero straight away.
    m_PlaceholderCode =
        Values::RemoteLoginCode{.LoginCode = "??????", .Expiry = Clock::UtcNow() - TimeSpan::FromMinutes(1)};
}

void DisplayRemoteLoginCode::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_View)
        return;
    if (!m_IsRenewing) {
        m_Renewal.emplace();
        RenewCodes(m_Renewal->Token());
    }
    // OnExit cancels the source of the former visit, so each entry makes a new one for its
    // polling.
    m_Polling.emplace();
    PollForLogin(m_Polling->Token());
    m_View->OnDebugButtonsPressed.Add(this, &DisplayRemoteLoginCode::OnDebugButtonsPressed);
    m_View->ShowUI(true);
}

void DisplayRemoteLoginCode::OnExit() {
    SignInViewState::OnExit();
    // Comes before the view check, so that the coroutines are stopped even when there is no view.
    StopRoutines();
    if (!m_View)
        return;
    m_View->OnDebugButtonsPressed.Remove(this, &DisplayRemoteLoginCode::OnDebugButtonsPressed);
    m_View->ShowUI(false);
}

void DisplayRemoteLoginCode::OnSuspend() {
    SignInViewState::OnSuspend();
    if (m_View)
        m_View->ShowUI(true);
}

void DisplayRemoteLoginCode::OnResume() {
    SignInViewState::OnResume();
    if (m_View)
        m_View->ShowUI(true);
}

void DisplayRemoteLoginCode::OnDestroy() {
    SignInViewState::OnDestroy();
    StopRoutines();
    if (m_View)
        m_View->Dispose();
    m_View = nullptr;
}

void DisplayRemoteLoginCode::StopRoutines() {
    // Both sources are empty until the first OnEnter. They stay in place after Cancel, so a later
    // call from OnExit or OnDestroy may cancel the same source again.
    if (m_Polling)
        m_Polling->Cancel();
    if (m_Renewal)
        m_Renewal->Cancel();
}

Task<> DisplayRemoteLoginCode::RenewCodes(CancellationToken token) {
    m_IsRenewing = true;
    // Clears the flag on every way out of the coroutine, be it a return or an exception. OnEnter
    // reads it so as not to start a second loop beside a running one.
    const ScopeExit done([this] { m_IsRenewing = false; });
    while (m_View && !token.IsCancellationRequested()) {
        std::optional<Values::RemoteLoginCode> received;
        try {
            received =
                (co_await HubAPIManager::AppRequestsRemoteLoginCodeAsync({RemoteLoginCodeLength})).Code;
        } catch (const OperationCancelledException&) {
            // Cancellation is the ordinary way to stop, so it passes on and is not logged as a
            // failed request.
            throw;
        } catch (const std::exception& error) {
            Log::Error(std::string("DisplayRemoteLoginCode: RenewCodes: the code request failed: ") +
                       error.what());
            co_return;
        }
        // The state may have been left while the request was under way; the code that arrives then
        // is dropped unseen.
        if (!received || token.IsCancellationRequested())
            co_return;
        const bool isBadWord = co_await m_ProfanityFilter->IsBadWordAsync(
            received->LoginCode, ProfanityFilteringContext::GameContent);
        if (isBadWord) {
            Log::Warning("DisplayRemoteLoginCode: RenewCodes: a bad word was detected in the code");
            received = m_PlaceholderCode;
        }
        // From here PollForLogin picks up the new code, as it reads this field afresh on each
        // pass.
        m_CurrentCode = received;
        if (m_View) {
            m_View->SetRemoteLoginCode(*m_CurrentCode);
            m_View->StartExpiryTimer(m_CurrentCode);
        }
        // A flagged code goes at the next frame. A code that arrives expired, from a device clock ahead of
        // the server's, still stands a second, so that such a device does not ask for a code every frame.
        const TimeSpan left = m_CurrentCode->Expiry - Clock::UtcNow();
        // A code with ten minutes left sleeps ten minutes; one that ran out three seconds ago has
        // a left of minus three seconds, and std::max raises that to one second.
        co_await Delay(isBadWord ? TimeSpan{} : std::max(left, kMinimumCodeShowing), token);
    }
}

Task<> DisplayRemoteLoginCode::PollForLogin(CancellationToken token) {
    while (m_View && !token.IsCancellationRequested()) {
        if (!m_CurrentCode)
            Log::Info(
                "DisplayRemoteLoginCode: PollForLogin: Cannot poll for login as there is no code to try and "
                "login with");
        else
            m_HubManager->QueryRemoteLoginCode(
                *m_CurrentCode, [this](const HubPlayerProfile& profile) { OnLoginComplete(profile); },
                [](const HubError& error) {
                    Log::Warning("DisplayRemoteLoginCode: PollForLogin: " + error.ErrorMessage);
                });
        co_await Delay(kPollInterval, token);
    }
}

void DisplayRemoteLoginCode::OnLoginComplete(const HubPlayerProfile& /*profile*/) {
    // Stops the loops before the screen changes, so that no further code is asked for once this
    // one is claimed.
    StopRoutines();
    m_HubViewManager->PushState(HubViewStateType::CreateAccount_ThankYou);
}

void DisplayRemoteLoginCode::OnDebugButtonsPressed() {
    Log::Info("DisplayRemoteLoginCode: OnDebugButtonsPressed");
    m_HubViewManager->PushState(HubViewStateType::ContinueWithProvider);
}

} // namespace Corvanta::VLW::Hub
