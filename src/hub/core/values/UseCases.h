/*
 * Defines the plain records that a client fills in and a service answers with, and the fixed texts
 * for report reasons. The records hold data; the few methods either read an outcome off the fields
 * or build a finished reply. After each record BOOST_DESCRIBE_STRUCT lists its bases and members
 * for reflection, so a field added to a struct but not to its list still compiles, yet stays out
 * of whatever is built on that description. Many members bear the name of their own type, and the
 * `Values` alias lets such types be written qualified.
 */
#pragma once

#include "hub/core/values/DomainValues.h"

/// The request (`Args`) and reply (`Result`) records of the hub's cloud functions, shared by client and
/// service. Replies derive from `HubResult`, and so report `OK` unless the service says otherwise.
namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases {

using namespace Domain::Values;
namespace Values = Domain::Values;

struct AppPollsOAuthResponseArgs {
    // In OAuth the state value ties a provider's response to the login attempt that began it,
    // which is why the request and the reply both have one.
    std::string State;
};
// The first list names the bases and the second the data members; the empty `()` says there is no
// base. The macro must follow the complete struct, in the struct's own namespace.
BOOST_DESCRIBE_STRUCT(AppPollsOAuthResponseArgs, (), (State))

struct AppPollsOAuthResponseResult : HubResult {
    std::string State;
    std::string AuthCode;
    std::string Error;
    LoginProviderOption Provider = LoginProviderOption::Unknown;

    // Worked out from the code alone: an `AuthCode` of "abc" gives true and an empty one false,
    // whatever `Error` holds. Being a method, it is not among the described members, so a reader
    // of the raw data has to apply the same test.
    bool Success() const { return !AuthCode.empty(); }
};
BOOST_DESCRIBE_STRUCT(AppPollsOAuthResponseResult, (HubResult), (State, AuthCode, Error, Provider))

struct PlayerSearchesByFriendCodeArgs {
    std::string FriendCode;
};
BOOST_DESCRIBE_STRUCT(PlayerSearchesByFriendCodeArgs, (), (FriendCode))

struct PlayerSearchesByFriendCodeResult : HubResult {
    FriendSummaryList FriendSummaries;
};
BOOST_DESCRIBE_STRUCT(PlayerSearchesByFriendCodeResult, (HubResult), (FriendSummaries))

struct PlayerBlocksAndDeletesFriendArgs {
    std::string FriendId;
};
BOOST_DESCRIBE_STRUCT(PlayerBlocksAndDeletesFriendArgs, (), (FriendId))

struct PlayerBlocksAndDeletesFriendsArgs {
    // The list form of the request above. A default-constructed one names nobody.
    std::vector<std::string> UserIdsToBlock;
};
BOOST_DESCRIBE_STRUCT(PlayerBlocksAndDeletesFriendsArgs, (), (UserIdsToBlock))

struct PlayerBlocksAndDeletesFriendsResult : HubResult {
    // The type has to be qualified. With `PlayerProfile PlayerProfile` the bare name would mean
    // the type first and the member afterwards within one class, which C++ does not allow. The
    // same goes for the later members that are named after their type.
    Values::PlayerProfile PlayerProfile;
};
BOOST_DESCRIBE_STRUCT(PlayerBlocksAndDeletesFriendsResult, (HubResult), (PlayerProfile))

struct PlayerReportsFriendArgs {
    // Reporter first, offender second. Both are strings, so a positional initialiser with the two
    // swapped would still compile and turn the report round.
    std::string ReporterVellowayId;
    std::string OffenderVellowayId;
    // One report can hold several reasons, while `GetReportedReasonDescription` takes a single
    // one, so describing a whole report means a call per entry.
    std::vector<ReportReasons> ReportedReasons;
};
BOOST_DESCRIBE_STRUCT(PlayerReportsFriendArgs, (), (ReporterVellowayId, OffenderVellowayId, ReportedReasons))

struct PlayerRequestsPublicProfilesArgs {
    std::vector<std::string> VellowayIds;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsPublicProfilesArgs, (), (VellowayIds))

struct PlayerRequestsPublicProfilesResult : HubResult {
    // A plain list with no key beside each entry. The type does not promise the order or the
    // length of `VellowayIds`, so match entries by their contents and not by position.
    std::vector<PublicProfileSummaryData> PublicProfiles;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsPublicProfilesResult, (HubResult), (PublicProfiles))

struct ChildCompletesAgeGateArgs {
    // An empty optional says that no permissions were given, which differs from a present value
    // whose permissions are all at their defaults.
    std::optional<Corvanta::ChildPermissions> ChildPermissions;
};
BOOST_DESCRIBE_STRUCT(ChildCompletesAgeGateArgs, (), (ChildPermissions))

struct ChildCompletesAgeGateResult : HubResult {
    std::optional<Corvanta::ChildPermissions> ChildPermissions;
};
BOOST_DESCRIBE_STRUCT(ChildCompletesAgeGateResult, (HubResult), (ChildPermissions))

struct CreateKWSRecordArgs {
    int KWSRecordId = 0;
};
BOOST_DESCRIBE_STRUCT(CreateKWSRecordArgs, (), (KWSRecordId))

struct CreateKWSRecordResult : HubResult {
    // Spelled `Kws` here but `KWS` in the request. The described name follows the member, so a
    // case-sensitive reader sees two different keys; renaming either one changes the data that is
    // exchanged.
    int KwsRecordId = 0;
};
BOOST_DESCRIBE_STRUCT(CreateKWSRecordResult, (HubResult), (KwsRecordId))

struct PlayerRequestsParentalVerificationArgs {
    std::string EmailAddress;
    // Not an optional, so the record always holds some date and cannot say that none was given.
    // Set it before sending.
    DateTime DateOfBirth;
    std::string Country;
    std::string Language;
    std::string DefaultDisplayName;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsParentalVerificationArgs, (),
                      (EmailAddress, DateOfBirth, Country, Language, DefaultDisplayName))

struct PlayerRequestsParentalVerificationResult : HubResult {
    Values::PlayerProfile PlayerProfile;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsParentalVerificationResult, (HubResult), (PlayerProfile))

struct ContinueWithEmailArgs {
    std::string Email;
    std::string Password;
    // The password and the login code are both plain strings with no flag to say which one is
    // meant; the one that is not used stays empty.
    std::string RemoteLoginCode;
};
BOOST_DESCRIBE_STRUCT(ContinueWithEmailArgs, (), (Email, Password, RemoteLoginCode))

struct ContinueWithAppleArgs {
    std::string AppleUserId;
    std::string Email;
    // Apple hands the user's name to an app only at the first authorisation, so both name fields
    // can be empty at later logins.
    std::string FirstName;
    std::string LastName;
    std::string AppleIdentityToken;
    std::string AppleAuthorizationCode;
    // In OpenID Connect a nonce goes out with the login request and comes back inside the identity
    // token, so that a token can be matched to the attempt that asked for it.
    // `PlayerRequestsNonceResult` is the reply that carries one.
    std::string Nonce;
};
BOOST_DESCRIBE_STRUCT(ContinueWithAppleArgs, (),
                      (AppleUserId, Email, FirstName, LastName, AppleIdentityToken, AppleAuthorizationCode,
                       Nonce))

struct ContinueWithFacebookArgs {
    std::string FacebookId;
    std::string FacebookAuthToken;
    std::string FacebookNonce;
    std::string Email;
    std::string FullName;
    std::string FirstName;
    std::string LastName;
    // Facebook gives the same person a different id in each app, hence a map with at most one id
    // per game. The keys are games, which travel by name: "Tarnel" and not 0.
    OrderedMap<VellowayHubGame, std::string> OtherFacebookIds;
};
BOOST_DESCRIBE_STRUCT(ContinueWithFacebookArgs, (),
                      (FacebookId, FacebookAuthToken, FacebookNonce, Email, FullName, FirstName, LastName,
                       OtherFacebookIds))

struct ContinueWithGoogleArgs {
    std::string GoogleUserId;
    std::string GoogleIdToken;
};
BOOST_DESCRIBE_STRUCT(ContinueWithGoogleArgs, (), (GoogleUserId, GoogleIdToken))

struct ContinueWithNintendoArgs {
    std::string NsaToken;
};
BOOST_DESCRIBE_STRUCT(ContinueWithNintendoArgs, (), (NsaToken))

struct ContinueWithPS4Args {
    std::string PS4IdToken;
};
BOOST_DESCRIBE_STRUCT(ContinueWithPS4Args, (), (PS4IdToken))

struct ContinueWithXboxArgs {
    std::string XboxIdToken;
    std::string XboxAccountId;
};
BOOST_DESCRIBE_STRUCT(ContinueWithXboxArgs, (), (XboxIdToken, XboxAccountId))

struct PlayerContinuesWithProviderArgs {
    // The provider is a tag beside seven separate optionals, not a variant. Nothing in the type
    // makes them agree, so the code that builds a request must keep the tag and the filled block
    // in step; none or several filled blocks can also be expressed.
    Values::LoginProviderOption LoginProviderOption = Values::LoginProviderOption::Unknown;
    // `UseCases::` is needed here because the member takes over the bare name of its type inside
    // this struct.
    std::optional<UseCases::ContinueWithEmailArgs> ContinueWithEmailArgs;
    std::optional<UseCases::ContinueWithAppleArgs> ContinueWithAppleArgs;
    std::optional<UseCases::ContinueWithFacebookArgs> ContinueWithFacebookArgs;
    std::optional<UseCases::ContinueWithGoogleArgs> ContinueWithGoogleArgs;
    std::optional<UseCases::ContinueWithNintendoArgs> ContinueWithNintendoArgs;
    std::optional<UseCases::ContinueWithPS4Args> ContinueWithPS4Args;
    std::optional<UseCases::ContinueWithXboxArgs> ContinueWithXboxArgs;
    // Both opt-ins start as false, so consent that nobody set reads as a refusal.
    bool MarketingOptIn = false;
    std::string DisplayName;
    bool PushNotificationOptIn = false;
    std::string Language;
    std::string DeviceType;
};
BOOST_DESCRIBE_STRUCT(PlayerContinuesWithProviderArgs, (),
                      (LoginProviderOption, ContinueWithEmailArgs, ContinueWithAppleArgs,
                       ContinueWithFacebookArgs, ContinueWithGoogleArgs, ContinueWithNintendoArgs,
                       ContinueWithPS4Args, ContinueWithXboxArgs, MarketingOptIn, DisplayName,
                       PushNotificationOptIn, Language, DeviceType))

struct PlayerContinuesWithProviderResult : HubResult {
    // A missing token or id shows here as an empty string, but as an empty optional in
    // `PlayerEntersEmailRemoteLoginCodeResult`. Code that handles both replies needs `empty()` for
    // one and `has_value()` for the other.
    std::string Token;
    std::string VellowayId;
    std::optional<Values::PlayerProfile> PlayerProfile;
};
BOOST_DESCRIBE_STRUCT(PlayerContinuesWithProviderResult, (HubResult), (Token, VellowayId, PlayerProfile))

struct PlayerRequestsNonceArgs {
    Values::NonceType NonceType = Values::NonceType::Unknown;
    // The caller chooses the length; left alone it asks for 0.
    int NonceLength = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsNonceArgs, (), (NonceType, NonceLength))

struct PlayerRequestsNonceResult : HubResult {
    std::string Nonce;
    DateTime Expiry;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsNonceResult, (HubResult), (Nonce, Expiry))

struct PlayerRequestsEmailRemoteLoginCodeArgs {
    std::string EmailAddress;
    int RemoteLoginCodeLength = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsEmailRemoteLoginCodeArgs, (), (EmailAddress, RemoteLoginCodeLength))

struct PlayerRequestsEmailRemoteLoginCodeResult : HubResult {
    bool EmailSent = false;

    // Neither factory touches the `HubResult` part. `Failure()` therefore keeps the default status
    // and tells of the failure through `EmailSent` alone, so a caller has to look at the flag as
    // well as the status.
    static PlayerRequestsEmailRemoteLoginCodeResult Success() { return Sent(true); }
    static PlayerRequestsEmailRemoteLoginCodeResult Failure() { return Sent(false); }

private:
    // Private, so that outside code says `Success` or `Failure` and not a bare bool. The factories
    // above may call it before its declaration because bodies inside a class are compiled once the
    // whole class is known.
    static PlayerRequestsEmailRemoteLoginCodeResult Sent(bool isSent) {
        PlayerRequestsEmailRemoteLoginCodeResult result;
        result.EmailSent = isSent;
        return result;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsEmailRemoteLoginCodeResult, (HubResult), (EmailSent))

struct PlayerEntersEmailRemoteLoginCodeArgs {
    std::string Email;
    std::string RemoteLoginCode;
    std::string DisplayName;
    bool MarketingOptIn = false;
    bool PushNotificationOptIn = false;
    std::string Language;
    std::string DeviceType;
};
BOOST_DESCRIBE_STRUCT(PlayerEntersEmailRemoteLoginCodeArgs, (),
                      (Email, RemoteLoginCode, DisplayName, MarketingOptIn, PushNotificationOptIn, Language,
                       DeviceType))

struct PlayerEntersEmailRemoteLoginCodeResult : HubResult {
    std::optional<std::string> Token;
    std::optional<std::string> VellowayId;
    std::optional<Values::PlayerProfile> PlayerProfile;

    // Takes its arguments by value and moves them on, so a caller that passes temporaries pays for
    // no copies. The three optionals are filled together, even by blank input: a token of "" still
    // gives a `Token` that has a value.
    static PlayerEntersEmailRemoteLoginCodeResult Success(std::string token, std::string vellowayId,
                                                          Values::PlayerProfile profile) {
        PlayerEntersEmailRemoteLoginCodeResult result;
        result.Token = std::move(token);
        result.VellowayId = std::move(vellowayId);
        result.PlayerProfile = std::move(profile);
        return result;
    }
    // Leaves all three optionals empty; that absence, and not the status, marks the failure.
    static PlayerEntersEmailRemoteLoginCodeResult Failure() { return {}; }
};
BOOST_DESCRIBE_STRUCT(PlayerEntersEmailRemoteLoginCodeResult, (HubResult), (Token, VellowayId, PlayerProfile))

struct PlayerEntersRemoteLoginCodeArgs {
    std::string RemoteLoginCode;
};
BOOST_DESCRIBE_STRUCT(PlayerEntersRemoteLoginCodeArgs, (), (RemoteLoginCode))

struct PlayerEntersRemoteLoginCodeResult : HubResult {
    bool AttachedVellowayIdSuccessfully = false;

    static PlayerEntersRemoteLoginCodeResult Success() { return Attached(true); }
    static PlayerEntersRemoteLoginCodeResult Failure() { return Attached(false); }

private:
    // Changes nothing but the flag of a default reply. As the flag starts false, `Failure()`
    // equals a default-constructed result.
    static PlayerEntersRemoteLoginCodeResult Attached(bool isAttached) {
        PlayerEntersRemoteLoginCodeResult result;
        result.AttachedVellowayIdSuccessfully = isAttached;
        return result;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerEntersRemoteLoginCodeResult, (HubResult), (AttachedVellowayIdSuccessfully))

struct AppRequestsRemoteLoginCodeArgs {
    int RemoteLoginCodeLength = 0;
};
BOOST_DESCRIBE_STRUCT(AppRequestsRemoteLoginCodeArgs, (), (RemoteLoginCodeLength))

struct AppRequestsRemoteLoginCodeResult : HubResult {
    // An empty optional says that the reply brings no code, so test it before reading.
    std::optional<Values::RemoteLoginCode> Code;
};
BOOST_DESCRIBE_STRUCT(AppRequestsRemoteLoginCodeResult, (HubResult), (Code))

struct AppPollsRemoteLoginCodeArgs {
    std::string RemoteLoginCode;
};
BOOST_DESCRIBE_STRUCT(AppPollsRemoteLoginCodeArgs, (), (RemoteLoginCode))

struct AppPollsRemoteLoginCodeResult : HubResult {
    // A reply with nothing filled in has no profile and an empty token. Code that polls must check
    // for that before it uses either.
    std::optional<Values::PlayerProfile> HubPlayerProfile;
    std::string Token;
};
BOOST_DESCRIBE_STRUCT(AppPollsRemoteLoginCodeResult, (HubResult), (HubPlayerProfile, Token))

struct AppChecksRemoteLoginCodeStatusArgs {
    std::string RemoteLoginCode;
};
BOOST_DESCRIBE_STRUCT(AppChecksRemoteLoginCodeStatusArgs, (), (RemoteLoginCode))

struct AppChecksRemoteLoginCodeStatusResult : HubResult {
    bool RemoteLoginCodeExists = false;
};
BOOST_DESCRIBE_STRUCT(AppChecksRemoteLoginCodeStatusResult, (HubResult), (RemoteLoginCodeExists))

struct AppChecksEmailStateResult : HubResult {
    bool AccountExists = false;
    std::string AvatarId;
    std::string DisplayName;
    std::string EmailAddress;
};
BOOST_DESCRIBE_STRUCT(AppChecksEmailStateResult, (HubResult),
                      (AccountExists, AvatarId, DisplayName, EmailAddress))

struct PlayerDeletesAccountArgs {
    std::string VellowayId;
    Corvanta::DevicePlatform DevicePlatform = Corvanta::DevicePlatform::Unknown;
    // `Unknown` is -1 and 0 is `Tarnel`, so a merely zeroed field would name a real game. The
    // explicit default prevents that.
    VellowayHubGame ClientGame = VellowayHubGame::Unknown;
    std::string ClientGameVersion;
};
BOOST_DESCRIBE_STRUCT(PlayerDeletesAccountArgs, (),
                      (VellowayId, DevicePlatform, ClientGame, ClientGameVersion))

struct PlayerDeletesAccountResult : HubResult {
    bool AccountDeleted = false;

    static PlayerDeletesAccountResult Success() { return Deleted(true); }
    static PlayerDeletesAccountResult Failure() { return Deleted(false); }

private:
    static PlayerDeletesAccountResult Deleted(bool isDeleted) {
        PlayerDeletesAccountResult result;
        result.AccountDeleted = isDeleted;
        return result;
    }
};
BOOST_DESCRIBE_STRUCT(PlayerDeletesAccountResult, (HubResult), (AccountDeleted))

struct PlayerRequestsFriendRequestsArgs {
    std::string VellowayId;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsFriendRequestsArgs, (), (VellowayId))

struct PlayerRequestsFriendRequestsResult : HubResult {
    std::vector<FriendData> FriendRequests;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsFriendRequestsResult, (HubResult), (FriendRequests))

struct PlayerSendsFriendRequestResult : HubResult {
    // The default is a real state, not an unknown one: a reply in which nobody set this field
    // reads as a pending request.
    Values::FriendRequestState FriendRequestState = Values::FriendRequestState::Pending;
    std::string ReceiverVellowayId;
};
BOOST_DESCRIBE_STRUCT(PlayerSendsFriendRequestResult, (HubResult), (FriendRequestState, ReceiverVellowayId))

struct PlayerRequestsCloudSavesArgs {
    std::vector<VellowayHubGame> Games;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsCloudSavesArgs, (), (Games))

struct PlayerRequestsCloudSavesResult : HubResult {
    // Keyed by game, so there is at most one save for each. The type does not promise an entry for
    // every game that was asked for; look a game up before using its save.
    OrderedMap<VellowayHubGame, Values::CloudSave> CloudSaves;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsCloudSavesResult, (HubResult), (CloudSaves))

struct PlayerSavesCloudSaveArgs {
    // Free-form JSON. The record does not fix its shape, so whoever reads it has to check the
    // keys.
    Json::Object Data;
};
BOOST_DESCRIBE_STRUCT(PlayerSavesCloudSaveArgs, (), (Data))

struct PlayerSavesCloudSaveResult : HubResult {
    std::optional<Values::CloudSave> CloudSave;

    // Derived from the presence of the save, so the answer and the data cannot disagree.
    bool SaveSuccessful() const { return CloudSave.has_value(); }
};
BOOST_DESCRIBE_STRUCT(PlayerSavesCloudSaveResult, (HubResult), (CloudSave))

struct PlayerRequestsLumoraChatMembershipArgs {
    std::string VellowayId;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLumoraChatMembershipArgs, (), (VellowayId))

struct PlayerRequestsLumoraChatMembershipsResult : HubResult {
    std::vector<Values::LumoraChatMembership> LumoraChatMemberships;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLumoraChatMembershipsResult, (HubResult), (LumoraChatMemberships))

struct PlayerUpdatesLumoraChatMembershipMessageReadIdArgs {
    std::string ChatChannelId;
    // A channel's messages are numbered from 0, so the default cannot be told from "read up to the
    // first message". Set it on purpose.
    int LastReadMessageId = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerUpdatesLumoraChatMembershipMessageReadIdArgs, (),
                      (ChatChannelId, LastReadMessageId))

struct PlayerUpdatesLumoraChatMembershipMessageReadIdResults : HubResult {
    std::optional<Values::LumoraChatMembership> LumoraChatMembership;
};
BOOST_DESCRIBE_STRUCT(PlayerUpdatesLumoraChatMembershipMessageReadIdResults, (HubResult),
                      (LumoraChatMembership))

struct ChildUpdatesPermissionsArgs {
    // Same shape as `ChildCompletesAgeGateArgs` but a separate type, so one request cannot be
    // passed for the other and each can change alone.
    std::optional<Corvanta::ChildPermissions> ChildPermissions;
};
BOOST_DESCRIBE_STRUCT(ChildUpdatesPermissionsArgs, (), (ChildPermissions))

struct ChildUpdatesPermissionsResult : HubResult {
    std::optional<Corvanta::ChildPermissions> ChildPermissions;
};
BOOST_DESCRIBE_STRUCT(ChildUpdatesPermissionsResult, (HubResult), (ChildPermissions))

struct ServerVerifiesXboxIdTokenArgs {
    std::string IdToken;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesXboxIdTokenArgs, (), (IdToken))

struct ServerVerifiesXboxIdTokenResult : HubResult {
    // Starts false, so a reply that nobody filled in reads as a token that was not accepted. Check
    // it before using the ids below.
    bool ValidToken = false;
    std::string XboxPartnerXUID;
    std::string XboxAccountId;
    std::string XboxAgeGroup;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesXboxIdTokenResult, (HubResult),
                      (ValidToken, XboxPartnerXUID, XboxAccountId, XboxAgeGroup))

struct ServerVerifiesPS4IdTokenArgs {
    std::string IdToken;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesPS4IdTokenArgs, (), (IdToken))

struct ServerVerifiesPS4IdTokenResult : HubResult {
    bool ValidToken = false;
    std::string PS4AccountId;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesPS4IdTokenResult, (HubResult), (ValidToken, PS4AccountId))

struct ServerVerifiesNintendoTokenArgs {
    std::string NsaToken;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesNintendoTokenArgs, (), (NsaToken))

struct ServerVerifiesNintendoTokenResult {
    // Unlike the Xbox and PS4 replies above, this one has no `HubResult` base, and its description
    // names none. It carries no status, and code written for `HubResult` cannot take it. The
    // Google, Facebook and Apple replies below are built the same way.
    std::string NintendoId;
    bool ValidToken = false;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesNintendoTokenResult, (), (NintendoId, ValidToken))

struct ServerVerifiesNintendoTokenUseCaseArgs {
    std::string RequestToken;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesNintendoTokenUseCaseArgs, (), (RequestToken))

struct ServerVerifiesNintendoTokenUseCaseResult {
    // Text alone, with no `ValidToken` beside it, so the record by itself does not say whether the
    // token was accepted.
    std::string Response;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesNintendoTokenUseCaseResult, (), (Response))

struct ServerVerifiesGoogleIdTokenResult {
    bool ValidToken = false;
    std::string GoogleUserId;
    std::string Email;
    // Separate from `ValidToken`: a genuine token can name an address that its owner never
    // confirmed. Code that relies on the address needs both to be true.
    bool EmailVerified = false;
    std::string FullName;
    std::string FirstName;
    std::string LastName;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesGoogleIdTokenResult, (),
                      (ValidToken, GoogleUserId, Email, EmailVerified, FullName, FirstName, LastName))

struct ServerVerifiesFacebookAuthenticationTokenResult {
    bool ValidToken = false;
    // This reply has no user id and no `EmailVerified`, unlike the Google and Apple ones, so code
    // shared by the three cannot count on them.
    std::string Email;
    std::string FullName;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesFacebookAuthenticationTokenResult, (), (ValidToken, Email, FullName))

struct ServerVerifiesAppleIdentityTokenResult {
    bool ValidToken = false;
    std::string AppleUserId;
    std::string Email;
    bool EmailVerified = false;
    std::string FullName;
    std::string FirstName;
    std::string LastName;
};
BOOST_DESCRIBE_STRUCT(ServerVerifiesAppleIdentityTokenResult, (),
                      (ValidToken, AppleUserId, Email, EmailVerified, FullName, FirstName, LastName))

/// The fixed descriptions of the reasons for a report.
namespace ReportReasonsExtensions {

// `inline` gives the six views one definition across all the sources that include this header.
// They point at string literals, which last as long as the program, so a returned description can
// be kept without a copy.
inline constexpr std::string_view CHEATING = "Cheating",
                                  VERBAL = "Verbal abuse, harassment and offensive language.",
                                  AFK = "Leaving the game or was AFK.", HATE_SPEECH = "Hate speech",
                                  OFFENSIVE_USERNAME = "Offensive or inappropriate username.",
                                  OTHER = "Other";

/// "Reason not provided." for a number that names no reason.
std::string_view GetReportedReasonDescription(ReportReasons reason);

} // namespace ReportReasonsExtensions

} // namespace Corvanta::Lumora::Cloud::Shared::Application::UseCases
