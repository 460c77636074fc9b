/*
 * Checks that a flood of errors, one text repeated or thousands of different ones, leaves a
 * bounded number of lines in the log.
 */
#include "server/http/QuietLog.h"

#include "core/time/Clock.h"
#include "support/LogCapture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;

TEST(QuietLog, RepeatsAreCountedAndAnyNumberOfTextsCannotFillTheLog) {
    const LogCapture log;
    for (int repeat = 0; repeat < 1000; ++repeat)
        Server::QuietLog::Catching([] { throw std::runtime_error("too deep"); });
    Clock::Advance(TimeSpan::FromMinutes(1));
    // Same text as Catching writes, so it joins that count: of 1000 throws the first was written
    // and 999 held back.
    Server::QuietLog::Error("Exception: too deep");
    EXPECT_THAT(log.Lines, ElementsAre("Exception: too deep",
                                       "Exception: too deep (and 999 more times since it was last written)"));

    const LogCapture many;
    for (int text = 0; text < 10'000; ++text)
        Server::QuietLog::Error(fmt::format("failed at {0}", text));
    EXPECT_LE(many.Lines.size(), 300);
    // Texts past the bound share this one line.
    EXPECT_EQ(many.Lines.back(), "Other errors");
}

} // namespace
} // namespace Corvanta
