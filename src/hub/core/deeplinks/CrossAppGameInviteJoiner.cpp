/*
 * Turns an invite for another game into a link of that game's app and asks the URL opener to open
 * it.
 */
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"

#include "core/data/Json.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/push/IPushNotificationManager.h"

namespace Corvanta::VLW::Hub {

std::optional<std::string> CrossAppGameInviteJoiner::InviteLink(const BaseGameInvite& invite) {
    using Lumora::Infrastructure::InstalledAppsProvider::VellowayAppInfo;
    const VellowayAppInfo* app = VellowayAppInfo::GetForGame(invite.GameInviteIsFor);
    if (!app)
        return std::nullopt;
    Json::Object entry;
    // The invite travels as JSON inside the arguments that the push notification builder makes
    // from it.
    for (const auto& [key, value] : PushNotificationArgumentBuilder::FromGameInvite(Json::Write(invite)))
        entry[key] = value;
    return app->GenerateAppSchemePayload(entry);
}

Task<bool> CrossAppGameInviteJoiner::JoinGameInviteAsync(BaseGameInvite invite) {
    const std::optional<std::string> link = InviteLink(invite);
    // An unknown game, or a call before Construct, gives false without trying to open anything.
    if (!link || !m_URLOpener)
        return CompletedTask(false);
    return m_URLOpener->TryOpenUrlAsync(*link);
}

} // namespace Corvanta::VLW::Hub
