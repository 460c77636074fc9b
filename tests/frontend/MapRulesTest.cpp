#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollList.h"
#include "frontend/MainMenuTest.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "hud/menus/RulebookView.h"
#include "rules/content/DataProvider.h"
#include "support/rules/TestGame.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::HasSubstr;

/// A map as the map selection offers it: a card of the carousel, and on it the button of a variant.
struct CardEntry {
    int Cell = 0, Entry = 0;
    bool HasVariants = false;
};

/// Every map of the table, chosen on its card as a person does, and its rules opened from there.
class MapRulesTest : public MainMenuTest {
protected:
    void ToMaps() {
        ToMainMenu();
        ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
        ASSERT_TRUE(Opens("SinglePlayerButton", "SelectMapMenu"));
        Step(2);
    }

    /// Where each map sits: the base maps are the cards, in the table's order, and each card's other maps
    /// follow its "Base game" button in the same order.
    std::vector<std::pair<const MapRawData*, CardEntry>> Entries() {
        std::vector<std::pair<const MapRawData*, CardEntry>> entries;
        std::map<std::string, CardEntry> next;
        for (const auto& map : Get<DataProvider>().m_Maps.GetAllMaps()) {
            if (map->BaseMapId == map->UniqueId)
                next[map->UniqueId] = {.Cell = Count(next)};
            CardEntry& entry = next.at(map->BaseMapId);
            entries.emplace_back(map.get(), entry);
            ++entry.Entry;
        }
        for (auto& [map, entry] : entries)
            entry.HasVariants = next.at(map->BaseMapId).Entry > 1;
        return entries;
    }

    /// Brings the card to the middle, and presses the map's button on it.
    void Choose(const CardEntry& entry) {
        if (const std::string cell = fmt::format("{0}/CellButton", entry.Cell); User.FindTarget(cell)) {
            User.Press(cell);
            Step(40);
        }
        if (entry.HasVariants)
            User.Press(fmt::format("{0}/Expansion{1}/ExpansionButton", entry.Cell, entry.Entry));
        Step(2);
    }

    UITools::BindingManager& Card(int cell) {
        return ScreenUI(FrontEndViewStateType::SelectMapMenu)
            .GetCollectionBinding("MapCells")
            .GetChild(std::to_string(cell));
    }

    UITools::BindingManager& Book() {
        return *Get<RulebookView>().Object().GetComponent<UITools::BindingManager>();
    }

    /// The page whose tab is lit.
    std::string ShownPage() {
        for (const std::string& page : RulebookView::VisiblePages())
            if (Book().GetObject(page + "SelectedState").IsActiveInHierarchy())
                return page;
        return "";
    }
    /// What shows of the rule book, which lies over the map selection: its texts follow its title's.
    static std::vector<std::string> BookTexts() {
        std::vector<std::string> texts = VisibleTexts();
        const auto title = std::ranges::find(texts, Localisation::Translate("Rulebook/Title"));
        return {title, texts.end()};
    }
    float PagePosition(const std::string& page) {
        return Book().GetObject("ScrollRect_" + page).GetComponent<ScrollList>()->NormalisedPosition().y;
    }
};

// Four variants share the pages of the two expansions. Whichever map the card shows, the rule book opens on
// a page whose tab and heading name it, and a variant's rules are in view without a search for them.
TEST_F(MapRulesTest, TheRulesOfEveryMapOpenOnAPageThatNamesIt) {
    ToMaps();
    for (const auto& [map, entry] : Entries()) {
        SCOPED_TRACE(map->UniqueId);
        Choose(entry);
        ASSERT_TRUE(Opens("Rules", "RulebookPopup"));
        Step(2);
        const std::string page = ShownPage();
        const std::string name = Localisation::Translate(map->SubtitleLocKey);
        ASSERT_TRUE(User.FindTarget(page + "TabButton"));
        EXPECT_THAT(User.FindTarget(page + "TabButton")->Text, HasSubstr(name)) << "the lit tab";
        EXPECT_TRUE(Corvanta::Contains(BookTexts(), name)) << "no heading of it in view";
        if (page == map->UniqueId)
            EXPECT_EQ(PagePosition(page), 1) << "a map's own page opens at its top";
        else
            EXPECT_LT(PagePosition(page), 1) << "the page stays at the top of another map's rules";
        ASSERT_TRUE(Opens("CloseButton", "SelectMapMenu"));
        Step(2);
    }
}

// The badges on a card promise what a game on that map scores, and the rule book that the card opens has a
// heading for each of them.
TEST_F(MapRulesTest, AMapsBadgesAreTheBonusesItsGamesPayAndEachHasItsRules) {
    using enum ExtraGameRuleType;
    const std::pair<const char*, ExtraGameRuleType> bonuses[] = {
        {"LongestRoute", LongestRoute}, {"Globetrotter", Globetrotter}, {"Explorer", ExplorerBonus},
        {"Mandala", MandalaBonus},      {"Souvenirs", Souvenirs},       {"Stations", Stations},
        {"Mountains", MountainRoutes}};
    ToMaps();
    for (const auto& [map, entry] : Entries()) {
        SCOPED_TRACE(map->UniqueId);
        const TestGame game(map->UniqueId, 2);
        Choose(entry);
        std::vector<std::string> badges;
        for (const auto& [feature, rule] : bonuses)
            EXPECT_EQ(Card(entry.Cell).GetObject(std::string(feature) + "Feature").IsActiveInHierarchy(),
                      game.State.IsRuleEnabled(rule))
                << feature;
        for (const std::string& feature : map->FeaturesUI)
            badges.push_back(Localisation::Translate("SelectMap/Feature/" + feature));

        ASSERT_TRUE(Opens("Rules", "RulebookPopup"));
        Step(2);
        // Down the page as a person reads it, by the wheel, noting what comes into view.
        ASSERT_TRUE(User.FindTarget("Scrollbar"));
        const Vector2 middle = User.FindTarget("Scrollbar")->Bounds.Centre() - Vector2{400, 0};
        std::vector<std::string> seen;
        for (int turn = 0; turn < 40; ++turn) {
            for (const std::string& text : BookTexts())
                seen.push_back(text);
            User.Wheel(middle, -1);
            Step(5);
        }
        for (const std::string& badge : badges)
            EXPECT_TRUE(Corvanta::Contains(seen, badge)) << "no heading " << badge;
        ASSERT_TRUE(Opens("CloseButton", "SelectMapMenu"));
        Step(2);
    }
}

} // namespace
} // namespace Corvanta
