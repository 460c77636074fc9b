#pragma once

#include "hub/core/values/HubError.h"
#include "server/age/ChildRecords.h"
#include "server/http/FailureLimit.h"
#include "server/http/Router.h"
#include "server/http/WorkPool.h"
#include "server/hub/AccountDeletion.h"
#include "server/hub/AccountLinks.h"
#include "server/hub/AccountPages.h"
#include "server/hub/CloudSaves.h"
#include "server/hub/EmailCodes.h"
#include "server/hub/HubAccounts.h"
#include "server/hub/HubFriends.h"
#include "server/hub/HubGroups.h"
#include "server/hub/HubReports.h"
#include "server/hub/HubTokens.h"
#include "server/hub/Outbox.h"
#include "server/hub/Passwords.h"
#include "server/hub/RemoteLoginCodes.h"
#include "server/hub/WhoPays.h"

namespace Corvanta::Server {

/// The hub's cloud functions, each a POST of JSON to /api/ and its name. Every answer is a 200 whose
/// "Status" says how it went; only a body that is not JSON, or too large, gets a 4xx. A protected
/// function's caller is whoever owns the body's "Token", never an id that the body names.
class HubService {
public:
    /// Mailed links lead to `publicUrl`, as `PublicUrl::Of` gives it. Passwords are hashed on `hashing`,
    /// which the lanes of one server share so that its bounds hold for the process, or else on a pool of its
    /// own.
    HubService(Router& router, Database& database, HubTokens& tokens, std::string publicUrl,
               WorkPool* hashing = nullptr);

    /// A pool for hashing passwords, with the threads and the queue that one server is allowed.
    static std::unique_ptr<WorkPool> NewHashingPool();

    /// Past this many mails waiting in the outbox, no more is sent until some have gone.
    static constexpr int64_t kMostMailsHeld = WhoPays::kMostMailsHeld;

    /// The other services forget a deleted account through these, with its id, once the hub's tables
    /// hold nothing of it.
    void OnAccountDeleted(std::function<void(const std::string&)> action) {
        m_OnAccountDeleted.push_back(std::move(action));
    }
    /// And forget what they keep of a profile, such as its name, through these whenever it is saved.
    void OnProfileSaved(std::function<void(const std::string&)> action) {
        m_Accounts.OnSaved(std::move(action));
    }

private:
    struct Call {
        const Request& Http;
        const Json::Object& Body;
    };
    using Function = std::function<Response(const Call&)>;
    using ProtectedFunction = std::function<Response(const Call&, PlayerProfile& caller)>;

    /// Where a function that answers later sends its reply.
    struct Later {
        std::string Path;
        Router::Reply Reply;
    };
    using LaterFunction = std::function<void(const Call&, const Later&)>;

    void Add(const std::string& name, Function function);
    void AddProtected(const std::string& name, ProtectedFunction function);
    /// A function that hashes: it answers through `Later`, once `OnHashingPool` is done.
    void AddLater(const std::string& name, LaterFunction function);
    /// A form of the account pages that may answer later, whose errors are pages.
    void AddPageForm(const std::string& path, Router::LaterHandler handler);
    /// What a function's errors make of it, on the wire: hub errors, or pages under /account/.
    static Response Guarded(const std::string& path, const std::function<Response()>& function);
    /// Runs `function` with a reply that it may call at once or later; what it throws is the reply if none
    /// came.
    static void AnswerGuarded(const Request& request, const Router::Reply& reply,
                              const std::function<void(const Router::Reply&)>& function);
    using MailKind = WhoPays::MailKind;
    using MailRoom = WhoPays::MailRoom;
    /// Takes room for one mail for this request, as `WhoPays::TakeMail` says.
    MailRoom TakeMail(const std::string& sender, MailKind kind, const std::string& address = {},
                      bool isMailed = true) {
        return m_Pays.TakeMail(sender, kind, address, isMailed);
    }
    /// Gives back the room taken for a mail that was not sent after all; the sender's request stays
    /// counted.
    void GiveBackMail(const MailRoom& room) { m_Pays.GiveBack(room); }
    /// The answer when the hashing pool's queue is full.
    [[noreturn]] static void RefuseBusy();

