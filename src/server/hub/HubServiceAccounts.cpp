// The hub's passwords, the mails of its links, and deleting an account.
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "hub/core/values/UseCases.h"
#include "server/hub/AccountPages.h"
#include "server/hub/Addresses.h"
#include "server/hub/HubAssets.h"
#include "server/hub/HubReplies.h"
#include "server/hub/HubService.h"

namespace Corvanta::Server {
namespace {

namespace UseCases = Lumora::Cloud::Shared::Application::UseCases;
using AccountPages::kPermissions;
using AccountPages::Permission;
using AccountPages::RunOut;
using Lumora::Cloud::Shared::HubResult;

constexpr const char* kReset = AccountLinks::kReset;
constexpr const char* kVerify = AccountLinks::kVerify;
constexpr const char* kConsent = AccountLinks::kConsent;
/// The kind of the links drawn for an unknown address, which no page opens.
constexpr const char* kForNobody = "nobody";
/// The mails of a password held for an address, for an address without an account and for one with an
/// account that signs in by code: confirmation links, worded for each.
constexpr const char* kSignUp = "sign-up";
constexpr const char* kPasswordAsked = "password asked";
/// What the game sends as its trace while it waits for its player to open the link.
constexpr const char* kWaitingForTheLink = "CheckEmail";
constexpr const char* kOpenTheLink =
    "Open the link that was mailed to this address, and type the password there";
constexpr TimeSpan kResetValidFor = TimeSpan::FromHours(1), kVerifyValidFor = TimeSpan::FromDays(7);

[[noreturn]] void Refuse(HubErrorType code, std::string message) {
    throw HubFailure(code, std::move(message));
}

/// A caller who has guessed too often is told how long to wait, and no password is checked meanwhile.
void RefuseWhileWaiting(TimeSpan wait) {
    if (wait > TimeSpan{})
        Refuse(HubErrorType::ServerError, "Too many wrong passwords: " + HubReplies::TryAgainIn(wait));
}

/// A network, or everybody, that has made its accounts for now is told when it may make another.
[[noreturn]] void RefuseSignUps(TimeSpan wait) {
    Refuse(HubErrorType::ServerError, "Too many accounts were made: " +
                                          HubReplies::TryAgainIn(std::max(wait, TimeSpan::FromSeconds(1))));
}

std::string Member(const Json::Object& body, std::string_view name) {
    const Json::Value* member = body.if_contains(name);
    const auto* text = member ? member->if_string() : nullptr;
    return text ? std::string(*text) : "";
}

std::string SubjectOf(const std::string& purpose) {
    if (purpose == kConsent)
        return std::string(AccountDeletion::kConsentSubject);
    return purpose == kReset ? "Set a new Corvanta password" : "Confirm your Corvanta address";
}

std::string LinkText(const std::string& purpose, const std::string& link) {
    if (purpose == kConsent)
        return fmt::format("Your child has asked to use a Corvanta account, which needs your permission. To "
                           "see what they may do and to choose what you allow, open this link:\n\n{0}\n\n"
                           "Until you do, everything stays refused. If you do not know of this, ignore this "
                           "mail.\n",
                           link);
    if (purpose == kReset)
        return fmt::format("Somebody asked to set a new password for your Corvanta account. To choose one, "
                           "open this link within an hour:\n\n{0}\n\nIf it was not you, ignore this mail: "
                           "your password stays as it is.\n",
                           link);
    if (purpose == kSignUp)
        return fmt::format(
            "Somebody asked to make a Corvanta account with this address and a password. If it "
            "was you, open this link and type the password that you chose:\n\n{0}\n\nIf it "
            "was not you, ignore this mail: no account is made.\n",
            link);
    if (purpose == kPasswordAsked)
        return fmt::format(
            "Somebody asked to sign in to your Corvanta account with a password, which it does "
            "not have yet. If it was you, open this link and type the password that you chose "
            "to keep it:\n\n{0}\n\nIf it was not you, ignore this mail: your account stays "
            "as it is, and you still sign in with a code.\n",
            link);
    return fmt::format("To confirm that this address is yours, open this link:\n\n{0}\n\nIf you did not "
                       "make a Corvanta account, ignore this mail.\n",
                       link);
}

/// A child's permissions with every name present and refused.
ChildPermissions Refused(ChildPermissions child) {
    for (const Permission& permission : kPermissions)
        child.Permissions[permission.Name] = false;
    return child;
}

bool IsAnyGranted(const ChildPermissions& child) {
    return std::ranges::any_of(
        kPermissions, [&](const Permission& p) { return !p.IsFilter() && child.HasPermission(p.Name); });
}

} // namespace

std::string HubService::AddressOf(const PlayerProfile& profile) {
    return m_Accounts.AddressOf(profile.VellowayId);
}

bool HubService::MailLink(const Request& request, const PlayerProfile& profile, const std::string& address,
                          const std::string& purpose) {
    return MailLink(request, std::optional(profile.VellowayId), address, purpose);
}

// For an unknown address, the link is drawn and counted for no account, under a kind that no page opens,
// and its mail is sealed and dropped: the asker meets the same limits, and waits as long, as for a known one.
bool HubService::MailLink(const Request& request, const std::optional<std::string>& accountId,
                          const std::string& address, const std::string& wording) {
    // A held password's link is a confirmation's, in words of its own.
    const std::string purpose = wording == kSignUp || wording == kPasswordAsked ? kVerify : wording;
    const TimeSpan validFor = purpose == kReset ? kResetValidFor : kVerifyValidFor;
    const MailKind kind = purpose == kVerify  ? MailKind::Confirmation
                          : purpose == kReset ? MailKind::Reset
                                              : MailKind::Awaited;
    // Nothing is mailed for an unknown address, so its request counts on the network alone. A place of the
    // address's own (a device or a network that has signed in to it) is counted apart from strangers.
    const bool isMailed = accountId.has_value();
    // A parent's page is asked for by the child's account, whose asks are the parent's address's own.
    const std::string place =
        purpose == kConsent && accountId
            ? EmailCodes::OwnPlace("child", *accountId)
            : m_EmailCodes.PlaceOf(address, request.Network, request.Header("lumorainstallationid"));
    const MailRoom room = TakeMail(place, kind, address, isMailed);
    if (!room)
        return false;
    const auto code = m_Links.Issue(accountId ? purpose : kForNobody, accountId.value_or(Guid::New()),
                                    address, place, validFor);
    if (!code) {
        GiveBackMail(room);
        return false;
    }
    const std::string link = fmt::format("{0}/account/{1}?c={2}", m_PublicUrl, purpose, *code);
    if (accountId)
        m_Outbox.Add(address, SubjectOf(purpose), LinkText(wording, link), Clock::UtcNow() + validFor,
                     kind == MailKind::Confirmation);
    else
        m_Outbox.Drop(address, SubjectOf(purpose), LinkText(wording, link), Clock::UtcNow() + validFor);
    return true;
}

std::string HubService::PasswordKey(const std::string& accountId, const std::string& place) {
    return EmailCodes::IsOwn(place) ? accountId + " " + place : accountId;
}

TimeSpan HubService::PasswordWait(const std::string& accountKey, const std::string& network) {
    // The account first, then the network, in every request that counts a try.
    m_WrongPasswordsByAccount.Lock(accountKey);
    m_WrongPasswordsByNetwork.Lock(network);
    const TimeSpan accounts = m_WrongPasswordsByAccount.WaitFor(accountKey);
    const TimeSpan networks = m_WrongPasswordsByNetwork.WaitFor(network);
    // That the account waits is another's to tell: the try counts on the caller's network first, as a
    // password checked would, so that nobody learns it of accounts that are not theirs for nothing.
    if (accounts > TimeSpan{} && networks <= TimeSpan{})
        m_WrongPasswordsByNetwork.Fail(network);
    return std::max(accounts, networks);
}

// Each try is counted as wrong before its hash is worked out, and a right one takes its count back: tries
// sent together meet the limits as tries sent one after another do.
void HubService::CheckPassword(const Later& later, const std::string& accountKey, const std::string& network,
                               const std::string& hash, const std::string& password,
                               std::function<Response(bool isRight)> then) {
    m_WrongPasswordsByAccount.Fail(accountKey);
    m_WrongPasswordsByNetwork.Fail(network);
    OnHashingPool<bool>(
        later, network, "account " + accountKey,
        [hash, password] { return !hash.empty() && Passwords::Matches(hash, password); },
        [this, accountKey, network, then = std::move(then)](bool isRight) {
            if (isRight) {
                m_WrongPasswordsByAccount.Forget(accountKey);
                m_WrongPasswordsByNetwork.Undo(network);
            }
            return then(isRight);
        },
        [this, accountKey, network] {
            // Refused as busy: it was never checked.
            m_WrongPasswordsByAccount.Undo(accountKey);
            m_WrongPasswordsByNetwork.Undo(network);
        });
}

void HubService::EndSignIns(const std::string& accountId) {
    m_Tokens.EndAllBut(accountId);
    m_RemoteCodes.VoidGivenTo(accountId);
}

PlayerProfile HubService::ClaimedByCode(PlayerProfile profile) {
    if (profile.IsEmailVerified)
        return profile;
    m_Passwords.Remove(profile.VellowayId);
    EndSignIns(profile.VellowayId);
    profile.IsEmailVerified = true;
    m_Accounts.Save(profile);
    return profile;
}

// The same for an address with an account and one without: the same hash, the same mail's subject and the
// same answer. Only the owner, who reads the mail, learns which it was.
void HubService::HoldSignUp(const Later& later, const std::string& address, const std::string& password,
                            const std::string& displayName, bool pushOptIn, const Request& request) {
    const std::string network = request.Network;
    OnHashingPool<std::string>(
        later, network, "address " + address, [password] { return Passwords::Hash(password); },
        [this, address, displayName, pushOptIn, request](const std::string& hash) {
            const std::string id = Bytes::ToHex(Bytes::Random(16));
            const bool isForAccount = m_Accounts.FindByAddress(address).has_value();
            if (!MailLink(request, std::optional(id), address, isForAccount ? kPasswordAsked : kSignUp))
                return HubReplies::Failed(HubErrorType::ErrorSendingEmail,
                                          "Too many mails were asked for: try again in an hour");
            // The newest mail's link is the one that counts, as a newer reset's is: the older ones, and the
            // passwords that they would confirm, are void.
            for (const std::string& older : m_Passwords.HeldIdsFor(address))
                m_Links.Replace(kVerify, older);
            m_Passwords.ForgetHeld(address);
            m_Passwords.Hold(id, {address, hash, displayName, pushOptIn}, Clock::UtcNow() + kVerifyValidFor);
            return HubReplies::Failed(HubErrorType::UserNotFound, kOpenTheLink);
        },
        [this, network] {
            // Refused as busy: nothing was held.
            m_Pays.GiveBackSignUp(network);
        });
}

// The owner has proven the address by its link and the password by typing it. An unconfirmed account's
// sign-ins were never proven, and a password that replaces another ends them as a reset does.
void HubService::ConfirmSignUp(const Passwords::Held& held) {
    auto profile = m_Accounts.FindByAddress(held.Address);
    if (!profile) {
        m_Passwords.Store(m_Accounts.Create(held.Address, held.DisplayName, held.PushOptIn).VellowayId,
                          held.Hash);
    } else {
        const bool endsSignIns = !profile->IsEmailVerified || m_Passwords.Has(profile->VellowayId);
        profile->IsEmailVerified = true;
        m_Accounts.Save(*profile);
        m_Passwords.Store(profile->VellowayId, held.Hash);
        if (endsSignIns)
            EndSignIns(profile->VellowayId);
    }
    m_Passwords.ForgetHeld(held.Address);
}

void HubService::AddPasswordFunctions() {
    // A known address signs in with its password; an unknown one makes an account that waits for its
    // address to be confirmed.
    // An address with a password signs in with it. One without, whether it has an account that signs in by
    // code or none, is answered alike: the password is held and the address mailed a link, whose page asks
    // for it; typed right there, it becomes the address's. Until then nobody is signed in, and the game asks
    // again with the same password, as "waiting", until it is.
    AddLater("PlayerContinuesWithProvider", [this](const Call& call, const Later& later) {
        const Json::Value* wrapper = call.Body.if_contains("PlayerContinuesWithProviderArgs");
        if (!wrapper || !wrapper->is_object())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
        const auto args = Json::FromValue<UseCases::PlayerContinuesWithProviderArgs>(*wrapper);
        if (!args.ContinueWithEmailArgs)
            Refuse(HubErrorType::LoginProviderNotAvailable, "Only e-mail sign-in is offered by this server");
        const std::string address = Addresses::Canonical(args.ContinueWithEmailArgs->Email);
        const std::string password = args.ContinueWithEmailArgs->Password;
        if (address.empty() || password.empty())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");

        const auto profile = m_Accounts.FindByAddressAsTyped(args.ContinueWithEmailArgs->Email, address);
        if (profile && m_Passwords.Has(profile->VellowayId)) {
            const std::string account = profile->VellowayId;
            // The owner's own devices and networks count their wrong passwords apart from strangers', so
            // that no stranger's guesses keep her out.
            const std::string installation = call.Http.Header("lumorainstallationid");
            const std::string key =
                PasswordKey(account, m_EmailCodes.PlaceOf(address, call.Http.Network, installation));
            RefuseWhileWaiting(PasswordWait(key, call.Http.Network));
            // Only right passwords count here, so that nobody who lacks it spends the account's sign-ins. The
            // try counts on the caller's network, as a password checked would, before the account's count
            // answers it.
            if (const TimeSpan wait = m_SignInsByAccount.WaitFor(account); wait > TimeSpan{}) {
                m_WrongPasswordsByNetwork.Fail(call.Http.Network);
                Refuse(HubErrorType::ServerError,
                       "This account has signed in too often: " + HubReplies::TryAgainIn(wait));
            }
            return CheckPassword(
                later, key, call.Http.Network, m_Passwords.HashOf(account).value_or(""), password,
                [this, account, address, installation, network = call.Http.Network](bool isRight) {
                    const auto signingIn = m_Accounts.Find(account);
                    if (!isRight || !signingIn)
                        Refuse(HubErrorType::InvalidPassword, "The password is wrong");
                    m_SignInsByAccount.Fail(account);
                    m_EmailCodes.RememberPlaces(address, installation, network);
                    return SignIn(*signingIn);
                });
        }
        if (!Passwords::IsAcceptable(password))
            Refuse(HubErrorType::InvalidArguments, "A password has 6 to 128 characters");
        RefuseUnfit(address);
        // The game's asking again while its player opens the link is neither a sign-up nor mailed.
        const Json::Value* email = wrapper->get_object().if_contains("ContinueWithEmailArgs");
        if (email && email->is_object() && Member(email->get_object(), "Trace") == kWaitingForTheLink)
            Refuse(HubErrorType::UserNotFound, kOpenTheLink);
        // Each sign-up is counted from when it comes, so that those sent together meet the limits too: on
        // its networks' shares first, and on everybody's only once they let it through.
        const std::string& network = call.Http.Network;
        if (const TimeSpan wait = m_Pays.TakeSignUp(network); wait > TimeSpan{})
            RefuseSignUps(wait);
        HoldSignUp(later, address, password, args.DisplayName, args.PushNotificationOptIn, call.Http);
    });

    Add("SendForgotPasswordEmail", [this](const Call& call) {
        const std::string address = Addresses::Canonical(Member(call.Body, "Email"));
        if (address.empty())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
        // An unknown address is answered as a known one, in as long and within the same limits, so that
        // nobody learns which have accounts; nothing is sent to it.
        if (!MailLink(call.Http, m_Accounts.IdOfAddress(address), address, kReset))
            Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
        return HubReplies::Ok(HubResult{});
    });

    AddProtected("ResendVerificationEmail", [this](const Call& call, PlayerProfile& caller) {
        if (caller.IsEmailVerified)
            Refuse(HubErrorType::AlreadyVerified, "This address is confirmed already");
        if (!MailLink(call.Http, caller, AddressOf(caller), kVerify))
            Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
        return HubReplies::Ok(HubResult{});
    });

    for (const char* name : {"PlayerContinuesWithGoogleOAuth", "PlayerContinuesWithAppleOAuth",
                             "AppPollsOAuthResponse", "PlayerRequestsNonce"})
        Add(name, [](const Call&) -> Response {
            Refuse(HubErrorType::NotSupportedOnThisPlatform, "Web sign-in is not offered by this server");
        });
}

void HubService::AddDeletionFunctions() {
    AddProtected("PlayerDeletesAccount", [this](const Call&, PlayerProfile& caller) {
        const std::string id = caller.VellowayId;
        // The limits that count by account forget it too.
        m_WrongRemoteCodes.Forget(id);
        m_WrongPasswordsByAccount.ForgetWithin(id);
        m_SignInsByAccount.Forget(id);
        m_Deletion.Erase(caller, AddressOf(caller));
        for (const auto& onDeleted : m_OnAccountDeleted)
            onDeleted(id);
        return HubReplies::Ok(UseCases::PlayerDeletesAccountResult::Success());
    });
}

void HubService::RequestConsent(const Request& request, PlayerProfile& caller,
                                const std::string& parentAddress, const std::string& defaultName) {
    ChildPermissions child = Refused(caller.ChildPermissions.value_or(ChildPermissions{}));
    child.ChildId = m_Children.IdOf(caller.VellowayId);
    child.ParentHasAnswered.reset();
    caller.ChildPermissions = std::move(child);
    HubAccounts::SettleChild(caller, defaultName);
    m_Accounts.Save(caller);
    m_Friends.ForgetRequestsTo(caller.VellowayId);
    m_Children.SetParent(caller.VellowayId, parentAddress);
    m_Links.Replace(kConsent, caller.VellowayId);
    if (!MailLink(request, caller, parentAddress, kConsent))
        Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
}

void HubService::AddConsentFunctions() {
    AddProtected("PlayerRequestsParentalVerification", [this](const Call& call, PlayerProfile& caller) {
        const Json::Value* wrapper = call.Body.if_contains("PlayerRequestsParentalVerificationArgs");
        if (!wrapper || !wrapper->is_object())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
        const auto args = Json::FromValue<UseCases::PlayerRequestsParentalVerificationArgs>(*wrapper);
        const std::string parent = Addresses::Canonical(args.EmailAddress);
        if (parent.empty() || parent == AddressOf(caller))
            Refuse(HubErrorType::InvalidArguments, "The parent's address is not a mail address");
        // A parent is mailed as any address is: a spelling that no honest person types is refused alike.
        RefuseUnfit(parent);
        RequestConsent(call.Http, caller, parent, args.DefaultDisplayName);
        UseCases::PlayerRequestsParentalVerificationResult result;
        result.PlayerProfile = caller;
        return HubReplies::Ok(result);
    });

    // The consent service's calls name a child, but act only on the child record of the account whose
    // hub token they carry, so that nobody can redirect another child's parent mail.
    const auto add =
        [this](const std::string& name,
               std::function<Json::Object(const Request&, const Json::Object&, PlayerProfile&)> function) {
            m_Router.Add("POST", "/age/consent/" + name, [this, function](const Request& request) {
                constexpr std::string_view kBearer = "Bearer ";
                const std::string authorization = request.Header("authorization");
                const auto account = authorization.starts_with(kBearer)
                                         ? m_Tokens.AccountOf(authorization.substr(kBearer.size()))
                                         : std::nullopt;
                auto caller = account ? m_Accounts.Find(*account) : std::nullopt;
                if (!caller)
                    throw Refusal(Status::Unauthorized, "The caller could not be verified");
                const Json::Value body = Json::Parse(request.Body);
                if (!body.is_object())
                    throw Refusal(Status::BadRequest, "The body must be a JSON object");
                try {
                    return Response{.Body = Json::Serialize(function(request, body.get_object(), *caller))};
                } catch (const Json::Exception&) {
                    throw Refusal(Status::BadRequest, "The body does not hold the call's members");
                } catch (const HubFailure& failure) {
                    throw Refusal(Status::BadRequest, failure.what());
                }
            });
        };
    const auto ownChild = [](const PlayerProfile& caller, int64_t childId) {
        if (!caller.ChildPermissions || caller.ChildPermissions->ChildId <= 0 ||
            caller.ChildPermissions->ChildId != childId)
            throw Refusal(Status::Forbidden, "This child record is not the caller's");
        return *caller.ChildPermissions;
    };
    const auto number = [](const Json::Object& body, std::string_view name) {
        const Json::Value* member = body.if_contains(name);
        if (!member || !member->is_number())
            throw Refusal(Status::BadRequest, "The body does not hold the call's members");
        return Json::FromValue<int64_t>(*member);
    };

    add("CreateKWSAccount", [this](const Request& request, const Json::Object& body, PlayerProfile& caller) {
        const std::string parent = Addresses::Canonical(Member(body, "ParentEmail"));
        if (parent.empty() || parent == AddressOf(caller))
            throw Refusal(Status::BadRequest, "The parent's address is not a mail address");
        RefuseUnfit(parent);
        RequestConsent(request, caller, parent,
                       caller.ChildPermissions ? caller.ChildPermissions->ChildDefaultDisplayName : "");
        return Json::Object{{"ID", caller.ChildPermissions->ChildId}};
    });

    add("GetKwsUserPermissions", [ownChild](const Request&, const Json::Object& body, PlayerProfile& caller) {
        const std::string id = Member(body, "KwsRecordId");
        int64_t childId = 0;
        if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }) ||
            id.size() > 10)
            throw Refusal(Status::BadRequest, "KwsRecordId must be a child's id");
        childId = std::stoll(id);
        return Json::Object{{"Permissions", Json::ToValue(ownChild(caller, childId).Permissions)}};
    });

    add("ResendParentPermissionsEmail",
        [this, ownChild, number](const Request& request, const Json::Object& body, PlayerProfile& caller) {
            ownChild(caller, number(body, "ChildId"));
            const std::string parent = m_Children.ParentOf(caller.VellowayId);
            const bool isSent = !parent.empty() && m_Children.CountResend(caller.VellowayId) &&
                                MailLink(request, caller, parent, kConsent);
            return Json::Object{{"Success", isSent}};
        });

    add("UpdateParentEmail",
        [this, ownChild, number](const Request& request, const Json::Object& body, PlayerProfile& caller) {
            const ChildPermissions child = ownChild(caller, number(body, "ChildId"));
            const std::string parent = Addresses::Canonical(Member(body, "ParentEmail"));
            if (parent.empty() || parent == AddressOf(caller))
                throw Refusal(Status::BadRequest, "The parent's address is not a mail address");
            RefuseUnfit(parent);
            // Once a parent has granted something, only that parent's page may change it.
            if (IsAnyGranted(child))
                return Json::Object{{"Success", false}};
            m_Children.SetParent(caller.VellowayId, parent);
            m_Links.Replace(kConsent, caller.VellowayId);
            // The new parent has not answered yet.
            caller.ChildPermissions->ParentHasAnswered.reset();
            m_Accounts.Save(caller);
            return Json::Object{{"Success", MailLink(request, caller, parent, kConsent)}};
        });
}

} // namespace Corvanta::Server
