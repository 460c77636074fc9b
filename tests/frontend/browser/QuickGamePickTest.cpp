/*
 * Checks which waiting lobby a quick game picks, by handing lists of lobbies straight to
 * PickQuickGameLobby with no server or screen. Each case gives its games in the order in which the
 * service would list them; LobbyOf turns them into lobby records, and Picked returns the id of the
 * chosen one or "none".
 */
#include "frontend/play/MultiplayerCreateOrJoinMenu.h"
#include "multiplayer/records/LobbyData.h"
#include "ui/platforms/Platform.h"

#include <gtest/gtest.h>

namespace Corvanta {
namespace {

// The defaults describe a lobby that may be joined: public, still waiting, on a live timer and on
// this platform, with a free seat while fewer than five ratings are given. A case therefore names
// only what it changes.
struct Game {
    const char* Id;
    std::vector<int> Ratings; ///< One human a rating; -1 has none.
    GameSpeed Timer = GameSpeed::Normal;
    int Seats = 5;
    LobbyVisibility Visibility = LobbyVisibility::OpenToPublic;
    LobbyState State = LobbyState::WaitingForPlayers;
    bool IsOtherPlatform = false, HasCrossPlay = false;
};

LobbyPtr LobbyOf(const Game& game) {
    auto lobby = std::make_shared<LobbyData>();
    lobby->GameId = game.Id;
    lobby->LobbyRoomData = {
        .GameMode = GameModeType::Multiplayer, .NumberOfPlayers = game.Seats, .TimerMode = game.Timer};
    lobby->LobbyVisibility = game.Visibility;
    lobby->LobbyState = game.State;
    lobby->CrossPlayEnabled = game.HasCrossPlay;
    lobby->LobbyPlatform = game.IsOtherPlatform ? RunningPlatform::WindowsPlayer : Platform::Running();
    // Each rating becomes a member with an id such as "far-0". The id goes into UserIds and is the
    // key in UserData too, so the two must stay in step.
    for (size_t seat = 0; seat < game.Ratings.size(); ++seat) {
        const std::string userId = std::string(game.Id) + "-" + std::to_string(seat);
        LobbyUserData member = LobbyUserData::CreatePlayer(userId, userId, {}, "", "", {}, true);
        member.PlayerRating = game.Ratings[seat];
        lobby->UserIds.push_back(userId);
        lobby->UserData[userId] = member;
    }
    return lobby;
}

// Keeps the order of `games`, on which the cases with equal distance depend.
std::string Picked(const std::vector<Game>& games, int score) {
    LobbyList lobbies;
    for (const Game& game : games)
        lobbies.push_back(LobbyOf(game));
    const LobbyPtr picked = MultiplayerCreateOrJoinMenu::PickQuickGameLobby(lobbies, score);
    return picked ? picked->GameId : "none";
}

// In the first case the score is 1200, so "far" is 300 away and "near" 200. In the tied cases both
// tables average 1000. A full table is passed over even when its rating fits exactly, and a
// difference of 3000 is still accepted when nothing else is open.
TEST(QuickGame, JoinsTheNearestRatingAmongTheGamesItMayJoin) {
    const struct {
        std::vector<Game> Games;
        int Score;
        const char* Expected;
    } cases[] = {
        {{{"far", {1500}}, {"near", {1000}}}, 1200, "near"},
        {{{"rated", {900}}, {"unrated", {-1}}}, 0, "unrated"},
        // At the same distance the service's order holds.
        {{{"first", {1000, 1000}}, {"second", {900, 1100}}}, 1000, "first"},
        {{{"second", {900, 1100}}, {"first", {1000, 1000}}}, 1000, "second"},
        {{{.Id = "blitz", .Ratings = {0}, .Timer = GameSpeed::Blitz}, {"relaxed", {0}, GameSpeed::Relaxed}},
         0,
         "blitz"},
        {{{.Id = "days", .Ratings = {0}, .Timer = GameSpeed::OneDay},
          {.Id = "forever", .Ratings = {0}, .Timer = GameSpeed::Unlimited}},
         0,
         "none"},
        {{{.Id = "full", .Ratings = {0, 0}, .Seats = 2}, {"far", {3000}}}, 0, "far"},
        {{{.Id = "started", .Ratings = {0}, .State = LobbyState::GameInProgress}}, 0, "none"},
        {{{.Id = "friends", .Ratings = {0}, .Visibility = LobbyVisibility::InviteOnly}}, 0, "none"},
        {{{.Id = "elsewhere", .Ratings = {0}, .IsOtherPlatform = true}}, 0, "none"},
        {{{.Id = "elsewhere", .Ratings = {0}, .IsOtherPlatform = true, .HasCrossPlay = true}},
         0,
         "elsewhere"},
        {{}, 0, "none"},
    };
    // front() is undefined on an empty vector, and the last case has no games, hence the separate
    // label.
    for (const auto& [games, score, expected] : cases)
        EXPECT_EQ(Picked(games, score), expected) << (games.empty() ? "no games" : games.front().Id);
}

} // namespace
} // namespace Corvanta
