/*
 * Checks what GlobalInstaller binds for the multiplayer client: which connection settings an
 * edition gets, and that the payload options come from one shared provider. Each test installs
 * into a container of its own and inspects what it resolves.
 */
#include "app/config/ServiceAddresses.h"
#include "app/installers/GlobalInstaller.h"
#include "app/switches/Edition.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"
#include "multiplayer/client/MultiplayerConnectionSettings.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace Plexor::Client;

struct MultiplayerClient : testing::Test {
    ~MultiplayerClient() override {
        ServiceAddresses::Reset();
        Edition::SetCurrent(Before);
    }

    // Captured while the fixture is built, before a test changes the edition, so the destructor
    // can put it back.
    const Edition Before = Edition::Current();
};

TEST_F(MultiplayerClient, ASubmissionBuildTalksToTheLiveServiceAndAnyOtherToTheDevelopmentOne) {
    ServiceAddresses::SetServerUrl("http://household.test:8460");
    for (const bool isSubmission : {true, false}) {
        Edition edition = Edition::Desktop();
        edition.IsSubmissionBuild = isSubmission;
        Edition::SetCurrent(edition);
        // A new container for each round, so the binding is made under the edition just set.
        Container project;
        GlobalInstaller::InstallMultiplayerClient(project);
        const auto& settings = project.Resolve<IMultiplayerConnectionSettings>();
        // Both casts are checked, so exactly one of the two types may match. The address and the
        // time-out are the same for either.
        EXPECT_EQ(dynamic_cast<const LiveMultiplayerConnectionSettings*>(&settings) != nullptr, isSubmission);
        EXPECT_EQ(dynamic_cast<const DevMultiplayerConnectionSettings*>(&settings) != nullptr, !isSubmission);
        EXPECT_EQ(settings.BaseUrl(), "http://household.test:8460/multiplayer");
        EXPECT_EQ(settings.Timeout(), TimeSpan::FromSeconds(15));
    }
}

TEST_F(MultiplayerClient, OneProviderOfThePayloadOptionsServesTheWholeClient) {
    Container project;
    GlobalInstaller::InstallMultiplayerClient(project);
    auto& provider = project.Resolve<Providers::IJsonSerializerSettingsProvider>();
    // The interface and the concrete type must resolve to the same object, or the client could
    // read options from two places.
    EXPECT_EQ(&provider, &project.Resolve<Providers::JsonSerializerSettingsProvider>());
    EXPECT_TRUE(provider.Get().TypeNames);
    // Type names are switched on for this provider only; the shared default stays without them.
    EXPECT_FALSE(DefaultJsonSerializerSettings::Default().TypeNames);
}

} // namespace
} // namespace Corvanta
