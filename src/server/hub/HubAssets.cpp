/*
 * Serves the hub's picture catalogues and the pictures they name. The catalogues are read from the
 * assets folder once, on first use, and stay in memory; the same copy decides which picture routes
 * exist and which avatars a player may choose. A catalogue reply is a fresh copy with the caller's
 * base address put before the picture paths, while a picture's bytes are read from disk at each
 * request.
 */
#include "server/hub/HubAssets.h"

#include "core/data/Json.h"
#include "core/io/Files.h"

namespace Corvanta::Server {
namespace {

constexpr const char* kRoot = "/assets/";

struct Catalogues {
    // Avatars is an object holding an "avatars" array, GameIcons a bare array; Addressed relies on
    // that difference. These empty values are what is served when a catalogue's file is absent.
    Json::Value Avatars = Json::Object{{"avatars", Json::Array()}};
    Json::Value GameIcons = Json::Array();
    /// The hub's other games: none, since this one is left out of its own list.
    Json::Value AllGames = Json::Object{{"hubGames", Json::Array()}};
};

Json::Value ReadCatalogue(const Files::Path& file, Json::Value otherwise) {
    const auto text = Files::ReadIfExists(file);
    return text ? Json::Parse(*text) : otherwise;
}

const Catalogues& TheCatalogues() {
    // The static is filled by the first caller only, even if several threads arrive together, so a
    // catalogue file changed later is not seen until the server restarts.
    static const Catalogues catalogues = [] {
        const Files::Path folder = Files::AssetsFolder() / "hub";
        Catalogues read;
        read.Avatars = ReadCatalogue(folder / "Avatars/Avatars.json", read.Avatars);
        read.GameIcons = ReadCatalogue(folder / "GameIcons/GameIcons.json", read.GameIcons);
        read.AllGames = ReadCatalogue(folder / "AllGames/AllGames.json", read.AllGames);
        return read;
    }();
    return catalogues;
}

const Json::Array& AvatarsOf(const Catalogues& catalogues) {
    return catalogues.Avatars.as_object().at("avatars").as_array();
}

/// The catalogue with each picture's address made whole.
Json::Value Addressed(Json::Value catalogue, const std::string& base) {
    // The catalogue came by value, so the shared one keeps its bare paths; writing into that one
    // would put a second base before the first on the next reply.
    Json::Array& entries =
        catalogue.is_object() ? catalogue.as_object().at("avatars").as_array() : catalogue.as_array();
    for (Json::Value& entry : entries)
        if (auto* url = entry.as_object().if_contains("URL"); url && url->is_string())
            *url = base + std::string(url->get_string());
    return catalogue;
}

void AddPictures(Router& router, const Json::Array& entries) {
    for (const Json::Value& entry : entries) {
        const auto* url = entry.as_object().if_contains("URL");
        if (!url || !url->is_string() || !url->get_string().starts_with(kRoot))
            continue;
        const std::string path(url->get_string());
        // Dropping the 8 characters of kRoot turns "/assets/Avatars/a.png" into "Avatars/a.png"
        // under the hub folder.
        const Files::Path file = Files::AssetsFolder() / "hub" / path.substr(std::string_view(kRoot).size());
        router.Add("GET", path, [file](const Request&) {
            const auto bytes = Files::ReadIfExists(file);
            if (!bytes)
                throw Refusal(Status::NotFound, "There is nothing at this path");
            return Response{.Body = *bytes, .ContentType = "image/png"};
        });
    }
}

} // namespace

void AddHubAssetRoutes(Router& router) {
    const Catalogues& catalogues = TheCatalogues();
    router.Add("GET", "/assets/Avatars/Avatars.json", [&catalogues](const Request& request) {
        return Response{.Body = Json::Serialize(Addressed(catalogues.Avatars, BaseOf(request)))};
    });
    router.Add("GET", "/assets/GameIcons/GameIcons.json", [&catalogues](const Request& request) {
        return Response{.Body = Json::Serialize(Addressed(catalogues.GameIcons, BaseOf(request)))};
    });
    router.Add("GET", "/assets/AllGames/AllGames.json", [&catalogues](const Request&) {
        return Response{.Body = Json::Serialize(catalogues.AllGames)};
    });
    AddPictures(router, AvatarsOf(catalogues));
    AddPictures(router, catalogues.GameIcons.as_array());
}

bool IsOfferedAvatar(std::string_view id) {
    return std::ranges::any_of(AvatarsOf(TheCatalogues()), [&](const Json::Value& entry) {
        const auto& avatar = entry.as_object();
        const auto* entryId = avatar.if_contains("Id");
        // An entry without IsHidden, or with one that is not a boolean, counts as shown.
        const auto* hidden = avatar.if_contains("IsHidden");
        return entryId && entryId->is_string() && entryId->get_string() == id &&
               !(hidden && hidden->is_bool() && hidden->get_bool());
    });
}

std::string BaseOf(const Request& request) {
    // Only the exact value "https" gives https; any other value gives http.
    return fmt::format("{0}://{1}", request.Header("x-forwarded-proto") == "https" ? "https" : "http",
                       request.Header("host"));
}

} // namespace Corvanta::Server
