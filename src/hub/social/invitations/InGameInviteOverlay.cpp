/*
 * Turns the invitation texts that the hub announces into a bar over the running game, and the
 * bar's answer into a join call. A text passes a chain of checks, is parsed into `m_GameInvite`,
 * and goes to a bar that is built on first need and then reused. The bar answers through two
 * callbacks that capture this object. `Construct` has to run before `Initialize`, which subscribes
 * through the stored hub pointer.
 */
#include "hub/social/invitations/InGameInviteOverlay.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "hub/core/HubManager.h"
#include "hub/core/ui/UILayer.h"
#include "hub/social/invitations/InGameInviteOverlayUIBase.h"
#include "hub/social/invitations/LumoraClientApi.h"

namespace Corvanta::VLW::Hub {

namespace {
/// The games whose invitations this bar shows; this game's own go to the game's bar.
bool IsShownHere(VellowayHubGame game) {
    using enum VellowayHubGame;
    return game == Tarnel || game == Vossel || game == Orlane || game == Pruvik2 || game == Darrik2;
}
} // namespace

void InGameInviteOverlay::Construct(HubManager& hubManager, std::string barTemplate) {
    m_HubManager = &hubManager;
    m_InGameInviteOverlayUITemplate = std::move(barTemplate);
}

void InGameInviteOverlay::Initialize() {
    // Lifts an earlier ignore-all. The list of received texts is left alone, so an invitation
    // already seen stays suppressed after a new start.
    m_IgnoreNotifications = false;
    m_HubManager->OnGameInviteReceived.Add(this, &InGameInviteOverlay::OnGameInviteReceived);
}

void InGameInviteOverlay::CleanUp() {
    m_GameInvite.reset();
    if (m_HubManager)
        m_HubManager->OnGameInviteReceived.Remove(this, &InGameInviteOverlay::OnGameInviteReceived);
    if (InGameInviteOverlayUIBase* bar = m_UIInstance.Get()) {
        bar->OnInviteAccepted = {};
        bar->OnIgnoreAll = {};
    }
}

bool InGameInviteOverlay::TryCreateUI() {
    InGameInviteOverlayUIBase* bar = m_UIInstance.Get();
    if (!bar) {
        // An address that is empty or has no template leaves `m_UIInstance` unset, so the next
        // invitation tries again.
        if (m_InGameInviteOverlayUITemplate.empty() || !Assets::HasTemplate(m_InGameInviteOverlayUITemplate))
            return false;
        bar = Assets::LoadTemplate(m_InGameInviteOverlayUITemplate)
                  .Instantiate()
                  .GetComponent<InGameInviteOverlayUIBase>();
        if (!bar)
            return false;
        m_UIInstance = bar;
        bar->OnInviteAccepted = [this](bool isAccepted) { GameInvitationAccepted(isAccepted); };
        bar->OnIgnoreAll = [this] { IgnoreAllNotificationsForSession(); };
    }
    SafeAreaHelper::PositionDialog(bar->Object(), UILayer::SafeFullScreenOverlay);
    bar->Object().SetName(kUIInstanceName);
    return true;
}

// The invitation is remembered before it is read, so that a text that cannot be read is not tried again.
void InGameInviteOverlay::OnGameInviteReceived(const std::string& gameInviteJson,
                                               const PublicProfileSummaryData& inviterProfile,
                                               Sprite inviterAvatar) {
    const bool hasHubUI =
        static_cast<bool>(SceneObject::FindInScenes("HubViewManager/SafeFullScreenOverlay"));
    // Tested left to right: a bar is built only once the hub's layer exists. A text turned away
    // here is not recorded, so one that came during ignore-all can still show later.
    if (!hasHubUI || (!m_UIInstance.Get() && !TryCreateUI()) || m_IgnoreNotifications ||
        Contains(m_ReceivedInviteJsons, gameInviteJson))
        return;
    m_ReceivedInviteJsons.push_back(gameInviteJson);
    InGameInviteOverlayUIBase& bar = *m_UIInstance.Get();
    SafeAreaHelper::PositionDialog(bar.Object(), m_HubManager->IsHubOpen() ? UILayer::SafeFullScreenOverlay
                                                                           : UILayer::HubOverlay);
    bar.Object().SetName(kUIInstanceName);
    std::shared_ptr<const BaseGameInvite> invite;
    if (!BaseGameInvite::TryCastFromString(gameInviteJson, invite)) {
        Log::Error("InGameInviteOverlay: OnGameInviteReceived: Cannot read the invitation [" +
                   gameInviteJson + "]");
        return;
    }
    // The contents are untouched at this point, so a bar already on show keeps its previous
    // invitation.
    if (!IsShownHere(invite->GameInviteIsFor))
        return;
    // Kept as a copy, because the answer comes later, when the parsed `invite` is gone.
    m_GameInvite = *invite;
    bar.SetNotificationData(&*m_GameInvite, inviterProfile, inviterAvatar);
    bar.ShowOverlayBar();
}

void InGameInviteOverlay::GameInvitationAccepted(bool isAccepted) {
    if (!isAccepted) {
        m_GameInvite.reset();
        return;
    }
    // Without a remembered invitation or a game client, accepting only hides the bar.
    if (m_GameInvite && m_HubManager->LumoraClientApi())
        m_HubManager->LumoraClientApi()->JoinGameByInvite(*m_GameInvite);
}

} // namespace Corvanta::VLW::Hub
