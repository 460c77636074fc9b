#pragma once

#include "multiplayer/records/PlayerIdType.h"
#include "rules/state/RandomNumberGenerator.h"
#include "support/game/AppTest.h"

namespace Corvanta {

/// Plays the local seats of a running game as a person would: it reads the game only to choose, and acts
/// only by pressing, dragging and tapping what the screen offers. Every move it makes is counted by kind.
/// With a mouse it clicks and drags; by touch one finger taps and slides; with a gamepad it walks the
/// selection to what it wants with the pad's arrows and presses South, since a gamepad points at nothing.
class ScriptedPlayer {
public:
    enum class Hands { Mouse, Touch, Gamepad };

    struct Tally {
        int DeckDraws = 0, PileDraws = 0, TicketDraws = 0, TapClaims = 0, DragClaims = 0, Combines = 0;
        int Stations = 0, TunnelsPaid = 0, TunnelsDeclined = 0, Souvenirs = 0, HandOvers = 0;
    };

    ScriptedPlayer(AppTest& test, Automation& user, uint32_t seed, Hands hands = Hands::Mouse)
        : m_Test(test), m_User(user), m_Chance(int(seed)), m_Hands(hands) {}

    /// Looks once and does at most one thing. False when nothing was for it to do.
    bool Act();

    const Tally& Done() const { return m_Tally; }

private:
    template <typename T>
    T& Get() {
        return m_Test.Get<T>();
    }

    bool ChooseTickets();
    bool MakeMove();
    bool TryClaim();
    bool TryClaimByGamepad();
    bool Combine();
    bool TryBuildStation();
    bool AnswerTunnel();
    bool TakeSouvenir();
    bool PlaceSouvenir();

    /// A real press at a target that is neither hidden nor covered; false if there is none.
    bool Press(const SceneObject& object);
    bool PressTarget(const Target& target);
    /// The selection walked there by the pad's arrows, each tried once from each place; false if it
    /// cannot get there.
    bool WalkSelectionTo(const SceneObject& object);
    void Pad(GamepadButton button);
    /// Where a tap reaches a thing of the board as the screen shows it, if anywhere: a notice over the board
    /// hides what lies under it, and a tap there is the notice's.
    std::optional<Vector2> OpenPoint(const SceneObject& object) const;
    /// At a point of the screen, by mouse or finger. A gamepad has no such thing.
    void Tap(Vector2 point);
    void Slide(Vector2 from, Vector2 to);
    bool PressIn(const Component& view, std::string_view bindingId);
    bool IsPressable(const SceneObject& object) const;
    bool IsMine(PlayerIdType seat);

    AppTest& m_Test;
    Automation& m_User;
    RandomNumberGenerator m_Chance;
    Hands m_Hands;
    Tally m_Tally;
    /// The drop lands where the card's reticule is, which is this far from the finger.
    std::optional<Vector2> m_DropOffset;
    int64_t m_EventsAtLastClaimTry = -1;
    Tracked m_Listener;
};

} // namespace Corvanta
