#pragma once

#include "play/RemoteDevice.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {

class BoardView;
class GameState;

/// A device in another program, played by the simplest of people: it keeps whatever tickets it is offered
/// and draws from the deck on every turn, through what its screen offers; from the face-up cards once it has
/// drawn the deck dry, and new tickets once it holds every card. With the tickets gone too, its one move left
/// is a claim, or the game could never end: it claims what `Claims` names, and pays a tunnel's cost when its
/// hand can.
class DeckDrawer {
public:
    /// A claim as the phone's targets name it: the stack of the hand to pay with, and the track.
    struct Claim {
        std::string Stack, Track;
    };

    /// The longest track that the current seat's hand pays for with one colour, as the device whose turn it
    /// is names its targets, once nothing is left to draw. `state` and `board` hold the same game.
    /// With `isEager`, whenever a turn opens, drawing or not.
    static std::optional<Claim> LongestClaim(const GameState& state, BoardView& board, bool isEager = false);

    /// An eager drawer claims what `claims` names before it draws.
    DeckDrawer(RemoteDevice& phone, std::function<std::optional<Claim>()> claims = {}, bool isEager = false)
        : m_Phone(phone), m_Claims(std::move(claims)), m_IsEager(isEager) {}

    /// Looks once and does at most one thing.
    bool Act() {
        const Json::Value look = m_Phone.Ask({{"do", "look"}});
        const std::string screen(look.at("screen").as_string());
        if (screen == "MakeMove" && m_IsEager && m_Claims && TryClaim())
            return true;
        std::vector<std::string> toggles, faceUp, tickets;
        bool mayPay = false, mayGiveUp = false;
        for (const auto& target : look.at("targets").as_array()) {
            const std::string id(target.at("id").as_string());
            const bool enabled = target.at("enabled").as_bool();
            if (!enabled)
                continue;
            mayPay |= id == "ConfirmButton";
            mayGiveUp |= id == "CloseButton";
            if ((screen == "ChooseInitialCards" || screen == "ChooseDestinationTickets") &&
                id == "ConfirmButton")
                return Press(id);
            if (id.ends_with("DestinationCardToggle"))
                toggles.push_back(id);
            if (id.starts_with("Pile") && id.ends_with("/CardButton"))
                faceUp.push_back(id);
            if (id == "DestinationCardsButton")
                tickets.push_back(id);
            if (screen == "MakeMove" && id.ends_with("DrawButton")) {
                ++Draws;
                return Press(id);
            }
        }
        // A tunnel that the device claimed waits for nobody else's answer.
        if (screen == "ClaimTunnelRoute" && (mayPay || mayGiveUp))
            return Press(mayPay ? "ConfirmButton" : "CloseButton");
        if (!toggles.empty() && screen.starts_with("Choose"))
            return Press(toggles[m_NextToggle++ % toggles.size()]);
        if (screen == "MakeMove" && !faceUp.empty()) {
            ++Draws;
            return Press(faceUp.front());
        }
        // With every card in somebody's hand, new tickets are the move that is left.
        if (screen == "MakeMove" && !tickets.empty())
            return Press(tickets.front());
        if (screen == "MakeMove" && m_Claims)
            return TryClaim();
        return false;
    }

    RemoteDevice& Device() { return m_Phone; }

    int Draws = 0, Claims = 0;

private:
    /// A target may go between the look and the press, while the screen moves on; then it looks again.
    bool Press(const std::string& id) {
        try {
            m_Phone.Press(id);
            return true;
        } catch (const RemoteDevice::Lost&) {
            throw;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// The stack, then the track, then the claim panel's confirmation once it offers one.
    bool TryClaim() {
        const std::optional<Claim> claim = m_Claims();
        if (!claim || !Press(claim->Stack))
            return false;
        m_Phone.Step(10);
        if (!Press(claim->Track))
            return false;
        const auto confirms = [&] {
            const Json::Value look = m_Phone.Ask({{"do", "look"}});
            return std::ranges::any_of(look.at("targets").as_array(), [](const Json::Value& target) {
                return target.at("id").as_string() == "ConfirmButton" && target.at("enabled").as_bool();
            });
        };
        if (m_Phone.StepUntil(confirms, 120) && Press("ConfirmButton")) {
            ++Claims;
            return true;
        }
        return Press("CloseButton");
    }

    RemoteDevice& m_Phone;
    std::function<std::optional<Claim>()> m_Claims;
    size_t m_NextToggle = 0;
    bool m_IsEager = false;
};

} // namespace Corvanta