    /// Runs `work` on the hashing pool, and answers with what `then` makes of its result, on the serving
    /// thread. A full pool is refused at once, with a word to try again, and so is a piece of a network or an
    /// account that has its share of the pool already; the networks that hold the sender's take turns there.
    /// A piece refused, at once or once a piece of a network with less waiting takes its place, runs
    /// `refused` first, to take back what it counted.
    template <typename Result>
    void OnHashingPool(
        const Later& later, const std::string& network, const std::string& whose,
        std::function<Result()> work, std::function<Response(Result)> then,
        std::function<void()> refused = [] {}) {
        const bool isQueued = m_Hashing.Submit<Result>(
            std::move(work),
            [later, then = std::move(then)](std::optional<Result> result) {
                later.Reply(Guarded(later.Path, [&] {
                    if (!result)
                        throw std::runtime_error("A password could not be hashed");
                    return then(std::move(*result));
                }));
            },
            m_Defer, HashingKeys(network, whose),
            [later, refused] {
                later.Reply(Guarded(later.Path, [&]() -> Response {
                    refused();
                    RefuseBusy();
                }));
            });
        if (!isQueued) {
            refused();
            RefuseBusy();
        }
    }
    /// The keys of a piece on the hashing pool: the networks that hold the sender's, widest first, and
    /// whose it is besides.
    static WorkPool::Keys HashingKeys(const std::string& network, const std::string& whose);

    /// The key that an account's wrong passwords from that place (`EmailCodes::PlaceOf`) count under: the
    /// account's for every stranger together, and one of its own for each device and network that has
    /// signed in to it, which no stranger's wrong password reaches.
    static std::string PasswordKey(const std::string& accountId, const std::string& place);
    /// How long a password for the account's key (`PasswordKey`) from that network must wait; zero if it may
    /// be checked now. A wait that is the account's alone counts the try on the network. The two counts are
    /// held for the request from here on.
    TimeSpan PasswordWait(const std::string& accountKey, const std::string& network);
    /// Checks a password against `hash` on the hashing pool, counted against the limits on wrong passwords
    /// under `limitKey` and the network from the start, and answers with what `then` makes of whether it
    /// was right.
    void CheckPassword(const Later& later, const std::string& limitKey, const std::string& network,
                       const std::string& hash, const std::string& password,
                       std::function<Response(bool isRight)> then);

    /// Holds the password asked for an address without one, once the hashing pool has worked it out, and
    /// mails the address its link.
    void HoldSignUp(const Later& later, const std::string& address, const std::string& password,
                    const std::string& displayName, bool pushOptIn, const Request& request);
    /// A held password's page: typed right, the password becomes the address's, its account made if it
    /// has none.
    void ConfirmHeldPassword(const Request& request, Router::Reply reply, const std::string& code,
                             const std::string& password);
    void ConfirmSignUp(const Passwords::Held& held);
    /// A form sent with a link that has done its work already: answered as the link's own page if what it
    /// sent is what is in force now (the password that the link set, as a second press of the same form
    /// sends it), and otherwise as spent.
    void AnswerSpent(const Request& request, Router::Reply reply, const std::string& purpose,
                     const std::string& code, const AccountLinks::Link& link, const std::string& password);
    /// The key that a browser's wrong passwords for the link's account count under, from its network.
    std::string PasswordKeyOf(const AccountLinks::Link& link, const Request& request);

    /// Refuses an address that is not fit for a new account (`Addresses::Address::Unfit`), unless an account
    /// holds it already. Nothing but the address itself and its own account is read.
    void RefuseUnfit(const std::string& address);

    void AddLoginFunctions();
    void AddRemoteCodeFunctions();
    void AddAccountFunctions();
    void AddSocialFunctions();
    void AddFriendRequestFunctions();
    void AddFriendFunctions();
    void AddGroupFunctions();
    void AddSaveFunctions();

