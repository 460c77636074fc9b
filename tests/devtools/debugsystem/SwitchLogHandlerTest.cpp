#include "devtools/debugsystem/SwitchLogHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Corvanta::VLW::Debugging {
namespace {

using testing::MatchesRegex;

/// A host's handler that keeps what reaches it.
struct RecordingHandler : IEngineLogHandler {
    struct Line {
        EngineLogType Type;
        std::string Context, Format;
        std::vector<std::string> Args;
    };
    std::vector<Line> Lines;
    std::vector<std::pair<std::exception_ptr, std::string>> Exceptions;

    void LogFormat(EngineLogType type, std::string_view context, std::string_view format,
                   const std::vector<std::string>& args) override {
        Lines.push_back({type, std::string(context), std::string(format), args});
    }
    void LogException(std::exception_ptr exception, std::string_view context) override {
        Exceptions.emplace_back(exception, std::string(context));
    }
};

TEST(SwitchLogHandler, StampsEachFormattedLineWithTheLocalTimeAndPassesTheRestUnchanged) {
    const auto host = std::make_shared<RecordingHandler>();
    SwitchLogHandler handler(host);
    const struct {
        EngineLogType type;
        const char *context, *format;
        std::vector<std::string> args;
    } cases[] = {{EngineLogType::Log, "", "Turn {0} of {1}", {"3", "Player2"}},
                 {EngineLogType::Error, "Board", "{0}", {"No route"}},
                 {EngineLogType::Warning, "", "", {}}};
    for (const auto& c : cases)
        handler.LogFormat(c.type, c.context, c.format, c.args);
    ASSERT_EQ(host->Lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& line = host->Lines[i];
        EXPECT_EQ(line.Type, cases[i].type);
        EXPECT_EQ(line.Context, cases[i].context);
        EXPECT_EQ(line.Args, cases[i].args);
        EXPECT_THAT(line.Format,
                    MatchesRegex(R"(\[[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\] .*)"));
        EXPECT_EQ(line.Format.substr(line.Format.find("] ") + 2), cases[i].format);
    }

    const auto error = std::make_exception_ptr(std::runtime_error("lost"));
    handler.LogException(error, "Deck");
    ASSERT_EQ(host->Exceptions.size(), 1u);
    EXPECT_EQ(host->Exceptions[0].first, error);
    EXPECT_EQ(host->Exceptions[0].second, "Deck");
    EXPECT_EQ(host->Lines.size(), std::size(cases)); // No line of its own for an exception.
}

} // namespace
} // namespace Corvanta::VLW::Debugging
