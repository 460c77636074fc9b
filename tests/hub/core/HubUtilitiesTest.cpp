#include "core/time/Clock.h"
#include "hub/core/extensions/DateTimeExtensions.h"
#include "hub/core/extensions/StringExtensions.h"
#include "hub/core/utils/Base64.h"
#include "hub/core/utils/EmailAddressValidator.h"
#include "hub/core/utils/TextFontChecker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Corvanta {
namespace {

TEST(SplitEveryXCharacters, CutsWholeCharactersAndRefusesAPartLengthBelowOne) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(StringExtensions::SplitEveryXCharacters("Caldrey", 3), (Parts{"Cal", "dre", "y"}));
    EXPECT_EQ(StringExtensions::SplitEveryXCharacters("", 3), Parts{});
    EXPECT_EQ(StringExtensions::SplitEveryXCharacters("Zürich", 2), (Parts{"Zü", "ri", "ch"}));
    EXPECT_THROW(StringExtensions::SplitEveryXCharacters("Caldrey", 0), std::invalid_argument);
    EXPECT_THROW(StringExtensions::SplitEveryXCharacters("Caldrey", -2), std::invalid_argument);
}

TEST(HubBase64, ReadsBothAlphabetsWithOrWithoutPaddingAndWritesTheStandardOne) {
    EXPECT_EQ(HubBase64::Decode("YWJj"), "abc");
    EXPECT_EQ(HubBase64::Decode("YQ"), "a");
    EXPECT_EQ(HubBase64::Decode("YWI"), "ab");
    EXPECT_EQ(HubBase64::Encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(HubBase64::Decode("-_8"), "\xfb\xff");
    EXPECT_EQ(HubBase64::Decode(HubBase64::Encode("Tårnby → Øster")), "Tårnby → Øster");

    EXPECT_THROW(HubBase64::Decode("YWJjZ"), std::invalid_argument); // A remainder of one cannot be padded.
    EXPECT_EQ(HubBase64::TryDecode("YWJjZ"), std::nullopt);
    EXPECT_EQ(HubBase64::TryDecode("Y!Jj"), std::nullopt);
    EXPECT_EQ(HubBase64::TryDecode("YWJj"), "abc");
}

TEST(IsValidEmail, FollowsTheLoginScreensRule) {
    const struct {
        const char* address;
        bool isValid;
    } cases[] = {
        {"", false},
        {"a@b.cd", true},
        {"Rail.Fan@Kettrim.Example", true},
        {"a@b", false},       // No dot after the "@".
        {"a@b.c1", false},    // The last label ends in a digit.
        {"a@b.cd.", true},    // A final dot.
        {"a..b@c.de", false}, // Two dots in a row.
        {".a@c.de", false},   // A dot first.
        {"a.@c.de", false},   // A dot last.
        {"a+b!#$%&'*/=?^_`{|}~-@c.de", true},
        {"a b@c.de", false},
        {"a@b..cd", false},
        {"a@b-.c.de", true}, // A label may hold a dot between its ends.
        {"a@-b.cd", false},  // A label starts with a letter or digit.
        {"a@b-.cd", false},
        {"a@b.c-d", true},
        {"a@1.cd", true},
        {"a@b.1d", false}, // The last label starts with a letter.
        {"\"a b\"@c.de", true},
        {"\"a@b\"@c.de", true}, // A quoted local part may hold an "@".
        {"\"a\\\"b\"@c.de", true},
        {"\"a\"b\"@c.de", false},
        {"\"a\r\n b\"@c.de", true}, // Folded white space.
        {"\"a\r\nb\"@c.de", false}, // A line break needs a blank after it.
        {"\"\"@c.de", true},
        {"jörg@müller.de", true},
        {"a@b.\xe3\x81\x82", true},       // A top-level label from beyond ASCII.
        {"\xf0\x9f\x9a\x82@c.de", false}, // Beyond U+FFEF.
        {"a\xef\xb7\x90@c.de", false},    // U+FDD0, in the gap of the rule's ranges.
        {"a@b.cd\n", false},
        {"a@@b.cd", false},
        {"\xff@b.cd", false}, // No valid UTF-8.
    };
    for (const auto& [address, isValid] : cases)
        EXPECT_EQ(EmailAddressValidator::IsValidEmail(address), isValid) << address;
}

/// Sets the device's zone for one test.
struct InZone {
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            m_Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (m_Old)
            setenv("TZ", m_Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};

// Just after midnight here it is still the day before in UTC: the days are the device's.
TEST(ToTimeRelativeString, CountsDaysOnTheDevicesClock) {
    const InZone zone("UTC-9");                                // Nine hours east of UTC, all year round.
    Clock::SetUtcNow(DateTime::FromDate(2026, 3, 11, 15, 30)); // 00:30 on Thursday the 12th, here.
    const auto ago = [](double hours) {
        return DateTimeExtensions::ToTimeRelativeString(Clock::UtcNow() - TimeSpan::FromHours(hours));
    };
    EXPECT_EQ(ago(0.25), "Today, 00:15");
    EXPECT_EQ(ago(1), "Yesterday, 23:30");
    EXPECT_EQ(ago(24.25), "Yesterday, 00:15");
    EXPECT_EQ(ago(26), "Tuesday, 22:30");
    EXPECT_EQ(ago(3 * 24), "Monday, 00:30");
    EXPECT_EQ(ago(7 * 24), "Thursday, 00:30"); // Exactly seven days is still within the week.
    EXPECT_EQ(ago(8 * 24), "March 4, 00:30");
}

namespace TextFont = TextFontChecker;

// The font draws ASCII and nothing else; the pictures are a steam train and a star.
TextFont::CharacterInput Typing(std::u16string text, const TextFont::SpriteSet* sprites) {
    return {.FontHolds = [](char32_t c) { return c < 0x80; },
            .Text = std::move(text),
            .CharacterLimit = 8,
            .Sprites = sprites};
}

TEST(TextFontChecker, AcceptsWhatTheFontOrThePicturesDrawAndCutsAHalfEmoji) {
    const TextFont::SpriteSet sprites{{U'\U0001F682', U'\u2605'}};
    char16_t added = u'a';
    auto input = Typing(u"ab", &sprites);
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(input, 2, added));
    EXPECT_EQ(added, u'a');

    added = TextFont::kZeroWidthJoinerChar; // Inserts nothing, and is no refusal.
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(input, 2, added));
    EXPECT_EQ(added, TextFont::kEmptyChar);

    added = u'\u2605';
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(input, 0, added));
    added = u'\u00e9'; // Neither the font nor a picture.
    EXPECT_FALSE(TextFont::ValidateCharacterInputAndFix(input, 0, added));
    EXPECT_EQ(added, TextFont::kEmptyChar);

    // The train arrives as two halves; a bus, which has no picture, loses its first half again.
    auto train = Typing(u"ab", &sprites);
    added = u'\xD83D';
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(train, 2, added));
    train.Text += added;
    added = u'\xDE82';
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(train, 3, added));
    auto bus = Typing(u"ab\xD83D", &sprites);
    added = u'\xDE8C';
    EXPECT_FALSE(TextFont::ValidateCharacterInputAndFix(bus, 3, added));
    EXPECT_EQ(bus.Text, u"ab");

    auto atTheLimit = Typing(u"abcdefg", &sprites); // A first half in the last place would stay alone.
    added = u'\xD83D';
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(atTheLimit, 7, added));
    EXPECT_EQ(added, TextFont::kSpaceChar);
}

TEST(TextFontChecker, WithoutPicturesRefusesWhatTheFontLacks) {
    EXPECT_EQ(TextFont::DefaultSpriteSet(), nullptr); // The game ships no emoji pictures.
    auto input = Typing(u"ab", nullptr);
    for (char16_t added : {u'\xD83D', u'\u00e9'}) {
        EXPECT_FALSE(TextFont::ValidateCharacterInputAndFix(input, 1, added));
        EXPECT_EQ(added, TextFont::kEmptyChar);
    }
    char16_t space = u'\u3000';
    EXPECT_TRUE(TextFont::ValidateCharacterInputAndFix(input, 1, space));
    EXPECT_EQ(input.Text, u"ab");
}

} // namespace
} // namespace Corvanta
