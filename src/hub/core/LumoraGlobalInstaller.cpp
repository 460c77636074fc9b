#include "hub/core/LumoraGlobalInstaller.h"

#include "hub/accounts/age/AgeGate.h"
#include "hub/accounts/age/KWSProvider.h"
#include "hub/accounts/age/ParentVerification.h"
#include "hub/accounts/login/EmailLoginProvider.h"
#include "hub/accounts/login/LoginProviderManager.h"
#include "hub/accounts/login/RemoteLoginProvider.h"
#include "hub/accounts/login/oauth/OAuthLoginProviders.h"
#include "hub/accounts/profile/ChangeName.h"
#include "hub/accounts/profile/CreateProfile.h"
#include "hub/accounts/profile/PickAvatar.h"
#include "hub/accounts/profile/Profile.h"
#include "hub/accounts/profile/PublicProfileProvider.h"
#include "hub/accounts/settings/AccountSettings.h"
#include "hub/accounts/settings/DeleteAccountFlow.h"
#include "hub/accounts/settings/HelpAndSupport.h"
#include "hub/accounts/settings/SettingsTab.h"
#include "hub/accounts/signin/CheckEmail.h"
#include "hub/accounts/signin/ContinueWithEmail_Address.h"
#include "hub/accounts/signin/ContinueWithEmail_CreateAccount.h"
#include "hub/accounts/signin/ContinueWithEmail_EnterRemoteLoginCode.h"
#include "hub/accounts/signin/ContinueWithEmail_Login.h"
#include "hub/accounts/signin/ContinueWithProvider.h"
#include "hub/accounts/signin/DisplayRemoteLoginCode.h"
#include "hub/accounts/signin/ForgotPassword.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/accounts/signin/Welcome.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/LumoraAudioPlayer.h"
#include "hub/core/bus/FrameEvents.h"
#include "hub/core/bus/MessageBus.h"
#include "hub/core/cloud/HubAPIClient.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "hub/core/crypto/EncryptionKeyProvider.h"
#include "hub/core/crypto/LocalDataStore.h"
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"
#include "hub/core/deeplinks/LumoraDeepLinkingManager.h"
#include "hub/core/input/LumoraControllerReconnectionHelper.h"
#include "hub/core/input/LumoraInputActionKeyManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/InstalledAppsProvider.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewStateFactory.h"
#include "hub/core/screens/Reconnecting.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/storage/LumoraPersistentStorageSaveHelper.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/ChatroomConsoles.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/console/SocialConsoles.h"
#include "hub/social/friends/AddFriend.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/friends/FriendRequests.h"
#include "hub/social/games/AllGames.h"
#include "hub/social/groups/CreateGroup.h"
#include "hub/social/groups/CreateGroupConsoles.h"
#include "hub/social/groups/GroupInfo.h"
#include "hub/social/images/HubAvatarManager.h"
#include "hub/social/images/LumoraGameIconProvider.h"
#include "hub/social/invitations/InviteFriends.h"
#include "hub/social/social/Social.h"

