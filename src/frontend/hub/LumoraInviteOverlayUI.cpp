/*
 * Turns hub notifications into bars that slide in one at a time. The SetData methods push closures
 * onto m_PopupQueue; Update takes the front one once m_HasCurrentAction is down, and that closure
 * fills in the texts, installs the answer handler and starts HandleOverlay, whose wait lowers the
 * flag again. ShowBar and HideBar supply the slides, and on controller builds a shortcut can
 * accept the bar on show ahead of its countdown. An open hub empties the queue but leaves the bar
 * already on its time alone.
 */
#include "frontend/hub/LumoraInviteOverlayUI.h"

#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "hub/core/HubManager.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(LumoraInviteOverlayUI)

namespace {
// The bar stays put a little after its slide out, so that two bars never touch.
constexpr float kGapBetweenBars = 0.25F;
} // namespace

void LumoraInviteOverlayUI::Construct(SFXController& sfxController) {
    m_SfxController = &sfxController;
}

void LumoraInviteOverlayUI::ReadFields(const Fields& fields) {
    InGameInviteOverlayUIBase::ReadFields(fields);
    // The same duration drives both slides and is part of the wait in HandleOverlay, so a template
    // that changes it moves the next bar's start along with the slides.
    fields.Read("animateDuration", m_AnimateDuration);
}

void LumoraInviteOverlayUI::Start() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    // A scene without an input manager goes without the shortcut. `this` is the key under which
    // OnDestroyed takes the callback back.
    if (auto* input = Object().Services().TryResolve<CorvantaInputManager>())
        input->RegisterActionCallback(QVTInputAction::AcceptLumoraInvite, this,
                                      [this](const InputContext&) { AcceptLumoraPopup(); });
}

void LumoraInviteOverlayUI::OnDestroyed() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    // The registered lambda holds `this`, so it has to go before the object does. The build check
    // mirrors the one in Start.
    if (auto* input = Object().Services().TryResolve<CorvantaInputManager>())
        input->UnregisterActionCallback(QVTInputAction::AcceptLumoraInvite, this);
}

// The hub's own screens drop whatever waits, even while a bar is still on its time.
void LumoraInviteOverlayUI::Update() {
    if (m_PopupQueue.empty())
        return;
    if (const VLW::Hub::HubManager* hub = Hub(); hub && hub->IsHubOpen()) {
        m_PopupQueue.clear();
        return;
    }
    if (m_HasCurrentAction)
        return;
    Log::Info("LumoraInviteOverlayUI: Update: dequeuing an action");
    // The closure leaves the queue before it runs, so whatever it may queue lines up behind the
    // rest. The flag goes up before the call because HandleOverlay lowers it; raised afterwards,
    // it could cover a bar that is already over.
    const std::function<void()> action = std::move(m_PopupQueue.front());
    m_PopupQueue.pop_front();
    m_HasCurrentAction = true;
    action();
}

void LumoraInviteOverlayUI::SetDataForGameInviteAndShowOverlayBar(const VLW::Hub::BaseGameInvite& invite,
                                                                  const PublicProfileSummaryData& inviter,
                                                                  const Sprite& inviterAvatar,
                                                                  const std::string& gameName,
                                                                  Answer onAnswered) {
    // The bar is built from copies because its closure runs in a later Update, when the caller's
    // references may be gone. The group name stays empty, so EnqueuePopup fills the "Game"
    // parameter.
    Bar bar{inviter, inviterAvatar, kGameInviteTerm, gameName, "", invite, std::move(onAnswered)};
    m_PopupQueue.push_back([this, bar] {
        Log::Info("LumoraInviteOverlayUI: SetDataForGameInviteAndShowOverlayBar");
        EnqueuePopup(bar);
    });
}

void LumoraInviteOverlayUI::SetDataForFriendRequestAndShowOverlayBar(const Profiles& profiles,
                                                                     const Avatars& avatars,
                                                                     Answer onAnswered) {
    // Three profiles make three bars, and each of them answers through a copy of the same handler.
    QueueOnePerProfile(profiles, avatars, kFriendRequestTerm, "", onAnswered,
                       "LumoraInviteOverlayUI: SetDataForFriendRequestAndShowOverlayBar");
}

void LumoraInviteOverlayUI::SetDataForChatMessageAndShowOverlayBar(const Profiles& profiles,
                                                                   const Avatars& avatars,
                                                                   Answer onAnswered) {
    QueueOnePerProfile(profiles, avatars, kChatMessageTerm, "", onAnswered,
                       "LumoraInviteOverlayUI: SetDataForChatMessageAndShowOverlayBar");
}

