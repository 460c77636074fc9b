/*
 * Builds the table of the maker's applications from a compact list of constant rows, and finds in
 * it the row of a given game or of the running one. The identifiers and store paths are derived
 * once, on first use; later lookups hand out pointers into that one table, which callers must not
 * delete. Link bases and the device kind are read from the current settings on each call, so the
 * same entry can give different links once those change.
 */
#include "hub/core/apps/VellowayAppInfo.h"

#include "core/Log.h"
#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "hub/core/HubHost.h"
#include "hub/core/RegionProvider.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"

namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider {
namespace {

using Game = VellowayHubGame;

struct Row {
    Game HubGame;
    const char* Name;
    const char* Product;                ///< Rows that are one product under regional names share it.
    const char* StorePath = nullptr;    ///< The name, unless given.
    const char* AppleProduct = nullptr; ///< The product, unless given.
};

// Order matters: a lookup by game takes the first match, and the two `Darrik2` rows must stay
// adjacent and in this order because `GetForGame` steps from one to the next.
constexpr Row kRows[] = {
    {Game::Tarnel, "Tarnel", "tarnel"},
    {Game::Vossel, "Vossel", "vossel"},
    {Game::Orlane, "Orlane", "orlane"},
    {Game::Unknown, "Vossel Mini", "vosselmini"},
    {Game::Pruvik2, "Pruvik 2", "zpj2"},
    {Game::Unknown, "Darrik One", "darrikgame"},
    {Game::Unknown, "Wendrel", "darrikgame", "WendrelOne"},
    {Game::Unknown, "Stavrig", "stavrig"},
    {Game::Unknown, "Pruvik", "zpjmobile"},
    {Game::Unknown, "Pruvik Extra", "zpjv"},
    {Game::Unknown, "Zembrix", "zembrix"},
    {Game::LumoraApp, "Lumora", "lumoraapp", "LumoraApp"},
    {Game::Selnor, "Selnor", "selnor"},
    {Game::Darrik2, "Wendrel", "darrik2", nullptr, "wendrel2"},
    {Game::Darrik2, "Darrik", "darrik2"},
    {Game::Corvanta, "Corvanta", "corvanta"},
    {Game::Fennix2, "Fennix", "fennix"},
};

/// None of these is in a real store, so their ids are made from their names.
VellowayAppInfo Describe(const Row& row) {
    const std::string maker = "example.velloway.", product = row.Product;
    // Spaces are dropped, so "Pruvik 2" gives the path "Pruvik2" and, lower-cased below, the store
    // id "id-pruvik2".
    const std::string storePath = Strings::Replace(row.StorePath ? row.StorePath : row.Name, " ", "");
    const bool isOnDesktop = row.HubGame == Game::Corvanta || row.HubGame == Game::Fennix2;
    // An Apple product overrides only the Apple identifier: the first `Darrik2` row ends in
    // "darrik2" on Android but in "wendrel2" on Apple.
    return {
        .Game = row.HubGame,
        .AppName = row.Name,
        .WebStoreUrl = storePath,
        .RawAppScheme = "vlw-" + product,
        .AndroidIdentifier = maker + product,
        .AppleIdentifier = maker + (row.AppleProduct ? row.AppleProduct : product),
        .StandaloneIdentifier = isOnDesktop ? maker + product : "",
        .IOSStoreId = "id-" + Strings::ToLower(storePath),
        .GoogleWebClientId = row.HubGame == Game::Unknown ? "" : product + ".web.velloway.example",
        .FacebookAppId = row.HubGame == Game::Fennix2 ? "" : "app-" + product,
    };
}

HubLinks Links() {
    return HubGameSettings::Current().Links;
}

const VellowayAppInfo* FirstOf(Game game) {
    return FindIf(VellowayAppInfo::AllApps(),
                  [game](const VellowayAppInfo& app) { return app.Game == game; });
}

} // namespace

const std::vector<VellowayAppInfo>& VellowayAppInfo::AllApps() {
    // Built on the first call and never changed, so pointers into it stay valid while the program
    // runs.
    static const auto apps = Transform(kRows, Describe);
    return apps;
}

const VellowayAppInfo* VellowayAppInfo::GetForGame(VellowayHubGame game) {
    // Several rows carry `Unknown`, so a search for it would return whichever of them comes first.
    if (game == VellowayHubGame::Unknown) {
        Log::Info("VellowayAppInfo: GetForGame: Requesting unknown game, returning null");
        return nullptr;
    }
    // This game has two rows: its American name, and then the one it has elsewhere.
    if (game == VellowayHubGame::Darrik2 && VLW::Hub::RegionProvider::GetTwoLetterISORegionName() != "US")
        return FirstOf(game) + 1;
    return FirstOf(game);
}

const VellowayAppInfo* VellowayAppInfo::CurrentApp() {
    // Resolved afresh on every call rather than kept: the host's settings may be replaced while the
    // hub runs, and the table is short.
    const VellowayHubGame game =
        Cloud::LumoraGameProvider::LoadFromResources(Cloud::LumoraGameProvider::DefaultResourceName).Game;
    if (const VellowayAppInfo* app = FirstOf(game))
        return app;
    const HubGameSettings settings = HubGameSettings::Current();
    Log::Error("VellowayAppInfo: CurrentApp is null");
    Log::Error("VellowayAppInfo: Application.identifier:  [" + settings.Identifier + "]");
    Log::Error("VellowayAppInfo: Application.productName: [" + settings.ProductName + "]");
    Log::Error(fmt::format("VellowayAppInfo: AllApps.Length:          [{0}]", AllApps().size()));
    return nullptr;
}

// The reference points into this entry and lasts only as long as it does. A device that is neither
// iOS nor Android gets the standalone identifier, which is empty for most rows.
const std::string& VellowayAppInfo::Identifier() const {
    const HubSwitches device = HubSwitches::Current();
    return device.IsIos ? AppleIdentifier : device.IsAndroid ? AndroidIdentifier : StandaloneIdentifier;
}

// On phones this picks the web links, not the `market:` or `IosAppStore` ones, which have methods
// of their own.
std::string VellowayAppInfo::GetAppStoreUrl() const {
    const HubSwitches device = HubSwitches::Current();
    return device.IsIos ? IOSWebStoreUrl() : device.IsAndroid ? AndroidWebStoreURL() : GenericWebStoreURL();
}

std::string VellowayAppInfo::AndroidWebStoreURL() const {
    return Links().AndroidWebStore + "/store/apps/details?id=" + AndroidIdentifier;
}

std::string VellowayAppInfo::IOSAppStoreURL() const {
    return Links().IosAppStore + "/app/" + IOSStoreId;
}

std::string VellowayAppInfo::IOSWebStoreUrl() const {
    return Links().IosWebStore + "/app/" + IOSStoreId;
}

// Joined without a slash, unlike the links above, so the configured page must itself end in
// whatever separator it needs.
std::string VellowayAppInfo::GenericWebStoreURL() const {
    return Links().StorePage + WebStoreUrl;
}

// Base64 keeps the quotes and braces of the JSON out of the link. A null argument leaves the bare
// scheme.
std::string VellowayAppInfo::GenerateAppSchemePayload(const Json::Value& argument) const {
    return AppScheme() + (argument.is_null() ? "" : Bytes::ToBase64(Json::Serialize(argument)));
}

} // namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider
