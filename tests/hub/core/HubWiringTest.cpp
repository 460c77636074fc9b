/*
 * Checks what the hub's installer puts into a container: by hand in the first test, and through
 * the running game in the second. The first binds a host's own contract, installs the hub over it,
 * starts the container, then resolves contracts and counts the frame messages on its bus. The
 * second launches the application and uses the installer's global lookup. Order matters in them:
 * the store before the install, the host's binding before the hub's, and the log capture before
 * the launch.
 */
#include "app/libs/storage/InMemoryStorage.h"
#include "app/libs/storage/PersistentStorage.h"
#include "core/ScopeExit.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/LumoraGlobalInstaller.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/bus/FrameEvents.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"
#include "hub/core/input/LumoraInputActionKeyManager.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/screens/HubViewState.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using namespace Lumora::Infrastructure;

// It needs no members: the test only asks by cast whether this type is still the one bound.
struct HostControllerSupport : ILumoraControllerInputSupport {};

using HubWiring = EngineTest;

TEST_F(HubWiring, OneObjectServesBothContractsAndTheHostsOwnBindingStays) {
    // The hub's values live in the platform's store, which the privacy consent reads when it is made.
    VLW::Storage::PersistentStorage::Init(std::make_shared<InMemoryStorage>());
    // The container, declared later, is destroyed first, so the store is still there while its
    // objects go.
    const ScopeExit forget([] { VLW::Storage::PersistentStorage::Reset(); });
    Container container(&Project());
    container.Bind<ILumoraControllerInputSupport, HostControllerSupport>();
    LumoraGlobalInstaller::InstallBindings(container);
    container.Start();

    // The two contracts may be different subobjects with different addresses, so both are cast to
    // the concrete class before comparing. A wrong binding makes the reference cast throw, which
    // fails the test.
    EXPECT_EQ(static_cast<void*>(
                  &dynamic_cast<LumoraCloudTokenProvider&>(container.Resolve<ILumoraCloudTokenProvider>())),
              static_cast<void*>(
                  &dynamic_cast<LumoraCloudTokenProvider&>(container.Resolve<ILumoraCloudTokenStore>())));
    EXPECT_EQ(static_cast<void*>(
                  &dynamic_cast<LumoraCloudSaveProvider&>(container.Resolve<ILumoraCloudSaveProvider>())),
              static_cast<void*>(
                  &dynamic_cast<LumoraCloudSaveProvider&>(container.Resolve<ILumoraCloudSaveStore>())));
    EXPECT_TRUE(dynamic_cast<HostControllerSupport*>(&container.Resolve<ILumoraControllerInputSupport>()));
    EXPECT_TRUE(dynamic_cast<BadWordProfanityFilter*>(
        &container.Resolve<Lumora::Infrastructure::IProfanityFilter>()));
    EXPECT_TRUE(dynamic_cast<NullLumoraAnalytics*>(&container.Resolve<ILumoraAnalytics>()));
    // The screens are made with what they ask for.
    for (const auto type : {VLW::Hub::HubViewStateType::CreateProfile, VLW::Hub::HubViewStateType::Profile,
                            VLW::Hub::HubViewStateType::HubError, VLW::Hub::HubViewStateType::Reconnecting})
        EXPECT_EQ(container.Resolve<VLW::Hub::HubViewState>(type).StateType(), type);
    EXPECT_FALSE(
        container.Resolve<Lumora::Inputs::ILumoraInputActionKeyManager>().LumoraInputActionKeyBarUI());

    // The loop object was made when the container started, and its frames reach the bus.
    EXPECT_TRUE(SceneObject::FindInScenes("IFrameEvents"));
    // Counting begins after the start, so two steps must give exactly 2: one message a frame,
    // neither doubled nor lost.
    int frames = 0;
    container.Resolve<IMessageBus>().SubscribeToMessage<Lumora::Core::Message::UpdateMessage>(
        [&](const auto&) { ++frames; });
    Step(2);
    EXPECT_EQ(frames, 2);
}

using HubWiringInTheGame = AppTest;

TEST_F(HubWiringInTheGame, TheGameRunsTheHubsInstallerAndItsSecretsLieInTheDataFolder) {
    const LogCapture logged;
    Launch();
    ASSERT_TRUE(ReachesMenus());
    EXPECT_FALSE(LumoraGlobalInstaller::Get<ILumoraPrivacyConsent>().ConsentGranted());
    EXPECT_TRUE(dynamic_cast<UrlOpener*>(&LumoraGlobalInstaller::Get<IUrlOpener>()));
    EXPECT_TRUE(dynamic_cast<VLW::Hub::CrossAppGameInviteJoiner*>(
        &LumoraGlobalInstaller::Get<VLW::Hub::ICrossAppGameInviteJoiner>()));
    // The hub asks for the other games' icons once, when it starts.
    EXPECT_EQ(std::ranges::count(logged.Lines, "LumoraGameIconProvider: Initialise"), 1);
    // No step lies between the set and the look at the disk, so the token has to be written within
    // the call, to a file named by its key.
    Get<ILumoraCloudTokenStore>().SetToken("t0ken");
    EXPECT_TRUE(std::filesystem::exists(DataFolder.Path / std::string(LumoraCloudTokenProvider::TOKEN_KEY)));
}

} // namespace
} // namespace Corvanta
