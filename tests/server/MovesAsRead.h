#pragma once

#include "multiplayer/records/service/Requests.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

namespace Corvanta {

/// The data of move `eventId` as the server stores it.
inline std::string StoredData(WirePlayer& asker, const std::string& gameId, int eventId) {
    const auto events = Json::Read<Plexor::Values::Game::GameEventListResult>(
                            asker.Call("RequestsGameEvents", {{"GameId", gameId}}).Body)
                            .GameEvents;
    for (const NetworkGameEvent& event : events)
        if (event.EventId == eventId)
            return event.Data;
    return {};
}

/// A move's text with a member that no command has, as a sender may add one.
inline std::string Padded(const std::string& data, size_t length) {
    return data.substr(0, data.size() - 1) + R"(,"Padding":")" + std::string(length, 'p') + "\"}";
}

/// Plays a game of five on a map of tunnels without souvenirs, the players in the order given, and sends
/// some of its moves padded with what the rules do not read there: a claim's souvenir city, a tunnel's cards
/// given up with it, members of no command. Each is taken and stored as the rules write the move that they
/// read, byte for byte, and the game plays on; a readiness naming a version far longer than any, and first
/// tickets that list one twice, are refused.
inline void ExpectEveryMoveStoredAsTheRulesReadIt(std::vector<WirePlayer*> players) {
    using testing::HasSubstr;
    WireGame game(players, {.Speed = GameSpeed::Relaxed, .Map = "Brennor"});
    WirePlayer& owner = *players.front();
    // Sends every move that the server lacks before the next of that kind, and gives that one's number.
    const auto playTo = [&](std::string_view name) {
        const int from = game.StoredCount(owner);
        const int count = game.Prepare([&](const GameState& state) {
            const auto& history = state.GameCommandsHistory();
            return Count(history) > from && history.back().GameCommand->Name() == name;
        });
        for (int move = from; move < count - 1; ++move)
            EXPECT_EQ(game.Send(move).Status, 200) << move;
        return count - 1;
    };
    const auto sendAs = [&](int eventId, const std::string& data) {
        return game.Send(*game.At(eventId).Sender, eventId, data);
    };
    constexpr size_t kLong = 60'000;

    int next = playTo("InitialTurnStartCommand");
    auto ready = std::dynamic_pointer_cast<InitialTurnStartCommand>(CommandJson::Read(game.At(next).Data));
    ready->m_GameVersion = std::string(kLong, '1');
    const WireReply version = sendAs(next, CommandJson::Write(*ready));
    EXPECT_EQ(version.Status, 400);
    EXPECT_THAT(version.Body, HasSubstr("version is at most"));

    next = playTo("ChooseInitialDestinationTicketsCommand");
    auto first = std::dynamic_pointer_cast<ChooseInitialDestinationTicketsCommand>(
        CommandJson::Read(game.At(next).Data));
    first->m_DestinationCards->push_back(first->m_DestinationCards->front());
    EXPECT_EQ(sendAs(next, CommandJson::Write(*first)).Status, 400) << "a ticket listed twice";

    ASSERT_FALSE(game.State().IsRuleEnabled(ExtraGameRuleType::Souvenirs));
    for (const std::string_view name : {"DrawTrainCardFromDeckCommand", "ClaimRouteCommand"}) {
        next = playTo(name);
        const std::string honest = game.At(next).Data;
        std::string padded = Padded(honest, kLong);
        if (name == "ClaimRouteCommand") {
            auto claim = std::dynamic_pointer_cast<ClaimRouteCommand>(CommandJson::Read(honest));
            claim->m_ChosenNode = std::string(kLong, 'c');
            padded = CommandJson::Write(*claim);
        }
        ASSERT_EQ(sendAs(next, padded).Status, 200) << name;
        EXPECT_EQ(StoredData(*players[1], game.Id(), next), CommandJson::Write(*CommandJson::Read(honest)))
            << name;
    }

    // A tunnel's answer, given up whatever the honest answer was, with cards that the rules do not read.
    next = playTo("ClaimTunnelRouteCommand");
    auto answer = std::dynamic_pointer_cast<ClaimTunnelRouteCommand>(CommandJson::Read(game.At(next).Data));
    answer->m_IsClaiming = false;
    answer->m_ExtraCardsUsed = CardList(20'000, TrainColourType::Red);
    ASSERT_EQ(sendAs(next, CommandJson::Write(*answer)).Status, 200);
    answer->m_ExtraCardsUsed.reset();
    EXPECT_EQ(StoredData(*players[2], game.Id(), next), CommandJson::Write(*answer));
}

} // namespace Corvanta
