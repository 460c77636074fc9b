#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvanta {

/// Names such as people give themselves, from the word lists in assets/words.
class DisguisedAINameGenerator {
public:
    using Names = std::vector<std::string>;

    /// Loads the lists, once. Asking for a name does so too.
    void Initialize();

    /// Mostly a listed name that is not excluded, and otherwise a made-up one.
    std::optional<std::string> GenerateDisguisedAIName(const Names& exclusions);

    /// Such as "MistyHeron042".
    std::string GenerateName();

    /// Absent if a hundred draws were all excluded.
    static std::optional<std::string> GenerateNameFromList(const Names& names, const Names& exclusions = {});

private:
    /// Numbers that a made-up name never ends in.
    static constexpr int m_BadNumbers[] = {420, 666};

    Names m_DisguisedAINames, m_NameAdjectives, m_NameNouns;
};

} // namespace Corvanta
