// The texts of the table that put a number of cards in front of the player: a tax, a price or a lack that may
// be a single card as well as several.

#include "core/data/Json.h"
#include "core/io/Files.h"
#include "engine/text/Localisation.h"

#include <gmock/gmock.h>

#include <regex>

namespace Corvanta {
namespace {

/// The parameters through which the table puts a count of cards into a text.
constexpr const char* kCounts[] = {"Number", "SymbolNumber", "LocoNumber"};
/// Combining always takes three or four cards for one.
constexpr std::string_view kNeverOne = "In-Game/Text/Toast/Yarrowin_CardCombine_CardSelect";

TEST(CountedTexts, ReadRightForOneCardAsForSeveral) {
    // A count followed by a plural ("1 locomotives", "1 Red cards") is what a fixed noun after a count gives.
    const std::regex plural(R"(\b1 (Red )?[a-z]+s\b)");
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetsFolder() / "text/en"))
        for (const Json::Value texts = Json::Parse(Files::Read(file)); const auto& text : texts.as_object()) {
            const std::string term = text.key();
            const std::string original(text.value().as_string());
            if (term == kNeverOne || std::ranges::none_of(kCounts, [&](const char* count) {
                    return original.find(fmt::format("{{[{0}]}}", count)) != std::string::npos;
                }))
                continue;
            TermParameters parameters{{"Symbol", "Red"}, {"Player", "Odile"}, {"CityName", "Quill"}};
            for (const char* count : kCounts)
                parameters.Add(count, "1");
            const std::string shown = Localisation::Translate(term, parameters);
            EXPECT_FALSE(std::regex_search(shown, plural)) << term << ": " << shown;
            ++checked;
        }
    // The tunnel's taxes, the station's prices, the ferry's and the card combining's lacks.
    EXPECT_GE(checked, 12);
}

} // namespace
} // namespace Corvanta
