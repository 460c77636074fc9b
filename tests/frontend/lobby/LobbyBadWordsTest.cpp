/*
 * Runs a table of names through the word filter and compares the word found, or none.
 */
#include "frontend/lobby/LobbyBadWords.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

TEST(LobbyBadWords, OnlyWholeWordsAreRefusedWhateverTheirCase) {
    // A found word keeps the name's own spelling, and a hyphen, underscore or exclamation mark
    // ends it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Sunday trains", std::nullopt},
        {"Shitake and Scunthorpe", std::nullopt},
        {"", std::nullopt},
        {"what the FUCK", "FUCK"},
        {"shit!", "shit"},
        {"Big-Bastard_Express", "Bastard"},
    };
    for (const auto& [name, word] : cases)
        EXPECT_EQ(LobbyBadWords::FindInappropriateWord(name), word) << name;
}

} // namespace
} // namespace Corvanta
