/*
 * Plays the native side of a mobile text field: a fake plugin records the commands that the field
 * sends, and Reply feeds messages back as the platform would. The fixture's constructor already
 * walks through the opening exchange, so each test starts with a field being edited. Commands
 * gather in the shared plugin until they are taken, so a test sees those sent since the last look.
 */
#include "app/switches/Edition.h"
#include "core/data/Json.h"
#include "support/engine/EngineTest.h"
#include "ui/keyboard/NonBlockingInputField.h"

namespace Corvanta::VLW::MobileSoftwareKeyboard {
namespace {

using testing::ElementsAre;

struct FakePlugin : INativeKeyboardPlugin {
    std::vector<Json::Value> Commands;

    void Init() override {}
    void Execute(int, const std::string& json) override { Commands.push_back(Json::Parse(json)); }
    void Destroy() override {}

    /// The names of the commands since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        // The exchange empties Commands before the loop, so the next call starts afresh.
        for (const Json::Value& command : std::exchange(Commands, {}))
            names.emplace_back(command.at("msg").as_string());
        return names;
    }
};

class NativeKeyboardTest : public EngineTest {
protected:
    // The press makes the field ask for a native edit box, and it shows and focuses that box once
    // READY has come for id 0. Taking the commands at both points leaves none over for the test
    // body.
    NativeKeyboardTest() {
        Plugin.Commands.clear(); // An earlier test's field may have been removed after it ended.
        Edition::SetCurrent(Edition::Companion());
        Project().BindInstance<INativeKeyboardPlugin>(Plugin);
        Field = Make("TextField { widget: 'NonBlockingInputField' }").GetComponent<InputField>();
        User.Press("Made1");
        Step(4);
        EXPECT_THAT(Plugin.Take(), ElementsAre("CREATE_EDIT"));
        Reply({{"msg", "READY"}, {"id", 0}});
        EXPECT_THAT(Plugin.Take(), ElementsAre("SET_VISIBLE", "SET_FOCUS"));
    }

    void Reply(const Json::Object& message) {
        // The message is serialized twice, as the plugin's envelope carries it as a string under
        // "data", not as a nested object.
        Plugins::EnsureExists().OnDataReceive(
            Json::Serialize(Json::Object{{"data", Json::Serialize(message)}}));
        Step(2);
    }

    // Static, so that it outlives the fixture and a field removed late still has a plugin to send
    // to.
    static inline FakePlugin Plugin;
    Weak<InputField> Field;
};

TEST_F(NativeKeyboardTest, TextFromThePluginIsShownAndNotSentBack) {
    Reply({{"msg", "TEXT_CHANGE"}, {"id", 0}, {"text", "Ann"}, {"caretPos", 3}});
    EXPECT_EQ(Field->Value(), "Ann");
    EXPECT_THAT(Plugin.Take(), ElementsAre());

    Reply({{"msg", "KEYBOARD_ACTION"}, {"show", false}, {"height", 0}});
    EXPECT_FALSE(Field->IsEditing());
    EXPECT_THAT(Plugin.Take(), ElementsAre("SET_FOCUS", "REMOVE_EDIT"));
}

TEST_F(NativeKeyboardTest, APassingEmptyReportDoesNotWipeTheField) {
    Reply({{"msg", "TEXT_CHANGE"}, {"id", 0}, {"text", "Ann"}, {"caretPos", 3}});
    // Both reports arrive before the next Step, so the empty one is overtaken by "Ann". Reply
    // would step in between and let the empty text through.
    for (const std::string_view text : {"", "Ann"})
        Plugins::EnsureExists().OnDataReceive(Json::Serialize(Json::Object{
            {"data", Json::Serialize(Json::Object{
                         {"msg", "TEXT_CHANGE"}, {"id", 0}, {"text", text}, {"caretPos", 0}})}}));
    Step(4);
    EXPECT_EQ(Field->Value(), "Ann");

    // An empty report with nothing after it is a real deletion and must clear the field.
    Reply({{"msg", "TEXT_CHANGE"}, {"id", 0}, {"text", ""}, {"caretPos", 0}});
    Step(2);
    EXPECT_EQ(Field->Value(), "");
}

TEST_F(NativeKeyboardTest, HardwareKeysGoToThePluginOnceAndNotToTheField) {
    User.Type("ab");
    std::string sent;
    // Joining the keys catches doubles as well as losses: a key sent twice would give "aabb".
    for (const Json::Value& command : std::exchange(Plugin.Commands, {}))
        sent += command.at("key").as_string();
    EXPECT_EQ(sent, "ab");
    EXPECT_EQ(Field->Value(), "");
}

} // namespace
} // namespace Corvanta::VLW::MobileSoftwareKeyboard
