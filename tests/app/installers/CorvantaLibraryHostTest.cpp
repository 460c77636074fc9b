/*
 * Checks that the host installed for the shared libraries answers from the game's present server
 * address and packaged settings, and that asking for a host when none is installed throws.
 */
#include "app/installers/CorvantaLibraryHost.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "core/ScopeExit.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

TEST(CorvantaLibraryHost, TheLibrariesHearOfTheServerAndTheSettingsTheGameHasNow) {
    const ScopeExit restore([] {
        ServiceAddresses::Reset();
        PackagedSettings::Reset();
    });
    // Taken once and kept through the changes below, so the host has to look up its values at each
    // call and not when it is made.
    const ILibraryHost& host = ILibraryHost::Current();
    ServiceAddresses::SetServerUrl("https://one.example/");
    EXPECT_EQ(host.HubApi(), "https://one.example/api/");
    ServiceAddresses::SetServerUrl("http://[::1]:9000");
    // An IPv6 host comes without its brackets, while the addresses built from it keep them.
    EXPECT_EQ(host.ServerHost(), "::1");
    EXPECT_EQ(host.HubApi(), "http://[::1]:9000/api/");
    EXPECT_EQ(host.Analytics(), "http://[::1]:9000/analytics");

    PackagedSettings settings = PackagedSettings::Current();
    settings.ProductName = "Selnor Lines";
    settings.Version = "9.8.7";
    settings.PingAddress = "echo.example";
    PackagedSettings::SetCurrent(settings);
    EXPECT_EQ(host.ProductName(), "Selnor Lines");
    EXPECT_EQ(host.Version(), "9.8.7");
    EXPECT_EQ(host.PingAddress(), "echo.example");
}

TEST(CorvantaLibraryHost, ALibraryWithoutItsGamesHostSaysSoRatherThanGuess) {
    ILibraryHost::Install(nullptr);
    // The host is global, so a new one is installed on the way out for whatever runs next.
    const ScopeExit restore([] { ILibraryHost::Install(std::make_shared<CorvantaLibraryHost>()); });
    EXPECT_THROW(ILibraryHost::Current(), std::logic_error);
}

} // namespace
} // namespace Corvanta
