/*
 * Turns a fixed table of maps into progress records and carries those records to and from JSON.
 * CreateFromMap builds a record from a map's row with no step shown yet; Populate then lays stored
 * values over it, so it needs a record whose map name and steps are already set. Serialize writes
 * more than Populate reads back, because the type, the map name and the derived flags follow from
 * the table and the state.
 */
#include "tutorials/GameTutorial.h"

#include "core/data/Lists.h"

namespace Corvanta {
namespace {

using enum GameTutorial::Type;

struct Kind {
    std::string_view MapId;
    // A row that gives just its map id, such as Kettrim_Tormuns, becomes a hint record with the
    // start hint as its one step.
    GameTutorial::Type Type = Hint;
    std::vector<std::string> Steps = {"m_IsStartGameHintSeen"};
};

const Kind kKinds[] = {
    {"Kettrim",
     Tutorial,
     {"m_BasicTutorialPromptSeen", "m_IsAppStartResumePrompted", "m_IsObjectivePopupSeen",
      "m_IsTurnActionsPopupSeen", "m_IsLocomotivesPopupSeen", "m_IsRoutesPopupSeen", "m_IsTicketsPopupSeen"}},
    {"Brennor", Tutorial, {"m_IsNewFeaturesPopupSeen"}},
    {"Yarrowin",
     Hint,
     {"m_IsCardCombine1HintSeen", "m_IsCardCombine2HintSeen", "m_IsFamiliarRulesHintSeen",
      "m_IsFerriesHintSeen", "m_IsGlobetrotterHintSeen", "m_IsLocomotiveHintSeen", "m_IsSpecialRouteHintSeen",
      "m_IsStartGameHintSeen", "m_IsTunnelsHintSeen"}},
    {"Kettrim_Ostrivel"},
    {"Kettrim_Tormuns"},
    {"Kettrim_Ulbrand"},
    {"Brennor_Pelgarin"},
    {"Brennor_Tormuns"},
    {"Brennor_Ulbrand"},
    {"Dunmarrow",
     Hint,
     {"m_IsStartGameHintSeen", "m_IsFerriesHintSeen", "m_IsCompleteTicketsHintSeen",
      "m_IsPickTicketsHintSeen"}},
    {"Eskervale",
     Hint,
     {"m_IsStartGameHintSeen", "m_IsFerriesHintSeen", "m_IsMountainRoutesHintSeen",
      "m_IsExplorerBonusHintSeen"}},
    {"Rookhallow",
     Hint,
     {"m_IsStartGameHintSeen", "m_IsSouvenirsHintSeen", "m_IsLastSouvenirsHintSeen",
      "m_IsClaimSouvenirsHintSeen", "m_IsFerriesHintSeen"}},
    {"Grisvald",
     Hint,
     {"m_IsStartGameHintSeen", "m_IsLocomotiveHintSeen", "m_IsTunnelsHintSeen",
      "m_IsCountryTicketsHintSeen"}},
};

std::string RecordName(std::string mapId) {
    std::erase(mapId, '_');
    return mapId + "Tutorial";
}

std::string JsonTypeOf(const std::string& mapId) {
    return fmt::format("Corvanta.{0}, Corvanta", RecordName(mapId));
}

} // namespace

std::optional<GameTutorial> GameTutorial::CreateFromMap(std::string_view mapId) {
    const Kind* kind = FindIf(kKinds, [&](const Kind& candidate) { return candidate.MapId == mapId; });
    if (!kind)
        return std::nullopt;
    GameTutorial tutorial{.m_Type = kind->Type, .m_MapName = std::string(mapId)};
    for (const auto& step : kind->Steps)
        tutorial.Steps[step] = false;
    return tutorial;
}

std::vector<std::string_view> GameTutorial::MapIds() {
    // The views point at string literals in the table, so they stay valid for the life of the
    // program.
    return Transform(kKinds, &Kind::MapId);
}

// Kettrim_Ostrivel is kept under "OstrivelTutorial" although its JSON type uses
// "KettrimOstrivelTutorial". The other maps use one name for both, such as
// "BrennorPelgarinTutorial" for Brennor_Pelgarin.
std::string GameTutorial::StorageKey() const {
    return RecordName(m_MapName == "Kettrim_Ostrivel" ? "Ostrivel" : m_MapName);
}

std::string GameTutorial::Serialize(const Json::Options& options) const {
    Json::Object record;
    if (options.TypeNames)
        record[Json::kTypeKey] = JsonTypeOf(m_MapName);
    record["m_State"] = int(m_State);
    record["m_Type"] = int(m_Type);
    record["m_MapName"] = m_MapName;
    record["IsUnprompted"] = IsUnprompted();
    record["IsTutorial"] = IsTutorial();
    record["IsHint"] = IsHint();
    if (m_GameId || options.WriteNulls)
        record["m_GameId"] = Json::ToValue(m_GameId, options);
    // Steps sit beside the fields at the top level of the record, so a step must not share a
    // field's name.
    for (const auto& [step, isSeen] : Steps)
        record[step] = isSeen;
    return Json::Serialize(record, options.Indented);
}

void GameTutorial::Populate(std::string_view text, const Json::Options& options) {
    Json::Object record = Json::Read<Json::Object>(text);
    // Compared before the first assignment, so the record of another map leaves this one
    // unchanged.
    if (options.TypeNames && Json::TypeNameOf(record) != JsonTypeOf(m_MapName))
        throw Json::Exception("expected " + JsonTypeOf(m_MapName));
    m_GameId = Json::FromValue<std::optional<std::string>>(record["m_GameId"], options);
    // A record without a state counts as 0, which is Unprompted.
    m_State = State(Json::FromValue<std::optional<int>>(record["m_State"], options).value_or(0));
    // Walks this map's own steps, so stored names outside its row are ignored, and a step stored
    // as something other than true counts as not shown.
    for (auto& [step, isSeen] : Steps)
        isSeen = record[step] == true;
}

} // namespace Corvanta
