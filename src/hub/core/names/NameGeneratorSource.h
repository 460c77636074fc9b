#pragma once

#include "hub/core/values/VellowayHubGame.h"

namespace Corvanta::Lumora::Infrastructure {

/// The words that one game makes names from. They are packaged in assets/names.json.
struct NameGeneratorSource {
    VellowayHubGame Game = VellowayHubGame::Unknown;
    std::vector<std::string> Adjectives, Nouns;

    static const std::vector<NameGeneratorSource>& All();

    /// A game without words of its own borrows the first source's.
    static const NameGeneratorSource& For(VellowayHubGame game);
};

} // namespace Corvanta::Lumora::Infrastructure