    // Passwords, mailed links and their pages, and deleting an account.
    void AddPasswordFunctions();
    void AddAccountPages();
    void AddDeletionFunctions();
    /// A minor's parental consent: the hub's request, the consent service under /age/consent/ and the
    /// parent's page.
    void AddConsentFunctions();
    void AddConsentPage();
    /// Gives the caller a child record with every permission refused, and mails the parent its page. The
    /// links mailed to an earlier parent are void.
    void RequestConsent(const Request& request, PlayerProfile& caller, const std::string& parentAddress,
                        const std::string& defaultName);
    /// Ends every sign-in of the account: its tokens, and the remote codes given to it that no device has
    /// claimed yet, which would otherwise sign a device in after the ending.
    void EndSignIns(const std::string& accountId);
    /// A code sign-in proves the address: an unverified account loses what a squatter may have set.
    PlayerProfile ClaimedByCode(PlayerProfile profile);
    /// Mails a link to one of the account pages, under the public address and never one that a request
    /// named; false once the address has had its mails for the hour.
    bool MailLink(const Request& request, const PlayerProfile& profile, const std::string& address,
                  const std::string& purpose);
    /// The same for an account or, with none, for an address that has none, which is mailed nothing. A held
    /// password's link names its id, in the words of `wording`.
    bool MailLink(const Request& request, const std::optional<std::string>& accountId,
                  const std::string& address, const std::string& wording);
    std::string AddressOf(const PlayerProfile& profile);
    /// None for a code that is not one of ours.
    std::optional<AccountLinks::Link> LinkOf(const std::string& purpose, const std::string& code);
    /// The hidden fields of a link's form.
    AccountPages::FormKey KeyOf(const std::string& purpose, const std::string& code) const;
    /// A form on another site must not set a password, confirm an address or grant a permission in the
    /// visitor's name: the form must carry its page's token, and a browser that names the form's site or
    /// origin must name this one.
    void RefuseCrossSite(const Request& request, const std::string& purpose,
                         const std::map<std::string, std::string>& fields) const;

    PlayerProfile CallerOf(const Call& call);
    /// Sends a request to an account found by code or id, which `missing` says how to refuse.
    FriendData SendRequest(const PlayerProfile& caller, const std::optional<PlayerProfile>& receiver,
                           const std::string& message, VLW::Hub::HubErrorType missing);
    /// The login reply: a new token for the account, and its profile.
    Response SignIn(const PlayerProfile& profile);
    Response SignIn(const PlayerProfile& profile, std::string token);

    Router& m_Router;
    HubTokens& m_Tokens;
    HubAccounts m_Accounts;
    EmailCodes m_EmailCodes;
    RemoteLoginCodes m_RemoteCodes;
    Outbox m_Outbox;
    CloudSaves m_Saves;
    HubFriends m_Friends;
    HubGroups m_Groups;
    HubReports m_Reports;
    Passwords m_Passwords;
    AccountLinks m_Links;
    AccountDeletion m_Deletion;
    ChildRecords m_Children;
    std::string m_PublicUrl;
    std::vector<std::function<void(const std::string&)>> m_OnAccountDeleted;

    /// Argon2id costs time and memory on purpose, so it runs on threads of its own. The result comes back
    /// through `m_Defer`, to the thread that serves this hub.
    std::unique_ptr<WorkPool> m_OwnHashing;
    WorkPool& m_Hashing;
    Database::Defer m_Defer;
    // Wrong passwords, by account and by network: a few slips cost nothing, guessing ever more.
    GrowingWait m_WrongPasswordsByAccount;
    GrowingWait m_WrongPasswordsByNetwork;
    // Sign-ins by password to one account, right ones: 10 at once and one more every minute, so that
    // signing in again and again costs the pool no more than that account's share.
    FailureLimit m_SignInsByAccount;

    // Guessing codes: an address's code is void after a few wrong tries, and a network or an account may
    // only miss so often besides.
    FailureLimit m_WrongEmailCodes;
    FailureLimit m_WrongRemoteCodes;
    FailureLimit m_RemoteCodeChecks;
    /// What the networks, the addresses and everybody pay for the requests that cost others something.
    WhoPays m_Pays;
};

} // namespace Corvanta::Server
