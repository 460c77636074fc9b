#include "devtools/remote/RemoteCommandSystem.h"

#include "devtools/debugsystem/DebugFunctionAttribute.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta::VLW::Debugging::Remote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kModule = "RemoteCommandSystemTest";

const Debug::ParameterType kColour =
    Debug::ParameterType::Enum("Corvanta::TrainColourType", {"Pink", "Red", "Rainbow"});

/// Marks a few commands of a module of its own, and records what they were called with.
class RemoteCommandSystemTest : public testing::Test {
protected:
    RemoteCommandSystemTest() {
        RemoteCommandSystem::Reset();
        Mark("GiveCards", {{"colour", kColour, std::nullopt}});
        Mark("GiveCards",
             {{"colour", kColour, std::nullopt}, {"count", Debug::ParameterType::Int32(), std::nullopt}});
        Mark("EndTurn", {});
        Mark("Refill", {}, FunctionMark::RemoteCommandAttribute, false);
        Mark("ShowPanel", {}, FunctionMark::DebugFunctionAttribute);
        RemoteCommandSystem::Init(kModule);
    }
    ~RemoteCommandSystemTest() override {
        MarkedFunctions::UnmarkModule(kModule);
        RemoteCommandSystem::Reset();
    }

    void Mark(std::string name, std::vector<Debug::Parameter> parameters,
              FunctionMark mark = FunctionMark::RemoteCommandAttribute, bool isStatic = true) {
        Debug::DebugFunction function{
            .Name = name, .DeclaringType = "Corvanta::Cheats", .Parameters = parameters};
        function.Invoke = [this, name, parameters](const std::vector<Debug::Value>& values) {
            std::string call = name;
            for (size_t i = 0; i < values.size(); ++i)
                call += " " + Debug::ToText(values[i], parameters[i].Type);
            Calls.push_back(call);
        };
        MarkedFunctions::Mark({std::string(kModule), mark, isStatic, std::move(function)});
    }

    LogCapture Logged;
    std::vector<std::string> Calls;
};

TEST_F(RemoteCommandSystemTest, OnlyStaticRemoteCommandsAreRegisteredAndDescribed) {
    std::vector<std::string> described;
    for (const RemoteCommandSignature& signature : RemoteCommandSystem::GetCommandSignatures()) {
        std::string text = signature.functionName;
        for (const RemoteCommandParameter& parameter : signature.parameters)
            text += " " + parameter.fieldName + ":" + parameter.type.FullName;
        described.push_back(text);
    }
    EXPECT_THAT(described, ElementsAre("GiveCards colour:Corvanta::TrainColourType",
                                       "GiveCards colour:Corvanta::TrainColourType count:int32", "EndTurn"));
    EXPECT_THAT(Logged.Warnings,
                ElementsAre("[RemoteCommandSystem] Found RemoteCommandAttribute on non-static "
                            "function: 'Corvanta::Cheats.Refill'"));
}

TEST_F(RemoteCommandSystemTest, EveryOverloadIsTriedAndTheOnesThatDoNotFitAreReported) {
    RemoteCommandSystem::Execute("GiveCards", {"Red", "3"});
    EXPECT_THAT(Calls, ElementsAre("GiveCards Red 3"));
    EXPECT_THAT(
        Logged.Errors,
        ElementsAre("[RemoteCommandSystem] Unable to execute function 'GiveCards'. 2 parameters given, 1 "
                    "expected."));
}

TEST_F(RemoteCommandSystemTest, AnEnumArgumentMustNameItsMemberExactly) {
    for (const char* text : {"1", "red", " Red"})
        EXPECT_THROW(RemoteCommandSystem::Execute("GiveCards", {text}), std::invalid_argument) << text;
    EXPECT_THROW(RemoteCommandSystem::Execute("GiveCards", {"Red", "three"}), std::invalid_argument);
    EXPECT_THAT(Calls, IsEmpty());
    RemoteCommandSystem::Execute("GiveCards", {"Rainbow"});
    EXPECT_THAT(Calls, ElementsAre("GiveCards Rainbow"));
}

TEST_F(RemoteCommandSystemTest, ACommandWithoutANameOrAnArgumentListIsIgnored) {
    RemoteCommandSystem::Execute(RemoteCommand{"EndTurn", std::nullopt});
    RemoteCommandSystem::Execute(RemoteCommand{"", std::vector<std::string>{}});
    RemoteCommandSystem::Execute("NoSuchCommand", {});
    RemoteCommandSystem::Execute("ShowPanel", {});
    EXPECT_THAT(Calls, IsEmpty());
    EXPECT_THAT(Logged.Errors, IsEmpty());
    RemoteCommandSystem::Execute(RemoteCommand{"EndTurn", std::vector<std::string>{}});
    EXPECT_THAT(Calls, ElementsAre("EndTurn"));
}

} // namespace
} // namespace Corvanta::VLW::Debugging::Remote
