/*
 * Builds player avatars and finds the user and the colour that belong to a seat.
 * SetPlayerTintAndAvatar joins these steps for a whole panel, while GetAvatarForPlayer can be used
 * alone with a known character and colour. The seat lookups go through UserInSeat, so an empty
 * seat ends in an exception rather than a default.
 */
#include "hud/players/PlayerAvatarProvider.h"

#include "app/HelperMethods.h"
#include "app/assets/PlayerAssetManager.h"
#include "core/Log.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "ui/components/UITintSystem.h"

namespace Corvanta {

PlayerAvatar& PlayerAvatarProvider::GetAvatarForPlayer(const std::string& avatarId, Colour playerColour,
                                                       SceneObject parent) {
    PlayerAvatar& avatar =
        *Weak(m_Assets.InstantiateAsset("PlayerAvatar", parent).GetComponent<PlayerAvatar>());
    // A character whose portrait is missing shows the traveller who stands in for any, and says so.
    std::string shown = avatarId;
    if (!PlayerAssetManager::AssetExistsSync<Sprite>("Character_" + avatarId + "_Base")) {
        Log::Error("WARNING - Can't find avatar " + avatarId);
        shown = DEFAULT_AVATAR_ID;
    }
    m_Assets.GetCharacterSprites(shown,
                                 [&](Sprite portrait, Sprite disc) { avatar.SetPortrait(portrait, disc); });
    avatar.SetPlayerColour(playerColour);
    return avatar;
}

PlayerAvatar& PlayerAvatarProvider::SetPlayerTintAndAvatar(const GameState& state, PlayerIdType seat,
                                                           SceneObject panel, SceneObject portraitParent) {
    // Looking up the colour first means that an empty seat throws before the panel has been
    // changed.
    const Colour colour = TintOfSeat(state, seat);
    UITintSystem& tints = *Weak(panel.GetComponent<UITintSystem>());
    tints.Refresh();
    tints.SetImageTint(colour);
    // GetAvatarForPlayer only adds to its parent, so without this step a second call would leave
    // two avatars there.
    HelperMethods::DestroyAllChildren(portraitParent);
    return GetAvatarForPlayer(UserInSeat(state, seat).CharacterId, colour, portraitParent);
}

// The reference points into the lobby's own data, so copy the user if it must outlast a change
// there.
const LobbyUserData& UserInSeat(const GameState& state, PlayerIdType seat) {
    if (const LobbyUserData* user = state.LobbyData->GetPlayerData(seat))
        return *user;
    throw std::out_of_range(fmt::format("Nobody sits in seat {0}", seat));
}

Colour TintOfSeat(const GameState& state, PlayerIdType seat) {
    const auto* row = state.DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(
        UserInSeat(state, seat).ColourId);
    return row ? row->UITintColour : Colour{0.5f, 0.5f, 0.5f, 1};
}

// Moves each channel 42% of the way to white: 0 becomes 0.42, 0.5 becomes 0.71, and 1 stays 1.
Colour Lightened(Colour colour) {
    return LerpUnclamped(colour, Colour{1, 1, 1, 1}, 0.42f);
}

} // namespace Corvanta
