/*
 * Loads the word lists from the packaged JSON once and finds the one for a game.
 */
#include "hub/core/names/NameGeneratorSource.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/io/Files.h"

namespace Corvanta::Lumora::Infrastructure {

BOOST_DESCRIBE_STRUCT(NameGeneratorSource, (), (Game, Adjectives, Nouns))

const std::vector<NameGeneratorSource>& NameGeneratorSource::All() {
    // Kept until the program ends, so references returned by both functions stay valid.
    static const auto sources =
        Json::Read<std::vector<NameGeneratorSource>>(Files::Read(Files::AssetsFolder() / "names.json"));
    return sources;
}

const NameGeneratorSource& NameGeneratorSource::For(VellowayHubGame game) {
    const auto* own =
        FindIf(All(), [game](const NameGeneratorSource& source) { return source.Game == game; });
    // `at(0)` throws when the file holds no sources.
    return own ? *own : All().at(0);
}

} // namespace Corvanta::Lumora::Infrastructure
