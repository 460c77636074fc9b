#include "frontend/MainMenuTest.h"
#include "frontend/stack/FrontEndController.h"

namespace Corvanta {
namespace {

using Type = FrontEndViewStateType;
using BackKey = MainMenuTest;

// Each screen that the main menu leads to, opened over it: the back key closes it, or, on the two that
// block until their work is done, changes nothing. Either way something stays on the stack.
TEST_F(BackKey, ClosesEachScreenOverTheMainMenuOrIsIgnoredWhereItBlocks) {
    ToMainMenu();
    auto& menus = Get<FrontEndController>();
    const std::pair<Type, const char*> cases[] = {
        {Type::PlayMenu, "MainMenu"},
        {Type::LocalGameModesMenu, "MainMenu"},
        {Type::SelectMapMenu, "MainMenu"},
        {Type::GameLobbyUIMenu, "MainMenu"},
        {Type::PlayerCustomisation, "MainMenu"},
        {Type::MyGamesMenu, "MainMenu"},
        {Type::SettingsMenu, "MainMenu"},
        {Type::RulebookPopup, "MainMenu"},
        {Type::MessagePopup, "MainMenu"},
        {Type::QuitPopup, "MainMenu"},
        {Type::RateThisApp, "MainMenu"},
        {Type::PromotionalPopup, "MainMenu"},
        {Type::CrossplayPopup, "MainMenu"},
        {Type::Connect, "MainMenu"},
        {Type::ControllerReconnectPopup, "MainMenu"},
        {Type::LumoraUpsellPopup, "MainMenu"},
        {Type::ConfirmGameSetup, "MainMenu"},
        {Type::LeaderboardScreen, "MainMenu"},
        {Type::LeaderboardProgressScreen, "MainMenu"},
        // The season's results are read to the end: the key does nothing there.
        {Type::LeaderboardEndOfSeasonPopup, "LeaderboardEndOfSeasonPopup"},
        // Screens still to come show a notice in their place, which the key closes.
        {Type::Lumora, "MainMenu"},
        {Type::MultiplayerCreateOrJoinMenu, "MainMenu"},
        {Type::SelectNumPlayersMenu, "MainMenu"},
        {Type::LoadingPopup, "LoadingPopup"},
    };
    for (const auto& [type, after] : cases) {
        menus.PushState(type);
        Step(10);
        User.Key("Escape");
        EXPECT_TRUE(Reaches(after)) << ToString(type) << " gave " << User.CurrentScreen();
        ASSERT_TRUE(menus.PeekState()) << ToString(type);
        while (menus.TopStateType() != Type::MainMenu)
            menus.PopState();
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(2);
    }
    User.Key("Escape");
    EXPECT_TRUE(Reaches("QuitPopup"));
}

} // namespace
} // namespace Corvanta
