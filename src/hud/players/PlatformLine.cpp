/*
 * Chooses the platform icon for a player's panel, once at setup and again when the connection
 * state is displayed. SetupCrossPlayUI may wait for the hub to deliver a sprite, whereas
 * DisplayConnectionState picks at once from the sprites stored in the panel's CrossPlayIcon. Both
 * depend on IsShown and leave the icon alone when it is false.
 */
#include "hud/players/PlatformLine.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "hud/players/CrossPlayIcon.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/state/GameState.h"

namespace Corvanta {

using namespace VLW::Hub;

static CrossPlayIcon& IconOf(BindingManager& panel) {
    return *Weak(panel.GetObject("CrossPlayIcon").GetComponent<CrossPlayIcon>());
}

bool PlatformLine::IsShown() const {
    return ScriptingDefineChecker::IsVlwUseController() && !m_GameState.LobbyData->IsLocal();
}

Task<> PlatformLine::SetupCrossPlayUI(PlayerIdType seat, Weak<BindingManager> panel) {
    panel->ShowSceneObject("CrossPlayPlayerInfo", IsShown());
    if (!IsShown())
        co_return;
    // A copy, unlike the reference in DisplayConnectionState: it lives in the coroutine's frame,
    // so the user id outlasts the wait below even if the lobby changes.
    const LobbyUserData user = UserInSeat(m_GameState, seat);
    panel->ShowSceneObject("PlayerNameText", false);
    panel->SetTextField("CrossPlayUserName", user.DisplayName);

    Sprite icon;
    std::string_view kind = "local player";
    if (user.IsAIAndNotDisguised()) {
        kind = "bot";
        icon = IconOf(*panel).BotIcon;
    } else if (user.IsDisguisedAI() || m_GameState.LobbyData->IsCompanionApp()) {
        // This text only feeds the error message below. Without an icon provider the sprite stays
        // empty, which logs that error and keeps the present icon.
        kind = user.IsDisguisedAI() ? "disguised AI" : "CA players";
        if (m_IconProvider)
            icon = m_IconProvider->GetForPlatformAndSymbol(DeviceInfo::GetDevicePlatform(),
                                                           PlatformIcon::CrossPlatform);
    } else {
        icon = co_await m_HubManager.GetPlatformIconForVellowayIdAsync(user.UserId);
    }
    if (!icon)
        Log::Error(fmt::format("HudView : Unable to get the sprite for {0} crossplay ui", kind));
    // The panel may have been destroyed during the wait, so the weak pointer is tested again
    // before use.
    if (panel)
        IconOf(*panel).SetPlatformIcon(icon);
}

void PlatformLine::DisplayConnectionState(PlayerIdType seat, BindingManager& panel) const {
    const LobbyData& lobby = *m_GameState.LobbyData;
    const LobbyUserData& user = UserInSeat(m_GameState, seat);
    // The player on this device is left out, recognised by the network id for the game mode.
    if (!IsShown() || user.UserId == m_NetworkIds.GetForGameMode(lobby.LobbyRoomData.GameMode))
        return;

    CrossPlayIcon& icon = IconOf(panel);
    const auto statuses = m_HubManager.GetOnlineFriendStatus();
    // This test comes first, so a disguised AI that is missing from the connected players gets the
    // bot icon too.
    if (!Contains(lobby.ConnectedPlayers, user.UserId) || user.IsAIAndNotDisguised()) {
        icon.SetPlatformIcon(icon.BotIcon);
    } else if (user.IsDisguisedAI()) {
        icon.SetPlatformIcon(icon.CrossplayIcon);
    } else if (const FriendOnlineStatus* status = statuses.Find(user.UserId)) {
        // A friend on this device's platform gets PSIcon on PS and XboxIcon otherwise; one on
        // another platform gets CrossplayIcon. A connected person without a friend status keeps
        // the present icon.
        const bool isSame =
            DevicePlatformExtensions::IsSamePlatform(status->Platform, DeviceInfo::GetDevicePlatform());
        icon.SetPlatformIcon(!isSame                   ? icon.CrossplayIcon
                             : PlatformChecker::IsPs() ? icon.PSIcon
                                                       : icon.XboxIcon);
    }
}

} // namespace Corvanta
