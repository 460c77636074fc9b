#include "frontend/customisation/PlayerCustomisation.h"

#include "app/player/PlayerCustomisationStorage.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/content/DataProvider.h"
#include "support/game/AppTest.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

/// A pass-and-play lobby of the device's player, a guest and a computer player, edited by the pointer.
class PlayerCustomisationTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToMenus();
        // Over the first screen, once the start has settled.
        ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
        auto& lobbies = Get<ILobbyManager>();
        const GameSetupInformation setup{
            .MapName = "Brennor", .GameMode = GameModeType::PassAndPlay, .NumberOfPlayers = 3};
        Lobby = lobbies
                    .CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                     Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                    .Result();
        Lobby = lobbies.AddGuest(Lobby->GameId, false).Result();
        Lobby = lobbies.AddAIPlayer(Lobby->GameId, AIPlayerType::Easy, false, {}).Result();
        for (const LobbyUserData& seat : Lobby->UserData.Values())
            (seat.IsAIAndNotDisguised()                   ? AiId
             : seat.IsHuman() && seat.UserId != LocalId() ? GuestId
                                                          : OwnId) = seat.UserId;
        Stored = Get<IPlayerCustomisationStorage>().Load();
    }

    std::string LocalId() { return Get<IPlayerNetworkIdManager>().GetForGameMode(*Lobby).value_or(""); }
    std::string ColourOf(const std::string& userId) { return Lobby->GetPlayerData(userId)->ColourId; }

    /// A colour that no seat holds.
    std::string FreeColour() {
        for (const auto& row : Get<DataProvider>().m_PlayerColourData.GetDefaultPlayerColours())
            if (!Corvanta::Contains(Transform(Lobby->UserData.Values(), &LobbyUserData::ColourId),
                                    row->ColourId))
                return row->ColourId;
        return "";
    }

    PlayerCustomisation& Open() {
        auto& screen = Get<FrontEndController>().PushState<PlayerCustomisation>();
        Step();
        return screen;
    }

    bool IsPressable(const std::string& item) {
        const auto target = User.FindTarget(item + "/CosmeticItemButton");
        return target && target->IsEnabled;
    }

    LobbyPtr Lobby;
    std::string OwnId, GuestId, AiId;
    CustomisationData Stored;
};

// Only the device's own player changes the device's look: a guest's, a phone's or a computer's does not.
TEST_F(PlayerCustomisationTest, ConfirmingStoresTheLookOnlyForTheDevicesOwnPlayer) {
    ASSERT_FALSE(OwnId.empty());
    ASSERT_FALSE(GuestId.empty());
    ASSERT_FALSE(AiId.empty());
    struct Case {
        const char* Seat;
        const std::string* UserId;
        bool IsStored;
    };
    const Case cases[] = {{"the player-count selection", nullptr, true},
                          {"the player's seat", &OwnId, true},
                          {"a guest's seat", &GuestId, false},
                          {"a computer's seat", &AiId, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Seat);
        auto& storage = Get<IPlayerCustomisationStorage>();
        storage.Save(Stored);
        PlayerCustomisation& screen = Open();
        if (test.UserId)
            screen.SetUserData(Lobby, *test.UserId, 1, false);
        else
            screen.SetUserData(storage.Load(), false, false);
        const std::string colour = FreeColour();
        User.Press(colour + "/CosmeticItemButton");
        EXPECT_EQ(screen.Record().ColourId, colour);
        User.Press("ConfirmButton");
        Step();
        EXPECT_NE(User.CurrentScreen(), "PlayerCustomisation");
        EXPECT_EQ(storage.Load().ColourId == colour, test.IsStored);
    }
    EXPECT_THAT(Logged.Errors,
                testing::Contains(testing::HasSubstr("Parent state is not a GameLobbyUIMenu")));
    Logged.Errors.clear();
}

