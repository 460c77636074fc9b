/*
 * Holds the record of one lobby member, with its seat, kind, looks, platform and rematch state,
 * and answers questions about it. Seat and kind are independent: a spectator is told by
 * PlayerIdType and a computer player by PlayerType, so several checks can be true at once. Whether
 * the member replaced someone or has a rating is not stored as a flag but read from ReplacedUserId
 * and PlayerRating. The factories fill in the fields that belong together for each kind of member.
 */
#pragma once

#include "core/data/JsonFwd.h"
#include "multiplayer/records/AIPlayerType.h"
#include "multiplayer/records/CustomisationData.h"
#include "multiplayer/records/LobbyEnums.h"
#include "multiplayer/records/PlayerIdType.h"

#include <string>
#include <string_view>

namespace Corvanta {

/// One member of a lobby: a player or a spectator. An empty text stands for "none".
struct LobbyUserData {
    static constexpr std::string_view kJsonType = "Corvanta.LobbyUserData, Corvanta";
    // Zero is a rating like any other, so test with HasRating() and not against 0.
    static constexpr int NoRating = -1;

    std::string UserId, DisplayName;
    // This field and the next two carry the names of their enums and hide them inside the struct,
    // so the types have to be written with Corvanta:: in front.
    Corvanta::PlayerIdType PlayerIdType = Corvanta::PlayerIdType::Uninitialised;
    Corvanta::PlayerType PlayerType = Corvanta::PlayerType::Uninitialised;
    Corvanta::AIPlayerType AIPlayerType = Corvanta::AIPlayerType::Uninitialised;
    std::string ColourId, CharacterId, CarriageId, LocomotiveId;
    std::string PlayerPlatform, PlayerPlatformAccountId;
    // A new member starts at -1, but one read from JSON without this number gets 0.
    int LastProcessedEventId = -1;
    bool IsReady = false;
    std::string ReplacedUserId; ///< Whose seat this computer player took over.
    int PlayerRating = NoRating;
    PlayerRematchStatus PlayerWantRematch = PlayerRematchStatus::None;
    std::string RematchGameId;
    bool LobbyPendingOnly = false; ///< Created this rematch lobby, but has not entered it yet.

    static LobbyUserData CreatePlayer(std::string userId, std::string displayName,
                                      const CustomisationData& customisation, std::string platform,
                                      std::string accountId, Corvanta::PlayerIdType seat, bool isReady);
    static LobbyUserData CreateGuest(std::string userId, std::string displayName,
                                     const CustomisationData& customisation, std::string platform,
                                     std::string accountId, Corvanta::PlayerIdType seat);
    static LobbyUserData CreateSpectator(std::string userId, std::string displayName, std::string platform,
                                         std::string accountId);
    static LobbyUserData CreateAI(std::string userId, std::string displayName,
                                  Corvanta::AIPlayerType difficulty, const CustomisationData& customisation,
                                  Corvanta::PlayerIdType seat);
    static LobbyUserData CreateReplacementAI(const LobbyUserData& replaced, bool isDisguised,
                                             std::string userId);

    bool IsHuman() const { return PlayerType == Corvanta::PlayerType::Human; }
    bool IsAIAndNotDisguised() const { return PlayerType == Corvanta::PlayerType::AI; }
    bool IsDisguisedAI() const { return PlayerType == Corvanta::PlayerType::DisguisedAI; }
    bool IsAI() const { return IsAIAndNotDisguised() || IsDisguisedAI(); }
    // A disguised AI passes both this and IsAI(), so the two are not opposites; use IsHuman() to
    // find real people.
    bool IsHumanLike() const { return IsHuman() || IsDisguisedAI(); }
    bool IsSpectator() const { return PlayerIdType == Corvanta::PlayerIdType::Spectator; }
    bool HasRating() const { return PlayerRating != NoRating; }
    bool IsReplacedByAi() const { return !ReplacedUserId.empty(); }
    // If "bot7" took over from "u1", this gives "u1"; for a member that replaced nobody it gives
    // its own id. The reference points into this member and must not outlive it.
    const std::string& GetOriginalPlayerUserId() const { return IsReplacedByAi() ? ReplacedUserId : UserId; }

    /// A computer player named after its character goes by the character's short name.
    std::string GetDisplayName() const;

    /// Throws unless this is a computer player.
    void SetAIType(Corvanta::AIPlayerType difficulty);
    void SetIsReady() { IsReady = true; }
    void ToggleReady() { IsReady = !IsReady; }

    /// Takes the display name too, unless it is empty.
    void SetCustomisationData(const CustomisationData& customisation);
    CustomisationData GetCustomisationData() const;

    Json::Value ToJson(const Json::Options& options) const;
    static LobbyUserData FromJson(const Json::Value& value, const Json::Options& options);
    // Compares every field, so two copies of the same person differ as soon as the ready state or
    // the last processed event does.
    bool operator==(const LobbyUserData&) const = default;
};
// A new field must be listed here as well, or code that walks the described members will not see
// it; operator== picks it up by itself. The four texts that ToJson checks for emptiness must stay
// in the list.
BOOST_DESCRIBE_STRUCT(LobbyUserData, (),
                      (UserId, DisplayName, PlayerIdType, PlayerType, AIPlayerType, ColourId, CharacterId,
                       CarriageId, LocomotiveId, PlayerPlatform, PlayerPlatformAccountId,
                       LastProcessedEventId, IsReady, ReplacedUserId, PlayerRating, PlayerWantRematch,
                       RematchGameId, LobbyPendingOnly))

} // namespace Corvanta
