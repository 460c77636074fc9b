#include "server/hub/HubService.h"

#include "core/data/Bytes.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "hub/core/values/UseCases.h"
#include "server/http/QuietLog.h"
#include "server/hub/AccountPages.h"
#include "server/hub/Addresses.h"
#include "server/hub/HubAssets.h"
#include "server/hub/HubReplies.h"
#include "server/hub/PasswordHashers.h"

namespace Corvanta::Server {
namespace {

namespace UseCases = Lumora::Cloud::Shared::Application::UseCases;
using Lumora::Cloud::Shared::HubResult;

constexpr const char* kRoot = "/api/";
constexpr size_t kMaxSaveSize = 64 * 1024;
/// Each hash takes 64 MB for a few tens of milliseconds; those that wait past the queue are refused. Four
/// threads of one process hash as much as more would (see `PasswordHashers`). The networks take turns, and
/// each network and each account may have 6 running or waiting at once, so that one sender's passwords, right
/// or wrong, never fill the queue before another's: one more than an account's free wrong passwords, so that
/// the limits on those, not the pool, decide what a guesser's tries meet.
constexpr int kHashingThreads = 4, kHashingQueue = 32, kMostHashesEach = 6;
/// A network's wider ones, which hold many households, may have more running or waiting: its /32 or /16
/// half the pool, its /48 or /24 a third.
constexpr int kMostHashesWidest = 18, kMostHashesWider = 12;
constexpr std::string_view kSignInSubject = "Your Corvanta sign-in code";

[[noreturn]] void Refuse(HubErrorType code, std::string message) {
    throw HubFailure(code, std::move(message));
}

[[noreturn]] void InvalidArguments() {
    Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
}

/// The record under its wrapper member.
template <typename Args>
Args Wrapped(const Json::Object& body, std::string_view name) {
    const Json::Value* member = body.if_contains(name);
    if (!member || !member->is_object())
        InvalidArguments();
    return Json::FromValue<Args>(*member);
}

std::string TextMember(const Json::Object& body, std::string_view name) {
    const Json::Value* member = body.if_contains(name);
    const auto* text = member ? member->if_string() : nullptr;
    return text ? std::string(*text) : "";
}

Response Ok() {
    return HubReplies::Ok(HubResult{});
}

std::string SignInText(const std::string& code) {
    return fmt::format("Your code is {0}.\n\nType it into Corvanta within 10 minutes to sign in. If you did "
                       "not ask for it, nobody can use it without this mail, and you may ignore it.\n",
                       code);
}

/// What a caller who has not proven the address is told: only whether to ask for a password, never whose
/// account it is. An account without a password signs in by code, as a new one does.
UseCases::AppChecksEmailStateResult EmailState(bool hasPassword, const std::string& address) {
    UseCases::AppChecksEmailStateResult result;
    result.AccountExists = hasPassword;
    if (hasPassword)
        result.EmailAddress = address;
    return result;
}

/// A minor's permissions as a parent has yet to grant them: none.
constexpr const char* kCustomUsername = "Lumora.CustomUsername";

ChildPermissions Ungranted(ChildPermissions sent) {
    for (auto& [name, value] : sent.Permissions)
        value = false;
    sent.ChildId = -1;
    sent.ParentHasAnswered.reset(); // Only the parent's page answers.
    return sent;
}

} // namespace

std::unique_ptr<WorkPool> HubService::NewHashingPool() {
    // A thread for each hashing process, which does the work while the thread waits for it.
    return std::make_unique<WorkPool>(
        std::max(kHashingThreads, PasswordHashers::Count()), kHashingQueue, WorkPool::Post{},
        WorkPool::Sharing{.Turns = 3, .Most = {kMostHashesWidest, kMostHashesWider, kMostHashesEach}});
}

WorkPool::Keys HubService::HashingKeys(const std::string& network, const std::string& whose) {
    auto holding = NetworksHolding(network);
    // Widest first, for the turns; a network that is no address stands alone at each depth.
    holding.resize(3, holding.front());
    WorkPool::Keys keys(holding.rbegin(), holding.rend());
    keys[0] = "widest " + keys[0];
    keys[1] = "wider " + keys[1];
    keys.push_back(whose);
    return keys;
}

HubService::HubService(Router& router, Database& database, HubTokens& tokens, std::string publicUrl,
                       WorkPool* hashing)
    : m_Router(router),
      m_Tokens(tokens),
      m_Accounts(database),
      m_EmailCodes(database, [this](std::string_view text) { return m_Outbox.Signed(text); }),
      m_RemoteCodes(database),
      m_Outbox(database),
      m_Saves(database),
      m_Friends(database, m_Accounts),
      m_Groups(database, m_Accounts, m_Friends),
      m_Reports(database),
      m_Passwords(database),
      m_Links(database),
      m_Deletion(database, m_Accounts, m_Tokens),
      m_Children(database),
      m_PublicUrl(std::move(publicUrl)),
      m_OwnHashing(hashing ? nullptr : NewHashingPool()),
      m_Hashing(hashing ? *hashing : *m_OwnHashing),
      m_Defer(database.Deferral()),
      m_WrongPasswordsByAccount(database, "wrong passwords by account", 5, TimeSpan::FromSeconds(1),
                                TimeSpan::FromMinutes(15)),
      m_WrongPasswordsByNetwork(database, "wrong passwords by network", 20, TimeSpan::FromSeconds(1),
                                TimeSpan::FromMinutes(15)),
      m_SignInsByAccount(database, "password sign-ins by account", 10, TimeSpan::FromMinutes(1)),
      m_WrongEmailCodes(database, "wrong mailed codes", 10, TimeSpan::FromSeconds(30)),
      m_WrongRemoteCodes(database, "wrong remote codes", 10, TimeSpan::FromSeconds(30)),
      m_RemoteCodeChecks(database, "checks of one remote code", 10, TimeSpan::FromSeconds(30)),
      m_Pays(database, m_Outbox) {
    database.AddSweep([this] {
        m_EmailCodes.Sweep();
        m_RemoteCodes.Sweep();
        m_Outbox.Sweep();
        m_Links.Sweep();
        m_Passwords.Sweep();
    });
    AddLoginFunctions();
    AddRemoteCodeFunctions();
    AddAccountFunctions();
    AddSocialFunctions();
    AddFriendRequestFunctions();
    AddFriendFunctions();
    AddGroupFunctions();
    AddSaveFunctions();
    AddPasswordFunctions();
    AddAccountPages();
    AddDeletionFunctions();
    AddConsentFunctions();
    AddConsentPage();
    AddHubAssetRoutes(router);
    router.AddFallback(kRoot, [](const Request&) {
        return HubReplies::Failed(HubErrorType::NotSupportedOnThisPlatform, "Not offered by this server");
    });
}

Response HubService::Guarded(const std::string& path, const std::function<Response()>& function) {
    // The account pages are a browser's: what goes wrong there is a page too.
    const bool isPage = path.starts_with("/account/");
    try {
        return function();
    } catch (const HubFailure& failure) {
        if (isPage)
            return AccountPages::Refused(
                Status::ServiceUnavailable, "The server is busy",
                "Nothing was changed. Go back, and send the form again in a moment.");
        return HubReplies::Failed(failure.Code, failure.what());
    } catch (const Json::Exception&) {
        return HubReplies::Failed(HubErrorType::InvalidArguments, "Invalid Arguments");
    } catch (const Refusal& refusal) {
        return refusal.Answer;
    } catch (const DatabaseException& error) {
        QuietLog::Error(fmt::format("{0} failed: {1}", path, error.what()));
        if (isPage)
            return AccountPages::Refused(Status::ServiceUnavailable, "Nothing could be saved",
                                         "The server cannot store anything just now. Try again later.");
        return HubReplies::Unstored();
    } catch (const std::exception& error) {
        // Only the path is logged: bodies hold tokens, codes and addresses.
        QuietLog::Error(fmt::format("{0} failed: {1}", path, error.what()));
        if (isPage)
            return AccountPages::Refused(Status::InternalServerError, "Something went wrong",
                                         "Nothing was changed. Try again later.");
        return HubReplies::Failed(HubErrorType::ServerError, "The server could not do this");
    }
}

void HubService::AnswerGuarded(const Request& request, const Router::Reply& reply,
                               const std::function<void(const Router::Reply&)>& function) {
    // The reply may come from `function` at once, or later; an error is the reply only if none came.
    const auto isAnswered = std::make_shared<bool>(false);
    const Router::Reply once = [isAnswered, reply](Response response) {
        *isAnswered = true;
        reply(std::move(response));
    };
    const Response failure = Guarded(request.Path, [&] {
        function(once);
        return Response{};
    });
    if (!*isAnswered && !failure.Body.empty())
        reply(failure);
}

void HubService::RefuseBusy() {
    Refuse(HubErrorType::ServerError, "The server is busy: try again in a moment");
}

void HubService::Add(const std::string& name, Function function) {
    AddLater(name, [function = std::move(function)](const Call& call, const Later& later) {
        later.Reply(function(call));
    });
}

void HubService::AddLater(const std::string& name, LaterFunction function) {
    m_Router.AddLater("POST", kRoot + name,
                      [function = std::move(function)](const Request& request, const Router::Reply& reply) {
                          // A body that is no JSON object is the one kind of request that the router refuses
                          // with a 400.
                          const Json::Value body = Json::Parse(request.Body);
                          if (!body.is_object())
                              throw Refusal(Status::BadRequest, "The body must be a JSON object");
                          AnswerGuarded(request, reply, [&](const Router::Reply& once) {
                              function({request, body.get_object()}, Later{request.Path, once});
                          });
                      });
}

void HubService::AddPageForm(const std::string& path, Router::LaterHandler handler) {
    m_Router.AddLater(
        "POST", path, [handler = std::move(handler)](const Request& request, const Router::Reply& reply) {
            AnswerGuarded(request, reply, [&](const Router::Reply& once) { handler(request, once); });
        });
}

void HubService::AddProtected(const std::string& name, ProtectedFunction function) {
    Add(name, [this, function = std::move(function)](const Call& call) {
        PlayerProfile caller = CallerOf(call);
        return function(call, caller);
    });
}

PlayerProfile HubService::CallerOf(const Call& call) {
    const std::string token = TextMember(call.Body, "Token");
    if (token.empty())
        Refuse(HubErrorType::MissingToken, "Missing token");
    const auto accountId = m_Tokens.AccountOf(token);
    if (accountId)
        m_Accounts.Lock(*accountId);
    auto profile = accountId ? m_Accounts.Find(*accountId) : std::nullopt;
    if (!profile)
        Refuse(HubErrorType::InvalidToken, "Invalid token");
    return *profile;
}

Response HubService::SignIn(const PlayerProfile& profile) {
    return SignIn(profile, m_Tokens.Issue(profile.VellowayId));
}

// The one writer of every login reply, so that its members keep the names that the client reads.
Response HubService::SignIn(const PlayerProfile& profile, std::string token) {
    UseCases::PlayerContinuesWithProviderResult result;
    result.Token = std::move(token);
    result.VellowayId = profile.VellowayId;
    result.PlayerProfile = profile;
    return HubReplies::Ok(result);
}

void HubService::RefuseUnfit(const std::string& address) {
    const auto parsed = Addresses::Parse(address);
    if (parsed && !parsed->Unfit.empty() && !m_Accounts.IdOfAddress(address))
        Refuse(HubErrorType::InvalidArguments, std::string(parsed->Unfit));
}

void HubService::AddLoginFunctions() {
    Add("AppChecksEmailState", [this](const Call& call) {
        const std::string address = Addresses::Canonical(TextMember(call.Body, "Email"));
        if (address.empty())
            InvalidArguments();
        if (!m_Pays.TakeAddressCheck(call.Http.Network))
            Refuse(HubErrorType::ServerError, "Too many addresses were checked: try again in a minute");
        const auto profile = m_Accounts.FindByAddress(address);
        return HubReplies::Ok(EmailState(profile && m_Passwords.Has(profile->VellowayId), address));
    });

    Add("PlayerRequestsEmailRemoteLoginCode", [this](const Call& call) {
        const auto args = Wrapped<UseCases::PlayerRequestsEmailRemoteLoginCodeArgs>(
            call.Body, "PlayerRequestsEmailRemoteLoginCodeArgs");
        const std::string address = Addresses::Canonical(args.EmailAddress);
        if (address.empty() || args.RemoteLoginCodeLength != EmailCodes::kLength)
            InvalidArguments();
        RefuseUnfit(address);
        const std::string place =
            m_EmailCodes.PlaceOf(address, call.Http.Network, call.Http.Header("lumorainstallationid"));
        // A known place's code is counted by that place, and in a share of its own. Every other code is
        // counted alike whether an account holds the address or not, so that no answer tells which.
        const MailKind kind = EmailCodes::IsOwn(place) ? MailKind::KnownDevice : MailKind::NewDevice;
        const MailRoom room = TakeMail(place, kind, address);
        const auto code = room ? m_EmailCodes.Issue(address, place) : std::nullopt;
        if (code)
            m_Outbox.Add(address, std::string(kSignInSubject), SignInText(*code),
                         Clock::UtcNow() + EmailCodes::kValidFor);
        else if (room)
            GiveBackMail(room); // Over the address's hour: no mail, the request counted on its sender alone.
        return HubReplies::Ok(code ? UseCases::PlayerRequestsEmailRemoteLoginCodeResult::Success()
                                   : UseCases::PlayerRequestsEmailRemoteLoginCodeResult::Failure());
    });

    Add("PlayerEntersEmailRemoteLoginCode", [this](const Call& call) {
        const auto args = Wrapped<UseCases::PlayerEntersEmailRemoteLoginCodeArgs>(
            call.Body, "PlayerEntersEmailRemoteLoginCodeArgs");
        const std::string address = Addresses::Canonical(args.Email);
        if (address.empty())
            InvalidArguments();
        RefuseUnfit(address);
        // A device that has signed in to the address before is counted apart from its network, so that a
        // stranger's guesses from there do not lock the owner out.
        const std::string installation = call.Http.Header("lumorainstallationid");
        const std::string place = m_EmailCodes.PlaceOf(address, call.Http.Network, installation);
        if (!m_WrongEmailCodes.Allows(place) || !m_EmailCodes.Redeem(address, place, args.RemoteLoginCode)) {
            m_WrongEmailCodes.Fail(place);
            Refuse(HubErrorType::ProfileNotFound, "The code is wrong or no longer valid");
        }
        m_EmailCodes.RememberPlaces(address, installation, call.Http.Network);
        auto profile = m_Accounts.FindByAddress(address);
        return SignIn(profile ? ClaimedByCode(*profile)
                              : m_Accounts.Create(address, args.DisplayName, args.PushNotificationOptIn));
    });

    AddProtected("LoginWithToken", [this](const Call& call, PlayerProfile& caller) {
        return SignIn(caller, TextMember(call.Body, "Token"));
    });

    // Signing out on a device ends its token here too, so that a copy of it signs nobody in.
    AddProtected("PlayerLogsOut", [this](const Call& call, PlayerProfile&) {
        m_Tokens.End(TextMember(call.Body, "Token"));
        return Ok();
    });
}

void HubService::AddRemoteCodeFunctions() {
    Add("AppRequestsRemoteLoginCode", [this](const Call& call) {
        const auto args =
            Wrapped<UseCases::AppRequestsRemoteLoginCodeArgs>(call.Body, "AppRequestsRemoteLoginCodeArgs");
        const std::string installation = call.Http.Header("lumorainstallationid");
        if (args.RemoteLoginCodeLength != RemoteLoginCodes::kLength || installation.empty())
            InvalidArguments();
        if (!m_Pays.TakeRemoteCode(call.Http.Network))
            Refuse(HubErrorType::ServerError, "Too many codes were asked for: try again in a minute");
        UseCases::AppRequestsRemoteLoginCodeResult result;
        result.Code = m_RemoteCodes.Issue(installation);
        return HubReplies::Ok(result);
    });

    Add("AppChecksRemoteLoginCodeStatus", [this](const Call& call) {
        const auto args = Wrapped<UseCases::AppChecksRemoteLoginCodeStatusArgs>(
            call.Body, "AppChecksRemoteLoginCodeStatusArgs");
        // A code that is not there counts as a wrong one entered, on the network's own share first, so that
        // checking is no way around the limit on entering; only what that share lets through counts on
        // everybody's. A code that is there is found whatever other networks have checked, as often as it
        // may be entered.
        UseCases::AppChecksRemoteLoginCodeStatusResult result;
        const std::string& network = call.Http.Network;
        if (!m_Pays.MayCheckRemoteCode(network))
            return HubReplies::Ok(result);
        if (m_RemoteCodes.Exists(args.RemoteLoginCode))
            result.RemoteLoginCodeExists =
                m_RemoteCodeChecks.TryFail(RemoteLoginCodes::KeyOf(args.RemoteLoginCode));
        else
            m_Pays.CountAbsentRemoteCode(network);
        return HubReplies::Ok(result);
    });

    AddProtected("PlayerEntersRemoteLoginCode", [this](const Call& call, PlayerProfile& caller) {
        const auto args =
            Wrapped<UseCases::PlayerEntersRemoteLoginCodeArgs>(call.Body, "PlayerEntersRemoteLoginCodeArgs");
        const std::string& account = caller.VellowayId;
        const bool isAttached =
            m_WrongRemoteCodes.Allows(account) && m_RemoteCodes.Attach(args.RemoteLoginCode, account);
        if (!isAttached)
            m_WrongRemoteCodes.Fail(account);
        return HubReplies::Ok(isAttached ? UseCases::PlayerEntersRemoteLoginCodeResult::Success()
                                         : UseCases::PlayerEntersRemoteLoginCodeResult::Failure());
    });

    Add("AppPollsRemoteLoginCode", [this](const Call& call) {
        const auto args =
            Wrapped<UseCases::AppPollsRemoteLoginCodeArgs>(call.Body, "AppPollsRemoteLoginCodeArgs");
        const auto account =
            m_RemoteCodes.Claim(args.RemoteLoginCode, call.Http.Header("lumorainstallationid"));
        const auto profile = account ? m_Accounts.Find(*account) : std::nullopt;
        if (!profile)
            Refuse(HubErrorType::ProfileNotFound, "Nobody has entered this code yet");
        UseCases::AppPollsRemoteLoginCodeResult result;
        result.HubPlayerProfile = *profile;
        result.Token = m_Tokens.Issue(profile->VellowayId);
        return HubReplies::Ok(result);
    });
}

void HubService::AddAccountFunctions() {
    AddProtected("UpdateProfile", [this](const Call& call, PlayerProfile& caller) {
        const Json::Object& body = call.Body;
        PublicProfileSummaryData shown =
            caller.PublicProfile.value_or(PublicProfileSummaryData{caller.VellowayId, "", "", {}});
        if (body.contains("DisplayName")) {
            shown.DisplayName = TextMember(body, "DisplayName");
            if (!HubAccounts::IsValidName(shown.DisplayName))
                InvalidArguments();
            // Until a parent allows a name of the child's own, it keeps the one made for it; another is
            // refused, rather than taken and quietly undone.
            if (caller.ChildPermissions && !caller.ChildPermissions->HasPermission(kCustomUsername) &&
                shown.DisplayName != caller.ChildPermissions->ChildDefaultDisplayName)
                Refuse(HubErrorType::InvalidArguments, "A parent's permission is needed to choose a name");
        }
        if (body.contains("Avatar")) {
            shown.Avatar = TextMember(body, "Avatar");
            if (!IsOfferedAvatar(shown.Avatar))
                InvalidArguments();
        }
        if (const auto* optIn = body.if_contains("PushNotificationsOptIn"))
            caller.PushNotificationsOptIn = Json::FromValue<bool>(*optIn) && !caller.ChildPermissions;
        if (body.contains("PushNotificationToken"))
            caller.PushNotificationToken = TextMember(body, "PushNotificationToken");
        if (const auto* initial = body.if_contains("InitialUpdate"); initial && initial->is_bool())
            caller.HasUserSeenCreateProfileScreen |= initial->get_bool();
        caller.PublicProfile = std::move(shown);
        m_Accounts.Save(caller);
        return Ok();
    });

    // The client sends the minor's permissions, but only a parent may grant them: the server keeps the
    // names with every one refused. Once the gate is passed nothing here changes them again, or a minor
    // could shed parental control with one request.
    AddProtected("ChildCompletesAgeGate", [this](const Call& call, PlayerProfile& caller) {
        const auto args =
            Wrapped<UseCases::ChildCompletesAgeGateArgs>(call.Body, "ChildCompletesAgeGateArgs");
        if (!caller.HasSeenAgeGate) {
            caller.HasSeenAgeGate = true;
            if (args.ChildPermissions) {
                caller.ChildPermissions = Ungranted(*args.ChildPermissions);
                HubAccounts::SettleChild(caller, caller.ChildPermissions->ChildDefaultDisplayName);
                m_Friends.ForgetRequestsTo(caller.VellowayId);
            }
            m_Accounts.Save(caller);
        }
        UseCases::ChildCompletesAgeGateResult result;
        result.ChildPermissions = caller.ChildPermissions;
        return HubReplies::Ok(result);
    });

    // A block either way hides the profile, as if there were no account.
    AddProtected("PlayerRequestsPublicProfiles", [this](const Call& call, PlayerProfile& caller) {
        const auto args = Wrapped<UseCases::PlayerRequestsPublicProfilesArgs>(
            call.Body, "PlayerRequestsPublicProfilesArgs");
        UseCases::PlayerRequestsPublicProfilesResult result;
        std::set<std::string> seen;
        for (const std::string& id : args.VellowayIds)
            if (seen.insert(id).second)
                if (const auto profile = m_Accounts.Find(id);
                    profile && profile->PublicProfile && !HubFriends::IsBlockedEitherWay(caller, *profile))
                    result.PublicProfiles.push_back(*profile->PublicProfile);
        return HubReplies::Ok(result);
    });
}

void HubService::AddSocialFunctions() {
    // There is no push service to hand notifications to; the client does not depend on them arriving.
    AddProtected("SendPushNotification", [](const Call&, PlayerProfile&) { return Ok(); });
}

FriendData HubService::SendRequest(const PlayerProfile& caller, const std::optional<PlayerProfile>& receiver,
                                   const std::string& message, HubErrorType missing) {
    // A block looks the same as no account at all, so that nobody learns who has blocked them; so does a
    // minor whose parent has not allowed friends, so that nobody learns that a child is there.
    if (!receiver || HubFriends::IsBlockedEitherWay(caller, *receiver) ||
        !HubFriends::MayHaveFriends(*receiver))
        Refuse(missing, "There is nobody to send this request to");
    return m_Friends.Send(caller, *receiver, message);
}

void HubService::AddFriendRequestFunctions() {
    AddProtected("PlayerSearchesByFriendCode", [this](const Call& call, PlayerProfile& caller) {
        const auto args =
            Wrapped<UseCases::PlayerSearchesByFriendCodeArgs>(call.Body, "PlayerSearchesByFriendCodeArgs");
        UseCases::PlayerSearchesByFriendCodeResult result;
        if (auto found = m_Friends.Search(caller, args.FriendCode))
            result.FriendSummaries.FriendList.push_back(std::move(*found));
        return HubReplies::Ok(result);
    });

    AddProtected("EnterFriendCode", [this](const Call& call, PlayerProfile& caller) {
        const FriendData sent =
            SendRequest(caller, m_Accounts.FindByFriendCode(TextMember(call.Body, "FriendCode")),
                        TextMember(call.Body, "Message"), HubErrorType::UnrecognisedFriendCode);
        FriendRequestAnswer result{.RequestId = sent.DocumentId,
                                   .FriendRequestState = sent.FriendRequestState,
                                   .NewFriendId = sent.FriendId};
        if (sent.RecordType == Values::RecordType::Friend)
            result.Friend = sent;
        return HubReplies::Ok(result);
    });

    AddProtected("PlayerSendsFriendRequestByVellowayId", [this](const Call& call, PlayerProfile& caller) {
        const FriendData sent =
            SendRequest(caller, m_Accounts.Find(TextMember(call.Body, "FriendVellowayId")),
                        TextMember(call.Body, "Message"), HubErrorType::UserNotFound);
        UseCases::PlayerSendsFriendRequestResult result;
        result.FriendRequestState = sent.FriendRequestState;
        result.ReceiverVellowayId = sent.FriendId;
        return HubReplies::Ok(result);
    });

    AddProtected("PlayerRequestsFriendRequests", [this](const Call&, PlayerProfile& caller) {
        UseCases::PlayerRequestsFriendRequestsResult result;
        result.FriendRequests = m_Friends.RequestsOf(caller.VellowayId);
        return HubReplies::Ok(result);
    });

    AddProtected("HandleFriendRequest", [this](const Call& call, PlayerProfile& caller) {
        const Json::Value* isAccepted = call.Body.if_contains("FriendRequestAccepted");
        if (!isAccepted || !isAccepted->is_bool())
            InvalidArguments();
        return HubReplies::Ok(
            m_Friends.Answer(caller, TextMember(call.Body, "RequestId"), isAccepted->get_bool()));
    });

    AddProtected("MarkFriendDataAsSeen", [this](const Call& call, PlayerProfile& caller) {
        const Json::Value* ids = call.Body.if_contains("RequestIds");
        if (!ids)
            InvalidArguments();
        m_Friends.MarkSeen(caller.VellowayId, Json::FromValue<std::vector<std::string>>(*ids));
        return Ok();
    });
}

void HubService::AddFriendFunctions() {
    AddProtected("GetFriends", [this](const Call&, PlayerProfile& caller) {
        Json::Object reply{{"Status", "OK"}};
        reply["FriendList"] = Json::ToValue(m_Friends.FriendsOf(caller.VellowayId), HubReplies::kWire);
        return Response{.Body = Json::Serialize(reply)};
    });

    AddProtected("DeleteFriend", [this](const Call& call, PlayerProfile& caller) {
        m_Friends.Unfriend(caller.VellowayId, TextMember(call.Body, "FriendId"));
        return Ok();
    });

    // A block ends what the two share: friendship, requests and groups, whose hold on the blocker ends.
    // Every id must name somebody else, as each was sent: an "OK" would tell the player that somebody is
    // blocked whom nothing keeps out.
    const auto blocked = [this](PlayerProfile& caller, const std::vector<std::string>& ids) {
        if (Contains(ids, caller.VellowayId))
            Refuse(HubErrorType::InvalidArguments, "Nobody blocks themselves");
        if (m_Accounts.Existing(ids).size() < std::set(ids.begin(), ids.end()).size())
            Refuse(HubErrorType::UserNotFound, "There is nobody to block by that id");
        UseCases::PlayerBlocksAndDeletesFriendsResult result;
        result.PlayerProfile = m_Friends.Block(caller, ids);
        m_Groups.LeaveSharedWith(caller, ids);
        return HubReplies::Ok(result);
    };
    AddProtected("BlockFriend", [blocked](const Call& call, PlayerProfile& caller) {
        const auto args = Wrapped<UseCases::PlayerBlocksAndDeletesFriendArgs>(
            call.Body, "PlayerBlocksAndDeletesFriendArgs");
        return blocked(caller, {args.FriendId});
    });
    AddProtected("PlayerBlocksAndDeletesFriends", [blocked](const Call& call, PlayerProfile& caller) {
        const auto args = Wrapped<UseCases::PlayerBlocksAndDeletesFriendsArgs>(
            call.Body, "PlayerBlocksAndDeletesFriendsArgs");
        // A list under another name would read as none: an "OK" would tell the player that somebody is
        // blocked.
        const Json::Value* list =
            call.Body.at("PlayerBlocksAndDeletesFriendsArgs").as_object().if_contains("UserIdsToBlock");
        if (!list || !list->is_array())
            InvalidArguments();
        return blocked(caller, args.UserIdsToBlock);
    });

    // The reporter is whoever owns the token, whatever the body says, and the reasons travel by name.
    AddProtected("ReportFriend", [this](const Call& call, PlayerProfile& caller) {
        const auto args = Wrapped<UseCases::PlayerReportsFriendArgs>(call.Body, "PlayerReportsFriendArgs");
        const Json::Value* reasons =
            call.Body.at("PlayerReportsFriendArgs").as_object().if_contains("ReportedReasons");
        const auto* list = reasons ? reasons->if_array() : nullptr;
        const auto isName = [](const Json::Value& reason) { return reason.is_string(); };
        if ((list && !std::ranges::all_of(*list, isName)) || args.OffenderVellowayId == caller.VellowayId)
            InvalidArguments();
        if (!m_Accounts.Find(args.OffenderVellowayId))
            Refuse(HubErrorType::UserNotFound, "There is nobody to report");
        m_Reports.Add(UserReport::Make(caller.VellowayId, args.OffenderVellowayId, args.ReportedReasons));
        return Ok();
    });
}

void HubService::AddGroupFunctions() {
    const auto ids = [](const Call& call) {
        const Json::Value* list = call.Body.if_contains("MemberList");
        if (!list)
            InvalidArguments();
        return Json::FromValue<std::vector<std::string>>(*list);
    };

    AddProtected("GetGroups", [this](const Call&, PlayerProfile& caller) {
        Json::Object reply{{"Status", "OK"}};
        reply["Groups"] = Json::ToValue(m_Groups.GroupsOf(caller.VellowayId), HubReplies::kWire);
        return Response{.Body = Json::Serialize(reply)};
    });

    AddProtected("CreateNewGroup", [this, ids](const Call& call, PlayerProfile& caller) {
        const Json::Value* name = call.Body.if_contains("GroupName");
        const Json::Value* description = call.Body.if_contains("GroupDescription");
        if (!name || !name->is_string() || (description && !description->is_string()))
            InvalidArguments();
        NewGroupAnswer result;
        result.NewGroupId = m_Groups.Create(caller, std::string(name->get_string()),
                                            TextMember(call.Body, "GroupDescription"), ids(call));
        return HubReplies::Ok(result);
    });

    AddProtected("GetGroupMembers", [this](const Call& call, PlayerProfile& caller) {
        Json::Object reply{{"Status", "OK"}};
        reply["MemberList"] =
            Json::ToValue(m_Groups.MembersOf(caller, TextMember(call.Body, "GroupId")), HubReplies::kWire);
        return Response{.Body = Json::Serialize(reply)};
    });

    AddProtected("AddGroupMember", [this, ids](const Call& call, PlayerProfile& caller) {
        m_Groups.Add(caller, TextMember(call.Body, "GroupId"), ids(call));
        return Ok();
    });

    // Any member may remove anyone, themselves included: that is how a member leaves.
    AddProtected("DeleteGroupMember", [this](const Call& call, PlayerProfile& caller) {
        m_Groups.Remove(caller, TextMember(call.Body, "GroupId"), TextMember(call.Body, "MemberId"));
        return Ok();
    });
}

void HubService::AddSaveFunctions() {
    AddProtected("PlayerRequestsCloudSaves", [this](const Call& call, PlayerProfile& caller) {
        const auto args =
            Wrapped<UseCases::PlayerRequestsCloudSavesArgs>(call.Body, "PlayerRequestsCloudSavesArgs");
        UseCases::PlayerRequestsCloudSavesResult result;
        for (const VellowayHubGame game : args.Games)
            if (!result.CloudSaves.contains(game))
                if (auto save = m_Saves.Find(caller.VellowayId, game))
                    result.CloudSaves.Add(game, std::move(*save));
        return HubReplies::Ok(result);
    });

    AddProtected("PlayerSavesCloudSave", [this](const Call& call, PlayerProfile& caller) {
        const auto game = TryParseEnum<VellowayHubGame>(call.Http.Header("vellowayhubgame"));
        const Json::Value* wrapper = call.Body.if_contains("PlayerSavesCloudSaveArgs");
        const Json::Value* data =
            wrapper && wrapper->is_object() ? wrapper->get_object().if_contains("Data") : nullptr;
        if (!game || *game == VellowayHubGame::Unknown || !data || !data->is_object() ||
            Json::Serialize(*data).size() > kMaxSaveSize)
            InvalidArguments();
        UseCases::PlayerSavesCloudSaveResult result;
        result.CloudSave = m_Saves.Save(caller.VellowayId, *game, data->get_object());
        return HubReplies::Ok(result);
    });
}

} // namespace Corvanta::Server
