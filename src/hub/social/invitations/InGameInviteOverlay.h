#pragma once

#include "core/Tracked.h"
#include "engine/scene/Assets.h"
#include "hub/core/values/Profiles.h"
#include "hub/social/invitations/BaseGameInvite.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;
class InGameInviteOverlayUIBase;

/// Shows the other games' invitations on a bar over the running game, and hands an accepted one to the
/// game's client. Invitations to this game are left to the game's own bar. Each invitation shows once,
/// and after ignore-all none does until the hub starts again. Without a bar template it shows nothing.
class InGameInviteOverlay : public Tracked {
public:
    static constexpr std::string_view kUIInstanceName = "InGameInviteOverlay.UIInstance";

    /// `barTemplate` is the address of a template whose component derives from the bar base; empty for none.
    void Construct(HubManager& hubManager, std::string barTemplate);
    void Initialize();
    /// The bar stays; the invitation on it is forgotten.
    void CleanUp();

    void OnGameInviteReceived(const std::string& gameInviteJson,
                              const PublicProfileSummaryData& inviterProfile, Sprite inviterAvatar);

private:
    bool TryCreateUI();
    void GameInvitationAccepted(bool isAccepted);
    void IgnoreAllNotificationsForSession() { m_IgnoreNotifications = true; }

    HubManager* m_HubManager = nullptr;
    std::string m_InGameInviteOverlayUITemplate;
    Weak<InGameInviteOverlayUIBase> m_UIInstance;
    std::optional<BaseGameInvite> m_GameInvite;
    std::vector<std::string> m_ReceivedInviteJsons;
    bool m_IgnoreNotifications = false;
};

} // namespace Corvanta::VLW::Hub
