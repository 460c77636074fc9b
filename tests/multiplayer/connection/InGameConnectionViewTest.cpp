#include "multiplayer/connection/InGameConnectionView.h"

#include "app/switches/Edition.h"
#include "support/engine/EngineTest.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using UITools::BindingManager;

class InGameConnectionViewTest : public EngineTest {
protected:
    InGameConnectionView& MakeView(const Edition& edition) {
        Edition::SetCurrent(edition);
        const SceneObject game = Make("Item { Button { y: 400; BindButton { name: 'Tickets' } } }");
        Selection::Set(game.GetComponentsInChildren<UITools::BindButton>(true).at(0)->Object());
        Bind("ReconnectingUI", "Label { text: 'Wait' }");
        Bind("ConnectionPopupUI", "Button { BindButton { name: 'ReconnectButton' } }\nButton { BindButton { "
                                  "name: 'QuitButton' } }");
        m_Game.Bind<InGameConnectionView>();
        return m_Game.Resolve<InGameConnectionView>();
    }

private:
    void Bind(BindingId id, std::string_view content) {
        const SceneObject root = Make(fmt::format(
            "Item {{ BindingManager {{}}\nColumn {{ BindSceneObject {{ name: 'Panel' }}\n{0} }} }}",
            content));
        m_Game.BindInstance(*root.GetComponent<BindingManager>()).WithId(id);
    }

    Container m_Game;
};

TEST_F(InGameConnectionViewTest, ThePopupTakesTheGamepadAndGivesItBack) {
    auto& view = MakeView(Edition::Controller());
    std::string pressed;
    bool isGameInputOn = true;
    view.OnReconnectPressed.Add(nullptr, [&] { pressed += "reconnect "; });
    view.OnQuitPressed.Add(nullptr, [&] { pressed += "quit"; });
    view.OnGameInputToggled.Add(nullptr, [&](bool isOn) { isGameInputOn = isOn; });

    view.ShowReconnecting(true, false);
    Step();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Wait"));
    EXPECT_THAT(TargetIds(), ElementsAre("Tickets"));
    EXPECT_EQ(User.Focus(), "");

    view.ShowReconnecting(false, false);
    view.ShowConnectionPopup(true);
    Step();
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Wait")));
    EXPECT_THAT(TargetIds(), UnorderedElementsAre("Tickets", "ReconnectButton", "QuitButton"));
    EXPECT_FALSE(isGameInputOn);
    User.Pad(GamepadButton::South);
    User.Press("QuitButton");
    EXPECT_EQ(pressed, "reconnect quit");

    view.ShowConnectionPopup(false);
    Step();
    EXPECT_EQ(User.Focus(), "Tickets");
    EXPECT_TRUE(isGameInputOn);
}

TEST_F(InGameConnectionViewTest, ADeveloperCanPretendThatTheInternetIsGone) {
    std::vector<bool> reports;
    MakeView(Edition::Desktop().ForDevelopment()).OnReachabilitySimulated.Add(nullptr, [&](bool isUp) {
        reports.push_back(isUp);
    });
    User.Key("D");
    VirtualInput::Key("Shift", true);
    User.Key("D");
    User.Key("R");
    EXPECT_THAT(reports, ElementsAre(false, true));
}

} // namespace
} // namespace Corvanta
