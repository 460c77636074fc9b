/*
 * Runs an announcement strip: it wires the buttons, places the container out of view, counts down
 * and reports the answer. Showing goes through `InitPanel` and then `AnimateBar(true)`; the
 * buttons and the countdown all lead to `AnimateBar(false)` and then to a callback. The base's
 * `ShowBar` and `HideBar` only log, so the movement between `m_StartPosition` and
 * `m_RestingPosition` is left to overrides.
 */
#include "hub/social/invitations/InGameInviteOverlayUIBase.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/scene/Fields.h"
#include "hub/core/HubManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

void InGameInviteOverlayUIBase::ReadFields(const Fields& fields) {
    fields.Read("routineCountdownTimer", m_RoutineCountdownTimer);
}

void InGameInviteOverlayUIBase::OnCreated() {
    UI().SetButtonCallback("AcceptButton", [this] { OnAcceptButtonPressedCB(); });
    UI().SetButtonCallback("DeclineButton", [this] { OnDeclineButtonPressedCB(); });
    // A template may leave this button out, unlike the other two, which are wired unchecked.
    if (UI().HasBinding("IgnoreAllButton"))
        UI().SetButtonCallback("IgnoreAllButton", [this] { OnIgnoreAllButtonPressedCB(); });
    // Nothing in this class shows the container again, so that falls to the `ShowBar` override.
    UI().ShowSceneObject("Container", false);
}

UITools::BindingManager& InGameInviteOverlayUIBase::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

SceneObject InGameInviteOverlayUIBase::Container() const {
    return UI().GetObject("Container");
}

HubManager* InGameInviteOverlayUIBase::Hub() const {
    return Object().Services().TryResolve<HubManager>();
}

void InGameInviteOverlayUIBase::ShowOverlayBar() {
    Log::Info("InGameInviteOverlayUIBase: ShowOverlayBar");
    InitPanel();
    AnimateBar(true);
}

// The template lays the container out where it rests, inside the safe area; hidden, its bottom lies on
// the bar's top edge (y is up).
void InGameInviteOverlayUIBase::InitPanel() {
    const SceneObject container = Container();
    // Recorded once, since by a later showing an animation may have left the container elsewhere.
    if (!m_RestingPosition)
        m_RestingPosition = container.LocalPosition();
    // Half the bar's height reaches its top edge, and half the container's height lifts the
    // container clear of it. A bar 1000 high and a container 200 high give y = 600, so the
    // container spans 500 to 700.
    m_StartPosition = {m_RestingPosition->x, (Object().Size().y + container.Size().y) / 2};
    container.SetLocalPosition(m_StartPosition);
}

void InGameInviteOverlayUIBase::AnimateBar(bool show) {
    Log::Info(fmt::format("InGameInviteOverlayUIBase: AnimateBar: [{0}]", show ? "True" : "False"));
    // Stopping first gives a repeated showing a full countdown of its own, and keeps a late
    // decline from following a button press.
    m_CountdownRoutine.Stop();
    if (show) {
        m_CountdownRoutine = StartRoutine(StartDeclineCountdown());
        ShowBar();
    } else {
        HideBar();
    }
    m_IsShowing = show;
}

Task<> InGameInviteOverlayUIBase::StartDeclineCountdown() {
    co_await WaitForSeconds(m_RoutineCountdownTimer);
    // Running out uses the button's own handler, so the listener gets false and cannot tell a
    // timeout from a press.
    OnDeclineButtonPressedCB();
}

// A copy of the callback, since it may replace itself.
void InGameInviteOverlayUIBase::OnAcceptButtonPressedCB() {
    AnimateBar(false);
    if (const auto callback = OnInviteAccepted)
        callback(true);
}

void InGameInviteOverlayUIBase::OnDeclineButtonPressedCB() {
    AnimateBar(false);
    if (const auto callback = OnInviteAccepted)
        callback(false);
}

void InGameInviteOverlayUIBase::OnIgnoreAllButtonPressedCB() {
    AnimateBar(false);
    if (const auto callback = OnIgnoreAll)
        callback();
}

// The profile and the picture are taken by value, so they live in the coroutine across the wait
// below even if the caller's own are gone.
Task<> InGameInviteOverlayUIBase::SetNotificationData(const BaseGameInvite*,
                                                      PublicProfileSummaryData inviterProfile,
                                                      Sprite inviterAvatar) {
    UI().SetTextLocParameter("BodyText", kPlayerParamName, inviterProfile.DisplayName);
    if (inviterAvatar)
        UI().SetSprite("AvatarImage", inviterAvatar);
    if (!UI().HasBinding("PlatformIconImage"))
        co_return;
    HubManager* hub = Hub();
    const Sprite icon =
        hub ? co_await hub->GetPlatformIconForVellowayIdAsync(inviterProfile.VellowayId) : Sprite();
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    // Hidden when there is no hub or no icon, so that the previous sender's mark does not stay
    // beside a new name.
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

void InGameInviteOverlayUIBase::ShowBar() {
    Log::Info("InGameInviteOverlayUIBase: ShowBar");
}

void InGameInviteOverlayUIBase::HideBar() {
    Log::Info("InGameInviteOverlayUIBase: HideBar");
}

} // namespace Corvanta::VLW::Hub