// A person presses a cell where they see it: on its picture, on its name, or at its middle. The whole cell
// takes the press, and the look is the one shown, on every tab.
TEST_F(PlayerCustomisationTest, EachTabsCellsTakeAPressAnywhereOnThem) {
    PlayerCustomisation& screen = Open();
    screen.SetUserData(Lobby, OwnId, 0, true);
    const std::pair<const char*, CosmeticType> tabs[] = {{"ColorsTabButton", CosmeticType::Colour},
                                                         {"CharactersTabButton", CosmeticType::Character},
                                                         {"LocomotivesTabButton", CosmeticType::Locomotive},
                                                         {"CarriagesTabButton", CosmeticType::Carriage}};
    const std::pair<const char*, Vector2> places[] = {
        {"the middle", {0.5f, 0.5f}}, {"the picture", {0.5f, 0.3f}}, {"the name", {0.5f, 0.85f}}};
    for (const auto& [tabButton, tab] : tabs) {
        SCOPED_TRACE(tabButton);
        User.Press(tabButton);
        ASSERT_EQ(screen.CurrentTab(), tab);
        std::vector<std::string> items;
        for (const Target& target : FindTargets())
            if (target.Id.ends_with("/CosmeticItemButton") && target.IsEnabled)
                items.push_back(target.Id);
        ASSERT_GE(items.size(), 2);
        for (const auto& [place, at] : places) {
            SCOPED_TRACE(place);
            for (const std::string& id : {items[1], items[0]}) {
                const Rect cell = User.FindTarget(id)->Object.ScreenRect();
                EXPECT_GE(User.FindTarget(id)->Bounds.Size().x, cell.Size().x - 1) << "the cell is covered";
                User.Click(cell.Min + cell.Size() * at);
                EXPECT_EQ(screen.Record().GetEquippedItemOfType(tab), id.substr(0, id.find('/')));
            }
        }
    }
}

// A colour held by another person is locked; a computer player's, and the edited seat's own, are not.
TEST_F(PlayerCustomisationTest, ColoursHeldByOtherPeopleAreLockedUnlessTheDeveloperToolsAllowThem) {
    PlayerCustomisation& screen = Open();
    screen.SetUserData(Lobby, OwnId, 0, true);
    EXPECT_FALSE(IsPressable(ColourOf(GuestId)));
    EXPECT_TRUE(IsPressable(ColourOf(AiId)));
    EXPECT_TRUE(IsPressable(ColourOf(OwnId)));
    EXPECT_TRUE(User.FindTarget("DisplayNameInputField"));

    PlayerCustomisation::m_AllowSelectionOfTakenColours = true;
    User.Press("CharactersTabButton");
    User.Press("ColorsTabButton");
    PlayerCustomisation::m_AllowSelectionOfTakenColours = false;
    EXPECT_TRUE(IsPressable(ColourOf(GuestId)));

    // Going back discards the edit.
    User.Press(FreeColour() + "/CosmeticItemButton");
    User.Key("Escape");
    Step();
    EXPECT_NE(User.CurrentScreen(), "PlayerCustomisation");
    EXPECT_EQ(Get<IPlayerCustomisationStorage>().Load(), Stored);
}

// A seat that has left the lobby is not edited, and confirming hands nothing back for it.
TEST_F(PlayerCustomisationTest, AnUnknownSeatIsNeitherStoredNorHandedBack) {
    PlayerCustomisation& screen = Open();
    screen.SetUserData(Lobby, "gone", 2, false);
    User.Press(FreeColour() + "/CosmeticItemButton");
    User.Press("ConfirmButton");
    Step();
    EXPECT_EQ(Get<IPlayerCustomisationStorage>().Load(), Stored);
    EXPECT_THAT(Logged.Errors, testing::Contains("[PlayerCustomisation] Couldn't find user data for gone"));
    EXPECT_THAT(Logged.Errors, testing::Not(testing::Contains(testing::HasSubstr("Parent state"))));
    Logged.Errors.clear();
}

