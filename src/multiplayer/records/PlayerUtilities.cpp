/*
 * Looks up character names in the translated texts and chooses the name to show for a player. The
 * platform's name comes from a callback held in one function-local static, which
 * SetPlatformNameSource replaces; until one is set, the member's own display name is used.
 */
#include "multiplayer/records/PlayerUtilities.h"

#include "app/switches/PlatformChecker.h"
#include "core/Texts.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta::PlayerUtilities {
namespace {

std::function<std::string()>& PlatformNameSource() {
    static std::function<std::string()> source;
    return source;
}

} // namespace

std::string GetCharacterDisplayName(std::string_view characterId) {
    return Texts::Translate(fmt::format("Content/Text/Character_{0}", characterId));
}

std::string GetCharacterShortDisplayName(std::string_view characterId) {
    return Texts::Translate(fmt::format("Content/Text/Character_{0}_Short", characterId));
}

std::vector<std::string> GetCharacterDisplayNames(const OrderedMap<std::string, LobbyUserData>& users) {
    return Transform(users,
                     [](const auto& entry) { return GetCharacterDisplayName(entry.second.CharacterId); });
}

std::string GetDisplayName(bool isLocalPlayer, const LobbyUserData& user) {
    // The source is tested before it is called, since calling an empty std::function throws
    // std::bad_function_call. An empty answer falls through to the member's name.
    if (isLocalPlayer && PlatformChecker::IsConsole() && PlatformNameSource())
        if (std::string name = PlatformNameSource()(); !name.empty())
            return name;
    return user.GetDisplayName();
}

void SetPlatformNameSource(std::function<std::string()> source) {
    PlatformNameSource() = std::move(source);
}

} // namespace Corvanta::PlayerUtilities
