#pragma once

#include "hub/core/values/VellowayHubGame.h"

namespace Corvanta::Lumora::Infrastructure::NameGenerator {

class INameGenerator {
public:
    virtual ~INameGenerator() = default;

    /// From the words of any game.
    virtual std::string GenerateName() = 0;
    virtual std::string GenerateName(VellowayHubGame game) = 0;
    virtual std::string GenerateNameForCurrentGame() = 0;
};

/// Default display names: an adjective, a noun and three digits, as in RapidTrain042.
class RandomNameGenerator : public INameGenerator {
public:
    std::string GenerateName() override;
    std::string GenerateName(VellowayHubGame game) override;
    std::string GenerateNameForCurrentGame() override;
};

} // namespace Corvanta::Lumora::Infrastructure::NameGenerator

namespace Corvanta {
using Lumora::Infrastructure::NameGenerator::INameGenerator;
using Lumora::Infrastructure::NameGenerator::RandomNameGenerator;
} // namespace Corvanta