// A computer player named after its character takes the name of the new one; one given another name keeps
// it. Neither changes the device's own look.
TEST_F(PlayerCustomisationTest, AComputerNamedAfterItsCharacterIsRenamedWithIt) {
    const auto characterName = [](const std::string& id) {
        return Localisation::Translate("Content/Text/Character_" + id);
    };
    for (const bool isNamedAfterCharacter : {true, false}) {
        SCOPED_TRACE(isNamedAfterCharacter);
        LobbyPtr lobby = std::make_shared<LobbyData>(*Lobby);
        LobbyUserData* computer = lobby->GetPlayerData(AiId);
        ASSERT_TRUE(computer);
        ASSERT_EQ(computer->DisplayName, characterName(computer->CharacterId));
        if (!isNamedAfterCharacter)
            computer->DisplayName = "Old Faithful";
        const std::string name = computer->DisplayName;
        PlayerCustomisation& screen = Open();
        screen.SetUserData(lobby, AiId, 2, false);
        User.Press("CharactersTabButton");
        std::string other;
        for (const auto& row : Get<DataProvider>().m_CosmeticData.GetAllDataOfType(CosmeticType::Character))
            if (row->UniqueId != computer->CharacterId && other.empty())
                other = row->UniqueId;
        ASSERT_FALSE(other.empty());
        User.Press(other + "/CosmeticItemButton");
        EXPECT_EQ(screen.Record().CharacterId, other);
        EXPECT_EQ(screen.Record().DisplayName, isNamedAfterCharacter ? characterName(other) : name);
        User.Press("BackButton");
        Step();
    }
}

// A name is refused for a bad word on every edition, not only where the platform has a filter of its own:
// the field shows the old name again and the player is told. The same name again is no edit at all.
TEST_F(PlayerCustomisationTest, ANameWithABadWordIsRevertedAndTheSameNameChangesNothing) {
    PlayerCustomisation& screen = Open();
    screen.SetUserData(Lobby, OwnId, 0, true);
    const std::string old = screen.Record().DisplayName;
    const auto type = [&](const std::string& name) {
        User.Press("DisplayNameInputField");
        User.Key("End");
        for (int key = 0; key < 30; ++key)
            User.Key("Backspace");
        User.Type(name);
        User.Key("Return");
        Step();
    };
    type("Big Bastard Express");
    EXPECT_EQ(screen.Record().DisplayName, old);
    ASSERT_EQ(User.CurrentScreen(), "MessagePopup");
    EXPECT_TRUE(
        Corvanta::Contains(VisibleTexts(), Localisation::Translate("PopUps/Text/InappropiateName_Title")));
    User.Press("CancelButton");
    Step();
    ASSERT_EQ(User.CurrentScreen(), "PlayerCustomisation");
    EXPECT_EQ(User.FindTarget("DisplayNameInputField")->Text, old);

    type(old);
    EXPECT_EQ(User.CurrentScreen(), "PlayerCustomisation");
    type("Marguerite");
    EXPECT_EQ(User.CurrentScreen(), "PlayerCustomisation");
    EXPECT_EQ(screen.Record().DisplayName, "Marguerite");
}

// The shoulders step round the four tabs, from the colours each time the screen opens, and the pad chooses in
// them.
TEST_F(PlayerCustomisationTest, AGamepadStepsRoundTheTabsAndChoosesInThem) {
    Launch(Edition::Controller());
    ASSERT_TRUE(ReachesMenus());
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
    PlayerCustomisation& screen = Open();
    screen.SetUserData(Get<IPlayerCustomisationStorage>().Load(), false, false);
    // As the icon bar does for the screen on top; it hears no changes of screen yet.
    Get<FrontEndController>().Gamepad()->EnableActionMap(QVTInputActionMap::UI_PlayerCustomisation);
    for (const auto& [button, tab] : {std::pair{GamepadButton::LeftShoulder, CosmeticType::Carriage},
                                      {GamepadButton::RightShoulder, CosmeticType::Colour},
                                      {GamepadButton::RightShoulder, CosmeticType::Character}}) {
        User.Pad(button);
        EXPECT_EQ(screen.CurrentTab(), tab);
    }
    // The arrows walk the cells from the one worn, and South chooses.
    const std::string worn = screen.Record().CharacterId;
    User.Pad(GamepadButton::DpadRight);
    User.Pad(GamepadButton::South);
    EXPECT_NE(screen.Record().CharacterId, worn);
    EXPECT_EQ(User.Focus(), screen.Record().CharacterId + "/CosmeticItemButton");
    User.Pad(GamepadButton::East);
    EXPECT_TRUE(StepUntil([&] { return User.CurrentScreen() == "AgeGate"; }));
}

} // namespace
} // namespace Corvanta
