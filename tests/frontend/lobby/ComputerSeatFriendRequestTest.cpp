#include "core/data/Lists.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/OnlineAppTest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using ComputerSeatFriendRequest = OnlineAppTest;

// A public lobby that nobody joins fills its seat with a computer player, as the lobby says it will. That
// seat offers no friend request, whatever name it plays under: there is nobody to answer it.
TEST_F(ComputerSeatFriendRequest, ASeatThatAComputerTookOffersNoRequest) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensALobbyForTwo(false));
    auto& menu = Get<GameLobbyUIMenu>();
    ASSERT_TRUE(StepUntil(
        [&] {
            const LobbyPtr lobby = menu.Lobby();
            return lobby && lobby->UserIds.size() == 2;
        },
        300))
        << "no computer player came";
    Step(60);
    const LobbyPtr lobby = menu.Lobby();
    ASSERT_TRUE(lobby->GetPlayerByIndex(1)->IsDisguisedAI());
    Picture("lobby-computer-seat");
    EXPECT_FALSE(User.FindTarget("Seat2/AddFriendButton")) << "a computer is offered a friend request";
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lobby/Button/AddFriend")));
}

} // namespace
} // namespace Corvanta
