#include "ui/platforms/consoles/CorvantaPS4Platform.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/text/Localisation.h"

namespace Corvanta {

using VLW::Platforms::ELocalizationKey;

bool CorvantaPS4Platform::IsRealtimeMultiplayerUsageNotifyRequired() const {
    if (!m_GameStatus || !m_IsWebsocketConnected || !m_IsWebsocketConnected())
        return false;
    const GameStatus game = m_GameStatus();
    return !game.IsInNonPlayingState && game.ConnectedPlayerCount > 1;
}

std::string CorvantaPS4Platform::GetLocalization(ELocalizationKey key) const {
    using enum ELocalizationKey;
    static const OrderedMap<ELocalizationKey, std::string_view> terms{
        {GAME_TITLE, "General/Text/GameName"},
        {INVITATION_ROOM_NAME, "Console/Text/InviteRoomName"},
        {INVITATION_USER_MESSAGE, "Console/Text/InviteUserMessage"},
        {INVITATION_CREATED, "Console/Text/InviteStatusCreatedRoom"},
        {ACCESS_ONLINE_FEATURES_SIGNIN, "Console/Text/AccessOnlineFeaturesSignin"},
    };
    if (const auto* term = terms.Find(key))
        return Localisation::Translate(*term);
    Log::Error(fmt::format("[CorvantaPS4Platform]: No localization implemented for key {0}", key));
    return "";
}

} // namespace Corvanta
