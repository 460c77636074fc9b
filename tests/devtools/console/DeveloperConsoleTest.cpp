/*
 * Runs the developer console without an engine or a scene: commands are built with
 * Debug::ConsoleCommands, registered under an owner's address, run as typed lines, and judged by
 * what their callbacks recorded or what the console's output shows. WithCommands sets up the same
 * three commands for several tests, and the Calls object it is given serves both as the record and
 * as the owner key. The last test covers the hooks that can veto showing or hiding.
 */
#include "devtools/console/DeveloperConsole.h"

#include "devtools/console/ConsoleCommands.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using Debug::Arg;
using testing::ElementsAre;
using testing::HasSubstr;

// The values count from zero, so the line "Order 2" means SecondLast, while "Order 3" lies past
// the end and is refused.
enum class Order { First, Last, SecondLast };
BOOST_DESCRIBE_ENUM(Order, First, Last, SecondLast)

struct Calls {
    std::vector<std::string> Seen;
};

// The callbacks hold `calls` by reference and its address is the owner key, so it must live as
// long as the commands stay registered.
DeveloperConsole& WithCommands(DeveloperConsole& console, Calls& calls) {
    Debug::ConsoleCommands commands("Test");
    commands
        .Add(
            "Start", "Starts a game",
            [&](std::string map, int count) {
                calls.Seen.push_back(fmt::format("Start {0} {1}", map, count));
            },
            Arg<std::string>("map", "Kettrim"), Arg<int>("count", 2))
        .Add(
            "Order", "", [&](Order order) { calls.Seen.push_back(std::string(ToString(order))); },
            Arg<Order>("order"))
        .Add(
            "Speed", "",
            [&](double speed, bool on) { calls.Seen.push_back(fmt::format("{0} {1}", speed, on)); },
            Arg<double>("speed"), Arg<bool>("on", true));
    console.Register(&calls, commands.Take());
    return console;
}

TEST(DeveloperConsole, RunsLinesWithTheirArgumentsConvertedAndDefaultsFilledIn) {
    DeveloperConsole console;
    Calls calls;
    WithCommands(console, calls);
    // Covers both defaults, one default, surplus blanks, a quoted argument with a blank in it, an
    // enum by name and by number, and a bool in capitals. "Speed 0.5" leaves out `on` and so
    // records "0.5 true".
    for (const char* line : {"Start", "Start Brennor", "  Start   Brennor 4 ", "Start \"Two Words\" 1",
                             "Order Last", "Order 2", "Speed 0.5", "Speed 3 FALSE"})
        console.Run(line);
    EXPECT_THAT(calls.Seen, ElementsAre("Start Kettrim 2", "Start Brennor 2", "Start Brennor 4",
                                        "Start Two Words 1", "Last", "SecondLast", "0.5 true", "3 false"));
}

TEST(DeveloperConsole, RefusesUnknownCommandsAndArgumentsThatDoNotConvert) {
    DeveloperConsole console;
    Calls calls;
    WithCommands(console, calls);
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"Begin", "There is no command \"Begin\""},
        {"start", "There is no command \"start\""},
        {"Start Kettrim two", "Cannot convert \"two\" to int32 for the argument count of Start"},
        {"Start Kettrim 2 3", "Start takes at most 2 arguments"},
        {"Order", "Order needs its argument order"},
        {"Order last", "Cannot convert \"last\""},
        {"Order 3", "Cannot convert \"3\""},
        {"Speed yes", "Cannot convert \"yes\" to decimal"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        try {
            console.Run(line);
            ADD_FAILURE() << "ran";
        } catch (const ConsoleError& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(error));
            // A refusal is both thrown to the caller and left as the last line of the output.
            EXPECT_THAT(console.Output().back(), HasSubstr(error));
        }
    }
    EXPECT_TRUE(calls.Seen.empty());
}

TEST(DeveloperConsole, ListsCommandsByNameWithTheirSignaturesUntilTheirOwnerGoes) {
    DeveloperConsole console;
    Calls calls;
    WithCommands(console, calls);
    std::vector<std::string> listed;
    for (const auto* command : console.Commands())
        listed.push_back(DeveloperConsole::Signature(*command));
    EXPECT_THAT(listed,
                ElementsAre("Order (order: First|Last|SecondLast)", "Speed (speed: decimal, on: bool = true)",
                            "Start (map: string = Kettrim, count: int32 = 2)"));
    // Taking the same names a second time is a logic_error, not the ConsoleError that a bad line
    // gives.
    EXPECT_THROW(WithCommands(console, calls), std::logic_error);

    console.Unregister(&calls);
    EXPECT_TRUE(console.Commands().empty());
    EXPECT_THROW(console.Run("Start"), ConsoleError);
}

TEST(DeveloperConsole, ShowsTheLinesAndWhatTheyLogged) {
    DeveloperConsole console;
    Debug::ConsoleCommands commands("Test");
    commands.Add("Say", "", [](std::string text) { Log::Warning(text); }, Arg<std::string>("text"));
    console.Register(&console, commands.Take());
    console.Run("Say hello");
    EXPECT_THAT(console.Output(), ElementsAre("> Say hello", "Warning: hello"));
}

TEST(DeveloperConsole, OpensAndClosesOnlyWhenEveryHookAgrees) {
    DeveloperConsole console;
    int opening = 0, closing = 0;
    bool isAllowed = false;
    // The comma operator counts the question first and then gives the answer, so refused attempts
    // are counted too.
    console.AddHooks(&opening, [&] { return ++opening, isAllowed; }, [&] { return ++closing, true; });
    console.Show();
    EXPECT_FALSE(console.IsVisible());
    isAllowed = true;
    console.Show();
    // Showing an open console asks no hook: three calls so far leave `opening` at 2, one refused
    // and one agreed.
    console.Show();
    EXPECT_TRUE(console.IsVisible());
    console.Hide();
    EXPECT_FALSE(console.IsVisible());
    EXPECT_EQ(opening, 2);
    EXPECT_EQ(closing, 1);
    console.RemoveHooks(&opening);
    console.Show();
    EXPECT_EQ(opening, 2);
}

} // namespace
} // namespace Corvanta
