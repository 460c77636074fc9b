#pragma once

#include "hud/players/PlayerAvatar.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class GameState;
class PlayerAssetManager;
struct LobbyUserData;

class PlayerAvatarProvider {
public:
    /// The anonymous traveller who stands in for a character that this version does not know.
    static constexpr std::string_view DEFAULT_AVATAR_ID = "GlobeTrotter";

    explicit PlayerAvatarProvider(PlayerAssetManager& assets) : m_Assets(assets) {}

    /// It fills `parent`.
    PlayerAvatar& GetAvatarForPlayer(const std::string& avatarId, Colour playerColour, SceneObject parent);

    /// Dresses a panel as a seat's: tints it, and replaces whatever is in `portraitParent` by the avatar.
    PlayerAvatar& SetPlayerTintAndAvatar(const GameState& state, PlayerIdType seat, SceneObject panel,
                                         SceneObject portraitParent);

private:
    PlayerAssetManager& m_Assets;
};

/// Throws if the lobby has nobody in that seat.
const LobbyUserData& UserInSeat(const GameState& state, PlayerIdType seat);

/// Grey for a colour that this version does not know.
Colour TintOfSeat(const GameState& state, PlayerIdType seat);

/// The paler form of a player's colour, for backgrounds.
Colour Lightened(Colour colour);

} // namespace Corvanta
