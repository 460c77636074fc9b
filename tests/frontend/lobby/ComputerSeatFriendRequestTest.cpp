#include "core/data/Lists.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/OnlineAppTest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using ComputerSeatFriendRequest = OnlineAppTest;

// A public lobby that nobody joins fills its seat with a computer player posing as a person. Asked to be
// friends, its seat reads as a person's would once the request is sent, though there is nobody to send it to.
TEST_F(ComputerSeatFriendRequest, ASeatPosingAsAPersonReadsAsSentOnceAsked) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensALobbyForTwo(false));
    auto& menu = Get<GameLobbyUIMenu>();
    ASSERT_TRUE(StepUntil(
        [&] {
            const LobbyPtr lobby = menu.Lobby();
            return lobby && lobby->UserIds.size() == 2 && User.FindTarget("Seat2/AddFriendButton");
        },
        300))
        << "no computer player came";
    const LobbyPtr lobby = menu.Lobby();
    ASSERT_TRUE(lobby->GetPlayerByIndex(1)->IsDisguisedAI());
    const std::string add = Localisation::Translate("Lobby/Button/AddFriend");
    const std::string sent = Localisation::Translate("Lobby/Button/FriendRequestSent");
    EXPECT_EQ(User.FindTarget("Seat2/AddFriendButton")->Text, add);

    User.Press("Seat2/AddFriendButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("SendFriendRequestSendButton").has_value(); }, 2));
    User.Press("SendFriendRequestSendButton");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), sent); }, 5)) << "the seat still offers it";
    Picture("lobby-computer-seat-request-sent");
    const auto seat = User.FindTarget("Seat2/AddFriendButton");
    EXPECT_TRUE(!seat || !seat->IsEnabled);
    EXPECT_FALSE(User.FindTarget("SendFriendRequestSendButton"));
}

} // namespace
} // namespace Corvanta
