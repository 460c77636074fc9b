#pragma once

#include "hub/core/values/Profiles.h"

#include <string>
#include <vector>

/// The records that pass between the hub and the host game around a chat's games: who a new game is for,
/// and the state of the games already invited in a chat.
namespace Corvanta::VLW::Hub {

/// What the hub hands the game when the player asks a chat for a new game. The invitees are every member
/// of the chat, the inviter too when a member.
struct LumoraGameInviteBuilder {
    LumoraGameInviteBuilder(std::string chatChannelId, PublicProfileSummaryData inviterProfile,
                            std::vector<PublicProfileSummaryData> inviteePlayerProfiles,
                            std::string inviteeName, bool crossPlayEnabled);

    PublicProfileSummaryData InviterProfile;
    std::vector<PublicProfileSummaryData> InviteePlayerProfiles;
    std::string InviterVellowayId;
    std::vector<std::string> InvitedVellowayIds; ///< In the order of the profiles.
    std::string ChatChannelId;
    std::string InviteeName; ///< The friend's name, or the group's.
    bool CrossPlayEnabled = false;
};

/// One invited game of this game, as the chat shows it.
struct CorvantaLobby {
    std::string GameId;
    std::vector<std::string> UserDisplayNames;
    bool IsGameActive = false; ///< Open for one more player.
};

struct Fennix2LobbyInfo {
    std::string GameId;
    std::vector<std::string> PlayerNames;
};

/// A Tarnel table, which the hub only passes through to its chat screens.
struct TarnelGameData {
    std::string AppId, AppVersion, Region, GameId, AssetPackName, Path;
    std::vector<std::string> PlayerNames;
    int RowCount = 0, ColumnCount = 0;
    bool AllowRotation = false, SnapGrid = false, PiecesOnTable = false;
    std::string Pieces;
    int PlacedCount = 0;
};

} // namespace Corvanta::VLW::Hub
