/*
 * Carries game invitations both ways between this app's game and the hub. Going out, a client
 * builds its game's record, stamps it with this player and the current UTC time, and hands it to
 * the chat through `SendHubGameInvitation`. Coming in, `JoinGameByInvite` finds the client for the
 * invitation's game and runs the callback set on it. The constructor makes at most one client, so
 * a lookup for another game finds a null pointer. The utilities near the end fetch those callbacks
 * and gather the profiles for a new invitation.
 */
#include "hub/social/invitations/LumoraClientApi.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/Engine.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/localisation/LumoraLocalisationTerms.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"

namespace Corvanta::VLW::Hub {

namespace {

/// The invitation's text as the sending game names it. One game sends the sentence itself, in its
/// player's language, since its readers look nothing up.
std::string InvitationTerm() {
    // Taken from the running app's game, whichever kind of invitation the caller is building.
    const VellowayHubGame game = HubManager::HubGame();
    if (game == VellowayHubGame::Darrik2)
        return Localisation::LumoraLocalisationStrings::GetLumoraGameInviteTranslation(game);
    return std::string(LumoraLocalisationTerms::GetLumoraGameInviteTerm(game));
}

struct Sender {
    std::string Name, VellowayId;
};

// An invitation can go out without a name. Without a profile manager both fields are empty;
// without a profile, or its public part, only the name is, since the id comes from the manager
// itself.
Sender ThisPlayer(const HubManager& hubManager) {
    const IHubProfileManager* profiles = hubManager.HubProfileManager();
    if (!profiles)
        return {};
    const HubPlayerProfile* profile = profiles->PlayerProfile();
    const bool hasName = profile && profile->PublicProfile;
    return {hasName ? profile->PublicProfile->DisplayName : "", profiles->VellowayId()};
}

} // namespace

// `inviteJson` must be made from the same record as `invite`: the chat gets the record, the push
// arguments get the text, and nothing here compares them. Without a chat manager nothing is sent,
// and the caller is not told.
void SendHubGameInvitation(HubManager& hubManager, const std::vector<std::string>& chatChannelIds,
                           const BaseGameInvite& invite, const std::string& inviteJson) {
    OrderedMap<std::string, std::string> pushArgs;
    pushArgs.Add("route", "JoinGame");
    pushArgs.Add("GameInviteJson", inviteJson);
    if (IHubChatManager* chat = hubManager.ChatManager())
        chat->SendGameInvite(chatChannelIds, invite.GameRoomId, invite, pushArgs);
}

template <typename Invite>
void PlainClientApi<Invite>::SendGameInvitation(const std::string& chatChannelId,
                                                const std::string& gameRoomId) {
    const Sender sender = ThisPlayer(m_HubManager);
    // The one channel is both written into the record and used as the only destination, so the two
    // have to agree.
    const Invite invite(chatChannelId, gameRoomId, InvitationTerm(), sender.Name, Clock::UtcNow(),
                        sender.VellowayId);
    SendHubGameInvitation(m_HubManager, {chatChannelId}, invite, invite.ToJson());
}

template <typename Invite, typename LobbyInfo>
void LobbyClientApi<Invite, LobbyInfo>::SendGameInvitation(const std::string& chatChannelId,
                                                           const std::string& gameRoomId,
                                                           bool crossPlayEnabled) {
    const std::string game = ToString(Invite::kGame);
    Log::Info("LumoraClientApi." + game + ": SendGameInvitation");
    const Sender sender = ThisPlayer(m_HubManager);
    // The cross-play flag comes before the sender's id here, while the plain record ends with the
    // id straight after the time, so the two argument lists are not interchangeable.
    const Invite invite(chatChannelId, gameRoomId, InvitationTerm(), sender.Name, Clock::UtcNow(),
                        crossPlayEnabled, sender.VellowayId);
    Log::Info("LumoraClientApi." + game + ": SendGameInvitation: Sending game invite");
    SendHubGameInvitation(m_HubManager, {chatChannelId}, invite, invite.ToJson());
}

void TarnelClientApi::SendGameInvitation(const std::vector<std::string>& chatChannelIds,
                                         const std::string& gameRoomId, int pieceCount,
                                         const std::string& packName, const std::string& itemName) {
    const Sender sender = ThisPlayer(m_HubManager);
    // Built once for the whole list, so each channel gets the same room, text and timestamp.
    const TarnelGameInvite invite("", gameRoomId, InvitationTerm(), sender.Name, Clock::UtcNow(),
                                  sender.VellowayId, pieceCount, packName, itemName);
    SendHubGameInvitation(m_HubManager, chatChannelIds, invite, invite.ToJson());
}

// The bodies of `SendGameInvitation` are in this file, so other files can link only against the
// versions instantiated here. A further game of either kind needs a line of its own.
template class PlainClientApi<VosselGameInvite>;
template class PlainClientApi<OrlaneGameInvite>;
template class PlainClientApi<Pruvik2GameInvite>;
template class PlainClientApi<Darrik2GameInvite>;
template class LobbyClientApi<CorvantaGameInvite, CorvantaLobby>;
template class LobbyClientApi<Fennix2GameInvite, Fennix2LobbyInfo>;

// The game given here gets its client and the other pointers stay null, which `VisitClient` takes
// to mean that this app cannot serve them. A game without a case leaves them all null and is
// logged.
LumoraClientApi::LumoraClientApi(VellowayHubGame game, HubManager& hubManager) {
    using enum VellowayHubGame;
    switch (game) {
    case Tarnel: m_Tarnel = std::make_unique<TarnelClientApi>(hubManager); break;
    case Vossel: m_Vossel = std::make_unique<VosselClientApi>(hubManager); break;
    case Orlane: m_Orlane = std::make_unique<OrlaneClientApi>(hubManager); break;
    case Pruvik2: m_Pruvik2 = std::make_unique<Pruvik2ClientApi>(hubManager); break;
    case Darrik2: m_Darrik2 = std::make_unique<Darrik2ClientApi>(hubManager); break;
    case Corvanta: m_Corvanta = std::make_unique<CorvantaClientApi>(hubManager); break;
    case Fennix2: m_Fennix2 = std::make_unique<Fennix2ClientApi>(hubManager); break;
    default: Log::Info(fmt::format("LumoraGameApi: No LumoraClientApi setup for game [{0}]", ToString(game)));
    }
}

LumoraClientApi::~LumoraClientApi() = default;

namespace {

/// Runs `visit` on the client of that game, when this app has one; false otherwise.
template <typename Visit>
bool VisitClient(const LumoraClientApi& api, VellowayHubGame game, Visit visit) {
    // Generic, because each game's client is a type of its own. The result says that a client
    // exists, not that `visit` did anything with it.
    const auto visitIf = [&](auto* client) {
        if (client)
            visit(*client);
        return client != nullptr;
    };
    // Each case passes `visit` a different type, so a visitor has to compile for all of these
    // clients, even those that this app never creates.
    switch (game) {
    case VellowayHubGame::Tarnel: return visitIf(api.Tarnel());
    case VellowayHubGame::Vossel: return visitIf(api.Vossel());
    case VellowayHubGame::Orlane: return visitIf(api.Orlane());
    case VellowayHubGame::Pruvik2: return visitIf(api.Pruvik2());
    case VellowayHubGame::Darrik2: return visitIf(api.Darrik2());
    case VellowayHubGame::Corvanta: return visitIf(api.Corvanta());
    case VellowayHubGame::Fennix2: return visitIf(api.Fennix2());
    default: return false;
    }
}

// Needed at compile time: Tarnel's accept callback takes a `TarnelGameInvite`, so a plain `if`
// would fail to compile where the branches treat that callback differently.
template <typename Client>
constexpr bool kIsTarnel = std::is_same_v<Client, TarnelClientApi>;

} // namespace

void LumoraClientApi::JoinGameByInvite(const BaseGameInvite& invite) const {
    // Relies on the order of the enum: a value outside Tarnel to Fennix2, or one of the two
    // exceptions, is refused before a client is looked up. A new game placed outside the range
    // would be refused even with a client of its own.
    const bool isKnownGame = invite.GameInviteIsFor >= VellowayHubGame::Tarnel &&
                             invite.GameInviteIsFor <= VellowayHubGame::Fennix2 &&
                             invite.GameInviteIsFor != VellowayHubGame::LumoraApp &&
                             invite.GameInviteIsFor != VellowayHubGame::Selnor;
    if (!isKnownGame) {
        Log::Info(fmt::format("LumoraClientApi: JoinGameByInvite: Unable to join a game for [{0}]",
                              ToString(invite.GameInviteIsFor)));
        return;
    }
    // A known game that is not this app's finds no client, and the call ends quietly, since the
    // result is not looked at.
    VisitClient(*this, invite.GameInviteIsFor, [&]<typename Client>(const Client& client) {
        // A copy, since a callback may replace itself.
        const auto callback = client.OnAcceptGameInvitation;
        if (!callback)
            return;
        if constexpr (kIsTarnel<Client>)
            // The records that the hub passes around are the base's values: the piece is not among them.
            callback(TarnelGameInvite(invite.ChatChannelId, invite.GameRoomId, invite.MessageLocTag,
                                      invite.InviterName, invite.Timestamp, invite.SenderVellowayId, 0, "",
                                      ""));
        else
            callback(invite);
    });
}

namespace LumoraChatAndGameInvitesUtilities {

CreateGame GetCreateGameCallbackForGame(const HubManager& hubManager) {
    const VellowayHubGame game = HubManager::HubGame();
    CreateGame callback;
    const LumoraClientApi* api = hubManager.LumoraClientApi();
    // A client with no action set still counts as found, so the callback can come back empty
    // without the log line below. Callers have to test it before calling it.
    if (api && VisitClient(*api, game, [&](const auto& client) { callback = client.OnCreateGame; }))
        return callback;
    Log::Info(fmt::format("No create game action is defined for [{0}]. Returning", ToString(game)));
    return {};
}

// Tarnel's callback takes its own record, so the hub's screens cannot call it.
AcceptGameInvite GetAcceptGameInviteCallbackForGame(const HubManager& hubManager) {
    const VellowayHubGame game = HubManager::HubGame();
    AcceptGameInvite callback;
    // The result of `VisitClient` is true for Tarnel's client too, so it cannot tell whether a
    // callback was copied. This flag can: for Tarnel it stays false, and the function logs and
    // returns an empty callback.
    bool found = false;
    const LumoraClientApi* api = hubManager.LumoraClientApi();
    if (api)
        VisitClient(*api, game, [&]<typename Client>(const Client& client) {
            if constexpr (!kIsTarnel<Client>) {
                callback = client.OnAcceptGameInvitation;
                found = true;
            }
        });
    if (found)
        return callback;
    Log::Info(fmt::format("No join game action is defined for [{0}]. Returning", ToString(game)));
    return {};
}

// A group's answer is whatever the groups manager returns; a friend's is two ids, this player's
// first. Player "A1" in the chat named "B2", whose friend id is "B2", gives {"A1", "B2"}. Failures
// reach the caller as exceptions.
Task<std::vector<std::string>> GetChatMembersAsync(bool isGroup, std::string chatChannelId,
                                                   HubManager* hubManager) {
    if (isGroup) {
        try {
            co_return co_await hubManager->GroupsManager().GetGroupMembersByGroupIdOrChatChannelIdAsync(
                chatChannelId);
        } catch (const OperationCancelledException&) {
            // Caught ahead of the general handler, so that a cancelled request passes on without
            // being logged as an error.
            throw;
        } catch (const std::exception&) {
            Log::Error("ERROR - Retrieving group members");
            throw;
        }
    }
    // A friend's chat is named by the friend's account.
    const std::string playerId =
        hubManager->HubProfileManager() ? hubManager->HubProfileManager()->VellowayId() : "";
    // A missing profile manager was turned into an empty id above, so this one test covers both
    // cases.
    if (playerId.empty())
        throw std::runtime_error("ERROR - Player VellowayId is null in OnCreateGameButtonPressed");
    const FriendData* friendData = hubManager->FriendsManager().GetFriend(chatChannelId);
    if (!friendData)
        throw std::runtime_error("ERROR - Friend VellowayId is null in OnCreateGameButtonPressed");
    co_return std::vector<std::string>{playerId, friendData->FriendId};
}

// `friendId` is read only for a friend's chat. An unknown group or an absent friend's profile
// leaves the invitee's name empty, while a missing profile provider throws before anything is
// fetched.
Task<LumoraGameInviteBuilder> BuildLumoraInviteAsync(bool isGroup, std::string chatChannelId,
                                                     std::string friendId,
                                                     std::vector<std::string> chatMembers,
                                                     HubManager* hubManager) {
    IPublicProfileProvider* profiles = hubManager->PublicProfileProvider();
    if (!profiles)
        throw std::runtime_error("BuildLumoraInviteAsync: no public profiles in this build");
    // A group's chat is named by its group.
    std::string inviteeName;
    if (isGroup) {
        const GroupSummaryData* group = hubManager->GroupsManager().GetGroup(chatChannelId);
        inviteeName = group ? group->GroupName : "";
    } else {
        const auto friendProfile = co_await profiles->GetPublicProfileAsync(friendId, false);
        inviteeName = friendProfile ? friendProfile->DisplayName : "";
    }
    // The list is moved into the request, so `chatMembers` must not be read after this line.
    const auto members = co_await profiles->GetPublicProfilesAsync(std::move(chatMembers), false);
    const auto* crossPlay = Engine::Current().ProjectContainer().TryResolve<ILumoraCrossPlayProvider>();
    // An absent public profile of this player is replaced by a default one, and cross-play is on
    // only when a provider is registered and reports it on.
    co_return LumoraGameInviteBuilder(
        std::move(chatChannelId), hubManager->GetPublicProfile().value_or(PublicProfileSummaryData()),
        members.Values(), std::move(inviteeName), crossPlay && crossPlay->GetCrossPlayStatus());
}

} // namespace LumoraChatAndGameInvitesUtilities

// `InviterVellowayId` is copied from the member, because the parameter has been moved from by
// then. Members are initialised in the order of their declaration, so `InviterProfile` has to stay
// declared ahead of it.
LumoraGameInviteBuilder::LumoraGameInviteBuilder(std::string chatChannelId,
                                                 PublicProfileSummaryData inviterProfile,
                                                 std::vector<PublicProfileSummaryData> inviteePlayerProfiles,
                                                 std::string inviteeName, bool crossPlayEnabled)
    : InviterProfile(std::move(inviterProfile)),
      InviteePlayerProfiles(std::move(inviteePlayerProfiles)),
      InviterVellowayId(InviterProfile.VellowayId),
      ChatChannelId(std::move(chatChannelId)),
      InviteeName(std::move(inviteeName)),
      CrossPlayEnabled(crossPlayEnabled) {
    // Reads the member, since the parameter is already moved from. One id is appended for each
    // profile in the same order, repeats included.
    for (const PublicProfileSummaryData& invitee : InviteePlayerProfiles)
        InvitedVellowayIds.push_back(invitee.VellowayId);
}

} // namespace Corvanta::VLW::Hub
