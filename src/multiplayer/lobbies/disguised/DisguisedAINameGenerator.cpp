/*
 * Makes up player names from three word files. GenerateDisguisedAIName() loads them if needed,
 * then draws whether to build a name from an adjective, a noun and a number or to take a finished
 * one. Both ways pick their words through GenerateNameFromList(), which draws again when it hits
 * an excluded name.
 */
#include "multiplayer/lobbies/disguised/DisguisedAINameGenerator.h"

#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"

namespace Corvanta {
namespace {

constexpr float kShareOfMadeUpNames = 0.3f;
constexpr int kMaxDraws = 100, kLargestNumber = 999;

void LoadOnce(DisguisedAINameGenerator::Names& words, const std::string& listName) {
    // A list that came out empty is read again at the next call.
    if (!words.empty())
        return;
    std::string text = Files::Read(Files::AssetsFolder() / "words" / (listName + ".txt"));
    // Makes all line endings alike. A Windows ending turns into two line feeds, and the erase
    // below removes any empty piece between them.
    std::ranges::replace(text, '\r', '\n');
    words = Strings::Split(text, "\n");
    std::erase(words, "");
}

} // namespace

void DisguisedAINameGenerator::Initialize() {
    LoadOnce(m_DisguisedAINames, "DisguisedAINames");
    LoadOnce(m_NameAdjectives, "NameAdjectives");
    LoadOnce(m_NameNouns, "NameNouns");
}

std::optional<std::string> DisguisedAINameGenerator::GenerateDisguisedAIName(const Names& exclusions) {
    Initialize();
    // Made-up names are not compared with the exclusions.
    if (Random::Range(0.0f, 1.0f) < kShareOfMadeUpNames)
        return GenerateName();
    return GenerateNameFromList(m_DisguisedAINames, exclusions);
}

std::string DisguisedAINameGenerator::GenerateName() {
    Initialize();
    const std::string adjective = GenerateNameFromList(m_NameAdjectives).value_or("");
    const std::string noun = GenerateNameFromList(m_NameNouns).value_or("");
    int number;
    do {
        // The upper bound is not drawn, hence the + 1 to reach 999.
        number = Random::Range(1, kLargestNumber + 1);
    } while (Contains(m_BadNumbers, number));
    return fmt::format("{0}{1}{2:03}", adjective, noun, number);
}

std::optional<std::string> DisguisedAINameGenerator::GenerateNameFromList(const Names& names,
                                                                          const Names& exclusions) {
    // Draws can repeat, so a long exclusion list may end in no name although a free one is left.
    // The test for empty comes before the draw, which needs at least one index.
    for (int draw = 0; draw < kMaxDraws && !names.empty(); ++draw)
        if (const std::string& name = names[Random::Range(0, Count(names))]; !Contains(exclusions, name))
            return name;
    return std::nullopt;
}

} // namespace Corvanta
