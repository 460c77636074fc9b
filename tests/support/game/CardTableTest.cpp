/*
 * Builds a small engine scene around a card table, with the test's own game state and fake
 * neighbours in place of the rest of the game. `SetTable` binds them in the project container,
 * loads the scene and resets the hand, so it comes before any use of the views. The remaining
 * helpers run tasks to their end and read what the views show.
 */
#include "support/game/CardTableTest.h"

#include "engine/system/Screen.h"
#include "hud/cards/CardBindings.h"
#include "hud/cards/themes/ThemeManager.h"

namespace Corvanta {

class CardTableInstaller : public Installer {
public:
    void InstallBindings() override { InstallCardBindings(SceneContainer(), Object()); }
};

CORVANTA_COMPONENT(CardTableInstaller)

SceneObject FakeCardNeighbours::GetNextDestinationCardToDiscard(PlayerIdType, SceneObject newParent) {
    const auto cards = TicketSlot().Children();
    if (cards.empty())
        return {};
    cards.back().SetParent(newParent);
    return cards.back();
}

// The id's last character picks both values, so an id ending in 3 gives type 3 and colour 3. The
// id must end in a digit.
MapPin FakeCardNeighbours::GetPinForTicket(const std::string& ticketId) {
    const int lastDigit = ticketId.back() - '0';
    return {MapPinType(lastDigit), MapPinColour(lastDigit)};
}

void FakeCardNeighbours::SetPinsActiveForTicket(const std::string& ticketId, bool isActive) {
    // Removed first, so activating an id twice still leaves it in the list once.
    std::erase(Pinned, ticketId);
    if (isActive)
        Pinned.push_back(ticketId);
}

CardTableTest::~CardTableTest() {
    // Must happen here: this class's own members, which the project container was given, are
    // destroyed before the base destructor would end the engine.
    TheEngine.reset();
}

void CardTableTest::SetTable(const std::string& mapId) {
    Game.emplace(mapId, 2);
    m_LocalPlayer.PlayerId = kLocal;
    Project().BindInstance<GameState>(Game->State).InjectedBy(nullptr);
    Project().BindInstance<LocalPlayerManager>(m_LocalPlayer).InjectedBy(nullptr);
    Project().BindInstance<ICardServices>(Neighbours);
    Project().BindInstance<ICardHud>(Neighbours);
    Project().BindInstance<ICardBoard>(Neighbours);

    Define("CardScene", R"(Rectangle {
        color: Theme.sea
        Script { type: "CardTableInstaller" }
        Item { id: trainSlot; x: 300; y: 160 }
        Item { id: ticketSlot; x: 380; y: 160 }
        HitArea { id: tickets; x: 296; y: parent.height - 170; width: 240; height: 152; TicketPile { id: pile } }
        PrimaryButton { id: confirm; x: 860; y: 8 }
        CardTable { ticketPile: pile }
    })");
    const Scene scene = LoadScene("CardScene");
    Table = Neighbours.Hud = scene.Root();
    m_Services = &scene.SceneContainer();

    The<ThemeManager>().LoadThemeAssetsForMap(mapId);
    Drawer().SetPlayerId(kLocal);
    Hand().Reset();
    Step();
}

// Steps at most 600 frames, which is 10 seconds at 60 a second. A task that ends after 45 frames
// gives 0.75; one still running by then fails the test and gives 10.
double CardTableTest::Finish(Task<> task) {
    int frames = 0;
    for (; task.IsRunning() && frames < 600; ++frames)
        Step();
    EXPECT_TRUE(task.IsSucceeded());
    return frames / 60.0;
}

bool CardTableTest::IsOnScreen(SceneObject object) {
    const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
    return screen.Contains(object.ScreenRect().Min) && screen.Contains(object.ScreenRect().Max);
}

std::string CardTableTest::TextOf(const Component& view, std::string_view id) {
    return view.Object().GetComponent<BindingManager>()->GetObject(id).GetComponent<Text>()->Value();
}

bool CardTableTest::IsShown(const Component& view, std::string_view id) {
    return view.Object().GetComponent<BindingManager>()->GetObject(id).IsActiveInHierarchy();
}

} // namespace Corvanta
