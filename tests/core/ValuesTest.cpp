/*
 * Checks the plain value helpers: times, strings, lists, bytes and files. Most tests run a table
 * of inputs against exact results, with the edges of each range and malformed input among them.
 * The digest test adds threads, and the file test works inside a temporary folder.
 */
#include "core/data/Bytes.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"
#include "core/time/DateTime.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Corvanta {
namespace {

TEST(DateTime, ReadsAnyZoneAndWritesUtc) {
    // An offset is taken off to reach UTC: 23:30 at -01:00 is 00:30 the next day, which in a leap
    // year's February is 1 March. A text without a zone is read as UTC. Fractions keep seven
    // digits, so the eighth and ninth are cut, and trailing zeros are dropped. Hour 24 and
    // trailing characters are refused.
    const struct {
        const char *text, *written;
    } cases[] = {
        {"0001-01-01", "0001-01-01T00:00:00Z"},
        {"2024-02-29T23:30:00.250-01:00", "2024-03-01T00:30:00.25Z"},
        {"2024-01-01T10:00:00.123456789", "2024-01-01T10:00:00.1234567Z"},
        {"2024-01-01T10:20:10.5", "2024-01-01T10:20:10.5Z"},
        {"2024-01-01T10:20:00.0000001", "2024-01-01T10:20:00.0000001Z"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999Z"},
        {"2024-01-01T24:00:00Z", "refused"},
        {"2024-01-01T10:00:00Z!", "refused"},
        {"", "refused"},
    };
    for (const auto& [text, written] : cases) {
        const auto time = DateTime::TryParse(text);
        EXPECT_EQ(time ? time->ToString() : "refused", written);
    }
    EXPECT_EQ(DateTime::FromDate(2010, 3, 5, 12, 7).ToString("MM/dd/yyyy hh:mm:ss.fff"),
              "03/05/2010 12:07:00.000");
    for (const char* span : {"00:01:00", "-3.04:05:06.5000000"})
        EXPECT_EQ(TimeSpan::TryParse(span)->ToString(), span);
}

TEST(DateTime, ArithmeticSaturates) {
    EXPECT_EQ(DateTime::Max() + TimeSpan::Max(), DateTime::Max());
    // 1e30 days is far beyond what a TimeSpan can hold, so the conversion has to clamp as well as
    // the subtraction.
    EXPECT_EQ(DateTime::UnixEpoch() - TimeSpan::FromDays(1e30), DateTime::Min());
    EXPECT_EQ(TimeSpan::Min() - TimeSpan::FromSeconds(1), TimeSpan::Min());
}

TEST(Strings, LimitsCountUtf16UnitsAndNeverSplitACharacter) {
    EXPECT_EQ(Strings::Utf16Length("aé🚂"), 4);
    // The units are 1 for a, 1 for é and 2 for the emoji. A limit of 3 falls inside the emoji's
    // pair, so the whole emoji goes and 2 units remain.
    EXPECT_EQ(Strings::TruncateUtf16("aé🚂", 3), "aé");
    EXPECT_EQ(Strings::TruncateUtf16("aé🚂b", 4), "aé🚂");
    // Broken escapes such as %zz and a cut-off %4 pass through decoding unchanged.
    EXPECT_EQ(Strings::UrlDecode(Strings::UrlEncode("a&b=é/") + "%zz%4"), "a&b=é/%zz%4");
}

TEST(Strings, ThousandsAreMarkedOnBothSidesOfZero) {
    // -999 and -1000 show that the sign is not counted as a digit when the commas are placed.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-1000, "-1,000"}, {-999, "-999"}, {1234567, "1,234,567"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Strings::WithThousands(number), text);
}

TEST(Lists, ChunksKeepTheOrderAndTheLastHoldsTheRest) {
    const std::vector<int> items{1, 2, 3, 4, 5};
    EXPECT_EQ(ChunkBy(items, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(ChunkBy(items, 5).size(), 1u);
    EXPECT_TRUE(ChunkBy(std::vector<int>(), 3).empty());
    // A chunk size of zero could never use up the items, so it is refused instead of looping.
    EXPECT_THROW(ChunkBy(items, 0), std::invalid_argument);
}

TEST(Bytes, DamagedOrOversizedInputIsRefused) {
    const std::string data(100'000, 'x'), packed = Bytes::Gzip(data);
    EXPECT_EQ(Bytes::TryGunzip(packed, data.size()), data);
    // The size limit is exact: 100,000 bytes fit a limit of 100,000 and are refused at 99,999.
    EXPECT_FALSE(Bytes::TryGunzip(packed, data.size() - 1));
    // One byte missing from the end makes the stream incomplete, even though all the data may
    // already have been unpacked.
    EXPECT_FALSE(Bytes::TryGunzip(packed.substr(0, packed.size() - 1), data.size()));

    // Lengths 0 to 3 cover the empty text and endings with two, one and no padding signs.
    for (const char* bytes : {"", "a", "ab", "abc"})
        EXPECT_EQ(Bytes::TryFromBase64(Bytes::ToBase64(bytes)), bytes);
    for (const char* text : {"YQ=", "Y=Q=", "====", "Y!Q="})
        EXPECT_FALSE(Bytes::TryFromBase64(text)) << text;
}

// Each thread reuses one context, so one digest must carry nothing into the next, on any thread.
TEST(Bytes, Sha256IsTheStandardDigestOnEveryThreadAndCall) {
    const struct {
        std::string bytes;
        const char* hex;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    std::atomic<int> wrong = 0;
    // Three rounds put the empty input straight after the million-byte one, where state left in
    // the context would change the digest.
    const auto hashAll = [&] {
        for (int round = 0; round < 3; ++round)
            for (const auto& c : cases)
                wrong += Bytes::ToHex(Bytes::Sha256(c.bytes)) != c.hex;
    };
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(hashAll);
    hashAll();
    // Clearing the vector joins the threads, so wrong is final before it is compared.
    threads.clear();
    EXPECT_EQ(wrong, 0);
}

TEST(Files, AreWrittenForTheirOwnerAloneAndSetAsideWithoutLoss) {
    const TemporaryFolder folder;
    const auto path = folder.Path / "saves" / "game";
    Files::WriteAtomically(path, "first");
    using enum std::filesystem::perms;
    EXPECT_EQ(status(path).permissions(), owner_read | owner_write);

    const auto aside = Files::SetAside(path);
    EXPECT_FALSE(Files::ReadIfExists(path));
    Files::WriteAtomically(path, "second");
    EXPECT_EQ(Files::Read(Files::SetAside(path)), "second");
    // The second SetAside must choose another name than the first; reusing it would replace
    // "first" with "second".
    EXPECT_EQ(Files::Read(aside), "first");
}

} // namespace
} // namespace Corvanta
