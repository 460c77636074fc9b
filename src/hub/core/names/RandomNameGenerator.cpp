/*
 * Builds a name from one game's words and a number. The other two overloads only choose the game,
 * from a random source or from `HubManager`, and pass it on.
 */
#include "hub/core/names/RandomNameGenerator.h"

#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "hub/core/HubManager.h"
#include "hub/core/names/NameGeneratorSource.h"

namespace Corvanta::Lumora::Infrastructure::NameGenerator {
namespace {

constexpr int kBadNumbers[] = {420, 666};

// Throws for an empty list, where no index is valid.
const auto& AnyOf(const auto& items) {
    return items.at(size_t(Random::Range(0, Count(items))));
}

// Draws again until the number is not in `kBadNumbers`.
int DrawNumber() {
    for (;;)
        if (const int number = Random::Range(1, 1000); !Contains(kBadNumbers, number))
            return number;
}

} // namespace

std::string RandomNameGenerator::GenerateName() {
    return GenerateName(AnyOf(NameGeneratorSource::All()).Game);
}

std::string RandomNameGenerator::GenerateName(VellowayHubGame game) {
    const NameGeneratorSource& source = NameGeneratorSource::For(game);
    const std::string& adjective = AnyOf(source.Adjectives);
    const std::string& noun = AnyOf(source.Nouns);
    // Padded with zeros to three digits: 7 becomes 007.
    return fmt::format("{0}{1}{2:03}", adjective, noun, DrawNumber());
}

std::string RandomNameGenerator::GenerateNameForCurrentGame() {
    return GenerateName(HubManager::HubGame());
}

} // namespace Corvanta::Lumora::Infrastructure::NameGenerator
