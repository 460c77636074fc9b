#include "engine/text/Localisation.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

using Localisation::TextForm;

TEST(Localisation, OnlyTheTermItselfCanHoldMarkup) {
    const char* text = "<b>{[Name]}</b> < <link=\"terms\">{[Unset]}us</link><sprite name={[Icon]}>\n";
    const TermParameters parameters{{"Name", "<img src=\"file:///etc/passwd\">{[Icon]}"}, {"Icon", "a><b"}};
    EXPECT_EQ(Render(text, parameters, TextForm::Plain), "<img src=\"file:///etc/passwd\">{[Icon]} < us\n");
    EXPECT_EQ(Render(text, parameters, TextForm::Styled),
              "<b>&lt;img src=&quot;file:///etc/passwd&quot;&gt;{[Icon]}</b> &lt; <a href=\"terms\">us</a>"
              "<img src=\"a&gt;&lt;b\"><br>");
}

// A number's noun agrees with it, whatever the number.
TEST(Localisation, ANounAgreesWithItsNumber) {
    const char* text = "{[Name]} keeps {[Count]} new {[Count|ticket|tickets]}";
    for (const auto& [count, expected] : {std::pair{"1", "Rafi keeps 1 new ticket"},
                                          {"0", "Rafi keeps 0 new tickets"},
                                          {"3", "Rafi keeps 3 new tickets"},
                                          {"11", "Rafi keeps 11 new tickets"}})
        EXPECT_EQ(Render(text, {{"Name", "Rafi"}, {"Count", count}}, TextForm::Plain), expected);
    EXPECT_EQ(Render("{[Unset|one|many]}", {}, TextForm::Plain), "many");
}

TEST(Localisation, ThePackagedTextsLoadCleanlyAndAMissingTermIsAMistake) {
    const LogCapture log;
    EXPECT_EQ(Localisation::Translate("Common/GameTitle"), "Corvanta");
    EXPECT_EQ(log.Mistakes, std::vector<std::string>());
    EXPECT_EQ(Localisation::Translate("No/Such/Term"), "");
    EXPECT_EQ(log.Mistakes.size(), 1);
}

} // namespace
} // namespace Corvanta