void LumoraInviteOverlayUI::SetDataForGroupMessageAndShowOverlayBar(const Profiles& profiles,
                                                                    const Avatars& avatars,
                                                                    const std::string& groupName,
                                                                    Answer onAnswered) {
    QueueOnePerProfile(profiles, avatars, kGroupMessageTerm, groupName, onAnswered,
                       "LumoraInviteOverlayUI: SetDataForGroupMessageAndShowOverlayBar");
}

// The picture is looked up when the bar's turn comes.
void LumoraInviteOverlayUI::QueueOnePerProfile(const Profiles& profiles, const Avatars& avatars,
                                               std::string_view term, const std::string& groupName,
                                               const Answer& onAnswered, std::string_view logLine) {
    // Profile, pictures and handler are copied into every closure, but `term` and `logLine` are
    // only views. Callers must pass text that outlives the queue, as the constants and literals
    // above do.
    for (const PublicProfileSummaryData& profile : profiles)
        m_PopupQueue.push_back([this, profile, avatars, term, groupName, onAnswered, logLine] {
            Log::Info(logLine);
            const Sprite avatar = avatars.contains(profile.Avatar) ? avatars.at(profile.Avatar) : Sprite();
            EnqueuePopup({profile, avatar, term, "", groupName, std::nullopt, onAnswered});
        });
}

void LumoraInviteOverlayUI::EnqueuePopup(Bar bar) {
    // The game name wins over the group name, and with neither the text gets no parameter. The
    // handler is installed before the bar is shown, so an answer cannot reach the previous bar's
    // handler. Bars without an invitation pass null for it.
    UI().SetTextLocKey("BodyText", bar.Term);
    if (!Strings::IsBlank(bar.GameName))
        UI().SetTextLocParameter("BodyText", "Game", bar.GameName);
    else if (!Strings::IsBlank(bar.GroupName))
        UI().SetTextLocParameter("BodyText", "Group", bar.GroupName);
    OnInviteAccepted = std::move(bar.OnAnswered);
    SetNotificationData(bar.Invite ? &*bar.Invite : nullptr, bar.Profile, bar.Avatar);
    HandleOverlay();
}

// The next bar waits for this one's whole time, however soon it is answered.
Task<> LumoraInviteOverlayUI::HandleOverlay() {
    ShowOverlayBar();
    // With the default slide of 0.7 seconds and a countdown of, say, 5 seconds, the next bar may
    // start after 5 + 0.7 + 0.25 = 5.95 seconds.
    co_await WaitForSeconds(m_RoutineCountdownTimer + m_AnimateDuration + kGapBetweenBars);
    m_HasCurrentAction = false;
}

Vector2 LumoraInviteOverlayUI::ShownPosition() const {
    return m_RestingPosition.value_or(Vector2{});
}

void LumoraInviteOverlayUI::ShowBar() {
    Log::Info("QVT: ShowBar");
    if (m_SfxController)
        m_SfxController->Play("SFX_Invitation", 1, true);
    // Lowered for every bar, so the shortcut works once for each and not once in all.
    m_IsAcceptingLumoraNotification = false;
    const SceneObject container = Container();
    container.SetActive(true);
    Tweens::MoveLocal(container, ShownPosition(), m_AnimateDuration).SetEase(Ease::OutCubic);
    FireAnimationTrigger("Show", "QVT: ShowBar: AnimationTrigger [Show]");
}

void LumoraInviteOverlayUI::HideBar() {
    Log::Info("QVT: HideBar");
    const SceneObject container = Container();
    // The container is switched off only when the slide has ended, or the bar would vanish
    // halfway. The completion captures the container and not `this`, so it does not depend on this
    // component.
    Tweens::MoveLocal(container, m_StartPosition, m_AnimateDuration)
        .SetEase(Ease::InCubic)
        .OnComplete([container] { container.SetActive(false); });
    FireAnimationTrigger("Hide", "QVT: HideBar: AnimationTrigger [Hide]");
}

// A template may dress the slide with clips of its own, which start with it.
void LumoraInviteOverlayUI::FireAnimationTrigger(std::string_view trigger, std::string_view logLine) {
    Animator* animator = Object().GetComponent<Animator>();
    if (!animator)
        return;
    Log::Info(logLine);
    animator->SetTrigger(trigger);
}

// The countdown runs on: when it ends the bar declines as usual, which the bridge ignores.
void LumoraInviteOverlayUI::AcceptLumoraPopup() {
    if (!IsShowing() || m_IsAcceptingLumoraNotification)
        return;
    // Raised before anything else, so a second press during the same bar finds it set and answers
    // nothing.
    m_IsAcceptingLumoraNotification = true;
    HideBar();
    // An accepted bar disappears at once instead of staying visible for its slide out.
    Container().SetActive(false);
    // The handler is copied first, so it stays alive while it runs even if it replaces
    // OnInviteAccepted.
    if (const auto callback = OnInviteAccepted)
        callback(true);
}

} // namespace Corvanta