namespace Corvanta::Lumora::Infrastructure::IOC {

using namespace DependencyContainerExtensions;

void LumoraGlobalInstaller::InstallBindings(Container& container) {
    RegisterCore(container);
    RegisterInfrastructure(container);
    RegisterPresentation(container);
}

// The loop object is made as soon as the container starts: the hub's plain classes hear the frames
// through it from the first one on.
void LumoraGlobalInstaller::RegisterCore(Container& container) {
    RegisterSingleton<IMessageBus, MessageBus>(container);
    RegisterSingletonFromNewComponentOnNewSceneObject<Core::IFrameEvents, Core::FrameEvents>(container)
        .Eager();
}

void LumoraGlobalInstaller::RegisterInfrastructure(Container& container) {
    using namespace VLW::Hub;
    RegisterSingleton<IHubAPIClient, HubAPIClient>(container);
    RegisterSingleton<ILumoraCloudTokenProvider, ILumoraCloudTokenStore, LumoraCloudTokenProvider>(container);
    RegisterSingleton<ILumoraCloudEnvironmentSettingsProvider, LumoraCloudEnvironmentSettingsProvider>(
        container);
    RegisterSingleton<CloudSaveProvider::ILumoraCloudSaveProvider, CloudSaveProvider::ILumoraCloudSaveStore,
                      CloudSaveProvider::LumoraCloudSaveProvider>(container);
    RegisterSingleton<ILumoraDeepLinkingManager, LumoraDeepLinkingManager>(container);
    RegisterSingleton<ILumoraGameIconProvider, LumoraGameIconProvider>(container);
    RegisterSingleton<ILumoraPrivacyConsent, LumoraPrivacyConsent>(container);
    RegisterSingleton<ICrossAppGameInviteJoiner, CrossAppGameInviteJoiner>(container);
    RegisterSingleton<Crypto::IEncryptionKeyProvider, Crypto::EncryptionKeyProvider>(container);
    RegisterSingleton<IExternalEntryPointManager, ExternalEntryPointManager>(container);
    RegisterSingleton<IGenericLumoraPopupProvider, GenericLumoraPopupProvider>(container);
    RegisterSingleton<IHubAllGamesManager, HubAllGamesManager>(container);
    RegisterSingleton<IHubAvatarManager, HubAvatarManager>(container);
    RegisterSingleton<IInstalledAppsProvider, InstalledAppsProvider::InstalledAppsProvider>(container);
    RegisterSingleton<Crypto::ILocalDataStore, Crypto::LocalDataStore>(container);
    RegisterSingleton<IPublicProfileProvider, PublicProfileProvider>(container);
    RegisterSingleton<ILoginProviderManager, LoginProviderManager>(container);
    RegisterSingleton<IEmailLoginProvider, EmailLoginProvider>(container);
    RegisterSingleton<IRemoteLoginProvider, RemoteLoginProvider>(container);
    RegisterSingleton<IAppleLoginProvider, NullAppleLoginProvider>(container);
    RegisterSingleton<IFacebookLoginProvider, NullFacebookLoginProvider>(container);
    RegisterSingleton<IGoogleLoginProvider, NullGoogleLoginProvider>(container);
    RegisterSingleton<INintendoLoginProvider, NullNintendoLoginProvider>(container);
    RegisterSingleton<IPS4LoginProvider, NullPS4LoginProvider>(container);
    RegisterSingleton<IXboxLoginProvider, NullXboxLoginProvider>(container);
    RegisterSingleton<IAppleOAuthLoginProvider, AppleOAuthLoginProvider>(container);
    RegisterSingleton<IGoogleOAuthLoginProvider, GoogleOAuthLoginProvider>(container);
    RegisterSingleton<INameGenerator, RandomNameGenerator>(container);
    RegisterSingleton<IUrlOpener, UrlOpener>(container);
    RegisterSingleton<IYoutubeThumbnailUrlProvider, YoutubeThumbnailUrlProvider>(container);
    // The sound player plays on the game's mixer from sounds of its own: there is no template of it for
    // this installer to make it from.
    RegisterSingleton<ILumoraAudioPlayer, LumoraAudioPlayer>(container);
    RegisterSingletonIfUnregistered<ILumoraBuildMetadataProvider, NullLumoraBuildMetadataProvider>(container);
    RegisterSingletonIfUnregistered<ILumoraLanguageSelector, NullLumoraLanguageSelector>(container);
    RegisterSingleton<VLW::KWS::IKWSProvider, VLW::KWS::KWSProvider>(container);
    RegisterSingleton<ILumoraAnalytics, NullLumoraAnalytics>(container);
    // Notifications reach no device in this build: the do-nothing manager needs no bridge to the platform.
    RegisterSingleton<IPushNotificationManager, NullPushNotificationManager>(container);
    RegisterSingleton<IProfanityFilter, BadWordProfanityFilter>(container);
    RegisterSingleton<IHubChatManager, NullChatManager>(container);
    RegisterSingleton<Lumora::Inputs::ILumoraInputActionKeyManager,
                      Lumora::Inputs::LumoraInputActionKeyManager>(container);
    RegisterSingleton<Lumora::Inputs::ILumoraInputActionMappingsRawData,
                      Lumora::Inputs::LumoraInputActionMappingRawData>(container);
    RegisterSingletonIfUnregistered<ILumoraControllerInputSupport, NullLumoraControllerInputSupport>(
        container);
    RegisterSingletonIfUnregistered<ILumoraCrossPlayProvider, NullLumoraCrossPlayProvider>(container);
    // The icons load their own sprites, so no object configured beforehand is handed over.
    RegisterSingleton<ILumoraPlatformIconProvider, LumoraPlatformIconProvider>(container);
    RegisterSingleton<ILumoraPersistentStorageSaveHelper, LumoraPersistentStorageSaveHelper>(container)
        .Eager();
    RegisterSingleton<ILumoraControllerReconnectionHelper, LumoraControllerReconnectionHelper>(container);
    container.Bind<HubCloudServices>();
}

// Each screen is one object for the whole run, which the screen factory finds by its type.
void LumoraGlobalInstaller::RegisterPresentation(Container& container) {
    using namespace VLW::Hub;
    BindHubScreen<CheckEmail>(container);
    BindHubScreen<Social>(container);
    BindHubScreen<Profile>(container);
    BindHubScreen<PickAvatar>(container);
    BindHubScreen<AllGames>(container);
    BindHubScreen<AddFriend>(container);
    BindHubScreen<FriendRequests>(container);
    BindHubScreen<Chatroom>(container);
    BindHubScreen<CreateGroup>(container);
    BindHubScreen<GroupInfo>(container);
    BindHubScreen<FriendInfo>(container);
    BindHubScreen<ChangeName>(container);
    BindHubScreen<ForgotPassword>(container);
    BindHubScreen<PasswordEmailSent>(container);
    BindHubScreen<HubErrorViewState>(container);
    BindHubScreen<Reconnecting>(container);
    BindHubScreen<Welcome>(container);
    BindHubScreen<CreateAccount_ThankYou>(container);
    BindHubScreen<CreateProfile>(container);
    BindHubScreen<FTUEPickAvatar>(container);
    BindHubScreen<InviteFriends>(container);
    BindHubScreen<DisplayRemoteLoginCode>(container);
    BindHubScreen<ParentVerification>(container);
    BindHubScreen<ParentVerificationEmailAddress>(container);
    BindHubScreen<ContinueWithProvider>(container);
    BindHubScreen<ContinueWithEmail_Address>(container);
    BindHubScreen<ContinueWithEmail_CreateAccount>(container);
    BindHubScreen<ContinueWithEmail_Login>(container);
    BindHubScreen<AccountSettings>(container);
    BindHubScreen<HelpAndSupport>(container);
    BindHubScreen<EnterRemoteLoginCode>(container);
    BindHubScreen<RemoteLoginSuccessful>(container);
    BindHubScreen<ContinueWithEmail_EnterRemoteLoginCode_Login>(container);
    BindHubScreen<ContinueWithEmail_EnterRemoteLoginCode_CreateAccount>(container);
    BindHubScreen<DeleteAccount_Confirmation>(container);
    BindHubScreen<PrivacyConsent>(container);
    BindHubScreen<PrivacyPolicy>(container);
    BindHubScreen<SettingsTab>(container);
    BindHubScreen<ContinueWithConsole>(container);
    BindHubScreen<SocialConsoles>(container);
    BindHubScreen<ChatroomConsoles>(container);
    BindHubScreen<SelectFriendsForChat>(container);
    BindHubScreen<CreateGroupConsoles>(container);
    BindHubScreen<ChatInfo>(container);
    BindHubScreen<AgeGate>(container);
}

} // namespace Corvanta::Lumora::Infrastructure::IOC
