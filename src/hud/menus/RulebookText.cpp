#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/LocalisedText.h"
#include "rules/content/DataProvider.h"
#include "rules/queries/CityUtilities.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

constexpr int kLongestRoute = 8;

/// "1 → 6, 2 → 13", where the first entry is for a count of `first`.
std::string Scale(const std::vector<int>& points, int first) {
    std::string text;
    for (const int value : points)
        text += fmt::format("{0}{1}\u00A0→\u00A0{2}", text.empty() ? "" : ",\u2003", first++, value);
    return text;
}

} // namespace

/// A paragraph of the rule book. It takes its numbers from the tables, so that it cannot fall out of date,
/// and is set only when its page is first shown.
///
/// Fields: `term`, `map`.
class RulebookText : public Component {
public:
    void Construct(DataProvider& data) { m_Data = &data; }

protected:
    void ReadFields(const Fields& fields) override {
        fields.Require("term", m_Term);
        fields.Require("map", m_MapId);
    }

    void OnCreated() override {
        const MapRawData* map = m_Data->m_Maps.GetMapData(m_MapId);
        if (!map)
            return;
        auto& text = *Object().GetComponent<LocalisedText>();
        for (const auto& [name, value] : NumbersOf(*map))
            text.SetParameter(name, std::to_string(value));
        text.SetParameter("RouteScores", Scale(RouteScores(), 1));
        text.SetParameter("MandalaScores", Scale(MapRawData::ParsePoints(map->MandalaBonusses), 1));
        text.SetParameter("SouvenirScores", Scale(MapRawData::ParsePoints(map->SouvenirPoints), 0));
        text.SetParameter("Tormuns", fmt::to_string(fmt::join(map->TormunNodes, ", ")));
        text.SetTerm(m_Term);
    }

private:
    std::vector<std::pair<const char*, int>> NumbersOf(const MapRawData& map) const {
        const GameRulesData& rules = m_Data->m_GameRulesData;
        return {{"Players", map.MaxPlayerCount},
                {"Carriages", map.InitialCarriageCount},
                {"Cards", map.InitialTrainCardCount},
                {"Tickets", map.InitialTicketCount},
                {"LongTickets", map.LongRouteTicketCount},
                {"KeptTickets", map.RequiredInitialTicketCount},
                {"DrawnTickets", map.DrawnTicketCount},
                {"Longest", map.LongestRouteBonus},
                {"Globetrotter", map.GlobetrotterBonus},
                {"Explorer", map.ExplorerBonus},
                {"LastCarriages", rules.EndGameCarriages()},
                {"DoubleLimit", rules.GetDoubleRouteLimitForMap(map)},
                {"Stations", CityUtilities::kMaxStations},
                {"StationPoints", rules.UnusedStationPoints()},
                {"Piles", GameRulesData::RQX_INITIAL_SOUVENIR_COUNT}};
    }

    std::vector<int> RouteScores() const {
        std::vector<int> scores;
        for (int length = 1; length <= kLongestRoute; ++length)
            scores.push_back(m_Data->m_GameRulesData.GetRouteScore(length));
        return scores;
    }

    DataProvider* m_Data = nullptr;
    std::string m_Term, m_MapId;
};
CORVANTA_COMPONENT(RulebookText)

} // namespace Corvanta
