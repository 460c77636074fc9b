/*
 * Builds lobby members of each kind, works out the name shown for them and converts them to and
 * from JSON. Players, guests and spectators all pass through CreatePlayer, which ends by clearing
 * the account id where it must stay private. A replacement computer player starts there too and is
 * turned into an AI afterwards, while CreateAI leaves the platform and account id empty. FromJson
 * repeats the clearing, so an id that arrives in the data is dropped as well.
 */
#include "multiplayer/records/LobbyUserData.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Json.h"
#include "multiplayer/records/PlayerUtilities.h"

namespace Corvanta {
namespace {

/// This console's account ids may not be shared with other players.
LobbyUserData WithoutPrivateAccountId(LobbyUserData member) {
    if (member.PlayerPlatform == "PS4")
        member.PlayerPlatformAccountId.clear();
    return member;
}

LobbyUserData CreateMember(std::string userId, std::string displayName,
                           const CustomisationData& customisation, PlayerIdType seat, PlayerType type) {
    LobbyUserData member{.UserId = std::move(userId), .PlayerIdType = seat, .PlayerType = type};
    member.SetCustomisationData(customisation);
    // Set after the customisation, whose own non-empty name would otherwise win: with "Ann" passed
    // here and "Bob" in the customisation, the member is called "Ann".
    member.DisplayName = std::move(displayName);
    return member;
}

} // namespace

LobbyUserData LobbyUserData::CreatePlayer(std::string userId, std::string displayName,
                                          const CustomisationData& customisation, std::string platform,
                                          std::string accountId, Corvanta::PlayerIdType seat, bool isReady) {
    auto member =
        CreateMember(std::move(userId), std::move(displayName), customisation, seat, PlayerType::Human);
    member.PlayerPlatform = std::move(platform);
    member.PlayerPlatformAccountId = std::move(accountId);
    member.IsReady = isReady;
    return WithoutPrivateAccountId(std::move(member));
}

LobbyUserData LobbyUserData::CreateGuest(std::string userId, std::string displayName,
                                         const CustomisationData& customisation, std::string platform,
                                         std::string accountId, Corvanta::PlayerIdType seat) {
    return CreatePlayer(std::move(userId), std::move(displayName), customisation, std::move(platform),
                        std::move(accountId), seat, false);
}

LobbyUserData LobbyUserData::CreateSpectator(std::string userId, std::string displayName,
                                             std::string platform, std::string accountId) {
    // Only the seat marks a spectator. The type is Human as for a player, so IsHuman() is true
    // here too, and code that wants seated people must also check IsSpectator().
    return CreateGuest(std::move(userId), std::move(displayName), {}, std::move(platform),
                       std::move(accountId), PlayerIdType::Spectator);
}

LobbyUserData LobbyUserData::CreateAI(std::string userId, std::string displayName,
                                      Corvanta::AIPlayerType difficulty,
                                      const CustomisationData& customisation, Corvanta::PlayerIdType seat) {
    auto member =
        CreateMember(std::move(userId), std::move(displayName), customisation, seat, PlayerType::AI);
    member.AIPlayerType = difficulty;
    return member;
}

LobbyUserData LobbyUserData::CreateReplacementAI(const LobbyUserData& replaced, bool isDisguised,
                                                 std::string userId) {
    // Copies the name, looks, platform, seat and ready state. CreatePlayer sets the type to Human,
    // so the real type has to be written after this call.
    auto member = CreatePlayer(std::move(userId), replaced.DisplayName, replaced.GetCustomisationData(),
                               replaced.PlayerPlatform, replaced.PlayerPlatformAccountId,
                               replaced.PlayerIdType, replaced.IsReady);
    member.PlayerType = isDisguised ? PlayerType::DisguisedAI : PlayerType::AI;
    member.AIPlayerType = AIPlayerType::Easy;
    member.LastProcessedEventId = replaced.LastProcessedEventId;
    member.PlayerRating = replaced.PlayerRating;
    // This is the id of the member directly replaced: if B took over from A and C now takes over
    // from B, C records B. Being non-empty is what makes IsReplacedByAi() true.
    member.ReplacedUserId = replaced.UserId;
    return member;
}

std::string LobbyUserData::GetDisplayName() const {
    std::string name = DisplayName;
    // The stored name must equal the full translated name at the time of the call; a custom name,
    // or one stored in another language, stays as it is. A disguised AI is left out and keeps its
    // full name.
    if (IsAIAndNotDisguised() && name == PlayerUtilities::GetCharacterDisplayName(CharacterId))
        name = PlayerUtilities::GetCharacterShortDisplayName(CharacterId);
    // Submission builds leave the mark off, as it would give a disguised AI away.
    if (IsAI() && !ScriptingDefineChecker::IsSubmissionBuild())
        name += IsDisguisedAI() ? " (dAI)" : " (AI)";
    return name;
}

void LobbyUserData::SetAIType(Corvanta::AIPlayerType difficulty) {
    if (!IsAI())
        throw std::logic_error("Trying to set AI type of a non-AI player");
    AIPlayerType = difficulty;
}

void LobbyUserData::SetCustomisationData(const CustomisationData& customisation) {
    ColourId = customisation.ColourId;
    CharacterId = customisation.CharacterId;
    CarriageId = customisation.CarriageId;
    LocomotiveId = customisation.LocomotiveId;
    if (!customisation.DisplayName.empty())
        DisplayName = customisation.DisplayName;
}

CustomisationData LobbyUserData::GetCustomisationData() const {
    // The name is left empty, so handing the result to SetCustomisationData changes a member's
    // looks but not its name.
    return {"", ColourId, CharacterId, CarriageId, LocomotiveId};
}

Json::Value LobbyUserData::ToJson(const Json::Options& options) const {
    Json::Object object = Json::WriteMembers(*this, options);
    // An empty text in these four means "none": it becomes null with WriteNulls, and otherwise its
    // key goes. stable_erase keeps the remaining keys in order, where a plain erase would move the
    // last one into the gap.
    for (const char* name :
         {"PlayerPlatform", "PlayerPlatformAccountId", "ReplacedUserId", "RematchGameId"}) {
        // get_string() does not check the kind, so each name in the list must be a member that
        // WriteMembers has written as a string.
        if (!object[name].get_string().empty())
            continue;
        if (options.WriteNulls)
            object[name] = nullptr;
        else
            object.stable_erase(name);
    }
    // Computed from ReplacedUserId and not a field of the struct, so it has to be added by hand.
    object["IsReplacedByAi"] = IsReplacedByAi();
    return object;
}

// A missing PlayerRating therefore reads as 0 and HasRating() returns true, because only -1 counts
// as unrated.
LobbyUserData LobbyUserData::FromJson(const Json::Value& value, const Json::Options& options) {
    // On the wire a missing number is zero, whatever a new member starts with.
    LobbyUserData member{.AIPlayerType = {}, .LastProcessedEventId = 0, .PlayerRating = 0};
    Json::ReadMembers(value, member, options);
    return WithoutPrivateAccountId(std::move(member));
}

} // namespace Corvanta
