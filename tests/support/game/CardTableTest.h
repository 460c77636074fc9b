/*
 * Sets the real hand, pile and ticket views on a table with faked neighbours, over a game the test
 * can edit. One fake object implements three interfaces: it finds slots and buttons by name under
 * its `Hud`, and keeps sounds and toast text for tests to read back. The fixture owns the game,
 * the fake and the table, and reaches the views through a container pointer. That pointer starts
 * null and `Game` starts empty, so the view accessors and `Player()` may be used only once both
 * are set.
 */
#pragma once

#include "app/switches/Edition.h"
#include "core/data/Lists.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/engine/EngineTest.h"
#include "support/rules/TestGame.h"

namespace Corvanta {

/// Stands in for all that surrounds the cards, and notes what they ask of it. It has one opponent's panel.
class FakeCardNeighbours : public ICardServices, public ICardHud, public ICardBoard {
public:
    SceneObject Hud;
    // `Sounds` keeps the order of play, repeats included. `Pinned` is what a test fills in to be
    // returned as the highlights of whichever seat is asked about.
    std::vector<std::string> Sounds, Pinned;
    std::string Toast;
    bool IsConfirmShown = false;

    SceneObject TrainSlot() const { return Hud.Find("trainSlot"); }
    SceneObject TicketSlot() const { return Hud.Find("ticketSlot"); }

    // The `Action` is dropped without being run, so nothing that waits for it will go on.
    void PlaySound(const std::string& id, bool, Action) override { Sounds.push_back(id); }
    void StopSound(const std::string&) override {}
    void SelectSceneObject(SceneObject object) override { Selection::Set(object); }
    float GetDeckReshuffleTime(float seconds) const override { return seconds; }

    // The seat is ignored: every player is given the same slot, as there is just one panel.
    PanelCardSlot GetAvailableTrainCardPosition(PlayerIdType) override {
        return {TrainSlot(), Vector2(0.4f)};
    }
    PanelCardSlot GetAvailableDestinationCardPosition(PlayerIdType) override {
        return {TicketSlot(), Vector2(0.3f)};
    }
    SceneObject GetNextDestinationCardToDiscard(PlayerIdType, SceneObject newParent) override;
    void UpdateTicketsCount(const PlayerGameState&) override {}
    Selectable* GetDestinationCardsButton() override { return Hud.Find("tickets").GetComponent<Button>(); }
    Selectable* GetConfirmPanelButton() override { return Hud.Find("confirm").GetComponent<Button>(); }
    bool GetConfirmPanelShownState() override { return IsConfirmShown; }
    std::vector<Selectable*> GetPlayerPanelButtonsInOrder() override { return {}; }
    void RefreshInputNavigation(bool) override {}
    bool IsPauseMenuOpen() override { return false; }
    // Keeps the translated text, not the term, so what a test expects depends on the current
    // language. Nothing times the toast out: it stays until `CloseToast` or the next one.
    void ShowToast(const std::string& term, const TermParameters& parameters, float) override {
        Toast = Localisation::Translate(term, parameters);
    }
    void CloseToast() override { Toast.clear(); }
    void HideTooltip() override {}

    // The task has already ended, so a caller that awaits it goes straight on, and neither the
    // cards nor the view are touched.
    Task<> DiscardCardsLocalPlayer(const CardList&, TrainCardView&) override { return CompletedTask(); }
    MapPin GetPinForTicket(const std::string& ticketId) override;
    std::vector<std::string> GetPlayerHighlights(PlayerIdType) override { return Pinned; }
    void SetPinsActiveForTicket(const std::string& ticketId, bool isActive) override;
};

/// The real cards and tickets on a desktop, over a game that the test may edit. The local seat is the first.
class CardTableTest : public EngineTest {
protected:
    static constexpr auto kLocal = PlayerIdType::Player1, kOpponent = PlayerIdType::Player2;

    // The edition is static state, set here so that it holds before a test body builds its table.
    CardTableTest() { Edition::SetCurrent(Edition::Desktop()); }
    ~CardTableTest() override;

    void SetTable(const std::string& mapId = "Kettrim");
    /// Steps until the task has ended, and tells how many seconds that took.
    double Finish(Task<> task);
    /// Whether all of the object lies on the screen.
    static bool IsOnScreen(SceneObject object);
    static std::string TextOf(const Component& view, std::string_view id);
    static bool IsShown(const Component& view, std::string_view id);

    template <typename View>
    View& The() {
        // `m_Services` is dereferenced unchecked, so it must be set first.
        return m_Services->Resolve<View>();
    }
    HandView& Hand() { return The<HandView>(); }
    TrainCardPilesView& Piles() { return The<TrainCardPilesView>(); }
    DestinationCardsHandView& Drawer() { return The<DestinationCardsHandView>(); }
    DestinationCardsDeckView& TicketDeck() { return The<DestinationCardsDeckView>(); }
    // A reference into the running game: edits through it change the state itself, and it dangles
    // once `Game` is replaced.
    PlayerGameState& Player() { return Game->State.Player(kLocal); }

    // Declared before the fake, the table and the local player, so it is destroyed after them.
    std::optional<TestGame> Game;
    FakeCardNeighbours Neighbours;
    SceneObject Table;

private:
    LocalPlayerManager m_LocalPlayer;
    Container* m_Services = nullptr;
};

} // namespace Corvanta
