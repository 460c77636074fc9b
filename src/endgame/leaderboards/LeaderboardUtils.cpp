/*
 * Turns leaderboard figures, season dates and ranks into text and sprites, and writes them to
 * named objects through a BindingManager. The number helpers feed the row and panel functions, and
 * every rank icon comes from GetRankSpriteForRankName. No state is kept between calls: each
 * function shows or hides objects from its arguments alone, apart from the season view, which also
 * reads the clock. Where data is missing, functions tend to return early and leave the remaining
 * fields as they were.
 */
#include "endgame/leaderboards/LeaderboardUtils.h"

#include "app/logging/LoggingManager.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "engine/scene/Assets.h"

#include <cmath>

namespace Corvanta::LeaderboardUtils {
namespace {

// Puts a comma before each digit that has a multiple of three digits from it to the end. For
// "-1234567" the commas fall before the 2 and the 5, giving "-1,234,567". Starting after the sign
// keeps "-123" from becoming "-,123".
std::string Grouped(const std::string& digits) {
    std::string grouped;
    const size_t start = digits.starts_with('-') ? 1 : 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > start && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

constexpr const char* kRankSpritePrefix = "UI_ST_Leaderboardranking_";
constexpr const char* kUnranked = "Unranked";
constexpr const char* kLowestRank = "Bronze";

} // namespace

std::string NumberToText(int value) {
    return Grouped(std::to_string(value));
}

// Only the whole part is grouped, as commas must not appear among the decimals: 1234.5 becomes
// "1234.50", is split at the point and ends as "1,234.50".
std::string NumberToText(double value) {
    const std::string fixed = fmt::format("{0:.2f}", value);
    const size_t point = fixed.find('.');
    return Grouped(fixed.substr(0, point)) + fixed.substr(point);
}

std::string TimePlayedText(double hours) {
    // Rounded to whole minutes before the split into hours, so that 1.999 hours (119.94 minutes)
    // reads as 2 hours 0 minutes and never as 1 hour 60 minutes. Negative times become 0.
    const long long minutes = std::max(0LL, std::llround(std::nearbyint(hours * 60)));
    if (minutes < 60)
        return Texts::Translate(LocKeys::Leaderboards::TEXT_STATISTIC_TIME_MINUTES,
                                {{"Minutes", std::to_string(minutes)}});
    return Texts::Translate(
        LocKeys::Leaderboards::TEXT_STATISTIC_TIME_HOURS,
        {{"Hours", NumberToText(int(minutes / 60))}, {"Minutes", std::to_string(minutes % 60)}});
}

// Under the default rounding mode halves go to the even neighbour, so 2.5 gives "2" and 3.5 gives
// "4". No thousands separators are added, unlike in NumberToText.
std::string NumberToTextRounded(double value) {
    // Whole, so that a value just below zero reads "0" and not "-0".
    return std::to_string(std::llround(std::nearbyint(float(value))));
}

void SetCountDownHoursMinutes(BindingManager& ui, int hours, int minutes) {
    ui.SetTextLocParameter("CurrentSeasonEndsHoursMinutes", "HourCount", std::to_string(hours));
    ui.SetTextLocParameter("CurrentSeasonEndsHoursMinutes", "MinuteCount", std::to_string(minutes));
}

// Shows one of three states: the hall of fame with the time to the next reset, a running season
// with the time to its end, or the down time between seasons. Without an overview the screen stays
// as it is.
void SetLeaderBoardOverviewUI(BindingManager& ui, const LeaderboardOverviewResponse* overview,
                              bool isHallOfFame, bool showDownTimeExtraInfo) {
    if (!overview)
        return;
    const DateTime now = Clock::UtcNow();
    const DateTime target = isHallOfFame ? overview->NextResetDateTime : overview->SeasonEndDateTime;
    const TimeSpan remaining = target - now;
    const bool isDownTime = IsInDownTime(overview);
    LoggingManager::Log(
        LogFlags::Leaderboard,
        fmt::format("LEADERBOARD SEASON isHallofFame {0} isinDownTime {1}", isHallOfFame, isDownTime));
    ui.ShowSceneObject("SeasonStatusHoF", isHallOfFame);
    ui.ShowSceneObject("SeasonEndsIn", !isHallOfFame && !isDownTime);
    ui.ShowSceneObject("SeasonDownTime", !isHallOfFame && isDownTime);
    ui.ShowSceneObject("CurrentSeasonEnded", !isHallOfFame && isDownTime && showDownTimeExtraInfo);
    ui.ShowSceneObject("TrophyStop", isDownTime);
    // Down time shows the stop trophy alone. The season view ends here, having no end left to
    // count down to; the hall of fame goes on, since its countdown runs to the next reset.
    if (isDownTime) {
        ui.ShowSceneObject("TrophyWarning", false);
        ui.ShowSceneObject("TrophyStandard", false);
        if (!isHallOfFame) {
            ui.ShowSceneObject("CurrentSeasonEndsDaysHours", false);
            ui.ShowSceneObject("CurrentSeasonEndsHoursMinutes", false);
            return;
        }
    }
    // Cut, not rounded, so 1.9 days left shows as 1 day plus hours, while 0.9 days gives 0 and
    // switches to hours and minutes with the warning trophy.
    const int days = int(std::trunc(remaining.TotalDays()));
    const int hours = remaining.Hours();
    const int minutes = remaining.Minutes();
    ui.ShowSceneObject("SeasonEndsContainer", true);
    ui.ShowSceneObject("CurrentSeasonEndsDaysHours", days != 0);
    ui.ShowSceneObject("CurrentSeasonEndsHoursMinutes", days == 0);
    ui.ShowSceneObject("TrophyWarning", !isDownTime && days < 1);
    ui.ShowSceneObject("TrophyStandard", !isDownTime && days > 0);
    if (days < 1) {
        SetCountDownHoursMinutes(ui, hours, minutes);
    } else {
        ui.SetTextLocParameter("CurrentSeasonEndsDaysHours", "DayCount", std::to_string(days));
        ui.SetTextLocParameter("CurrentSeasonEndsDaysHours", "HourCount", std::to_string(hours));
    }
    LoggingManager::Log(LogFlags::Leaderboard,
                        fmt::format("Reset Time {0} Now {1} Reset Time {2} days {3} hours {4}",
                                    target.ToString(), now.ToString(), remaining.TotalDays(), days, hours));
}

// An empty name gives an empty sprite. "Unranked" is logged as an error and shown with the lowest
// rank's icon, so with bigVersion it loads "UI_ST_Leaderboardranking_Bronze_Big_2x".
Sprite GetRankSpriteForRankName(const std::string& rankName, bool bigVersion) {
    if (rankName.empty())
        return {};
    std::string rank = rankName;
    if (rank == kUnranked) {
        Log::Error("Leader Rank Sprite Unranked " + rankName);
        rank = kLowestRank;
    }
    return Assets::LoadSprite(kRankSpritePrefix + rank + (bigVersion ? "_Big_2x" : "_2x"));
}

void SetLeaderRankSprite(BindingManager& ui, const std::string& rankName) {
    ui.SetSprite("EntryRank", GetRankSpriteForRankName(rankName, false));
}

// Fills the list with the rows around the player, or leaves it empty when the player has no place,
// even if the response holds other rows. An empty noRank means that the parent has no object to
// show for that case.
void DisplayPlayerLocalAreaLeaderboard(const std::string& playerId, const LeaderboardResponse* response,
                                       const LeaderboardRankColour& colours, BindCollection& collection,
                                       LeaderboardArrow arrow, BindingManager& parent, bool includeRank,
                                       std::string_view noRank) {
    // Comes before any return, so rows from an earlier response never stay on screen.
    collection.RemoveAllChildren();
    const auto own = response && !playerId.empty()
                         ? std::ranges::find(response->Items, playerId, &LeaderboardResponseItem::VellowayId)
                         : std::vector<LeaderboardResponseItem>::const_iterator{};
    // The order of these tests matters: own is a real position in Items only when there is a
    // response and a player id, so it may be compared and dereferenced only after the first two
    // tests. A negative position counts as unplaced, position 0 does not.
    const bool isUnplaced =
        !response || playerId.empty() || own == response->Items.end() || own->Position < 0;
    if (!noRank.empty())
        parent.ShowSceneObject(noRank, isUnplaced);
    if (isUnplaced)
        return;
    for (int index = 0; index < Count(response->Items); ++index)
        AddRowItem(colours, index, response->Items[index], collection, true, playerId, includeRank, arrow);
}

// Returns the new row, so the caller can set further fields on it. rowIndex only names the child;
// the position shown comes from the item.
BindingManager& AddRowItem(const LeaderboardRankColour& colours, int rowIndex,
                           const LeaderboardResponseItem& item, BindCollection& collection, bool ranked,
                           const std::string& playerId, bool includeRank, LeaderboardArrow arrow) {
    const bool isPlayer = item.VellowayId == playerId;
    BindingManager& row = collection.AddChild(
        std::to_string(rowIndex), isPlayer ? "LeaderboardEntryMainPlayer" : "LeaderboardEntryDefault");
    row.ShowSceneObject("EntryRank", includeRank);
    row.ShowSceneObject("RankingText", includeRank);
    if (includeRank) {
        SetLeaderRankSprite(row, item.Ranking);
        row.SetTextField("RankingText", item.Ranking);
    }
    // A position without a colour of its own keeps the one its row template has.
    if (const auto* colour = colours.GetLeaderboardRankColourRawData(item.Position))
        row.SetImageColourField("LineBackground", colour->Colour);
    // An unranked list shows "-" for the position, though the background colour above still
    // follows the item's position.
    row.SetTextField("PositionText", ranked ? std::to_string(item.Position) : "-");
    row.SetTextField("PlayerNameText", item.DisplayName.empty() ? item.VellowayId : item.DisplayName);
    row.SetTextField("ScoreText", NumberToText(item.Score));
    row.SetTextField("GamesWonText", NumberToText(item.TieBreakerValue));
    // The arrow tells of the player's own movement, so it stays hidden on everyone else's row.
    const bool hasArrow = arrow != LeaderboardArrow::None && isPlayer;
    row.ShowSceneObject("LeaderboardArrowDown", hasArrow && arrow == LeaderboardArrow::Down);
    row.ShowSceneObject("LeaderboardArrowUp", hasArrow && arrow == LeaderboardArrow::Up);
    row.ShowSceneObject("LeaderboardArrowSame", hasArrow && arrow == LeaderboardArrow::Same);
    return row;
}

// A computer player gets its difficulty's icon and name and is never looked up in the rankings.
// For a human the rank group is shown first, so without rankings or an entry it stays visible with
// the icon and star count it had.
void SetDeparturePanelRankingFields(BindingManager& panel, const LobbyUserData& member,
                                    const Rankings& rankings) {
    const bool isComputer = member.PlayerType == PlayerType::AI;
    panel.ShowSceneObject("PlayerRank", !isComputer);
    panel.ShowSceneObject("BotRank", isComputer);
    if (isComputer) {
        panel.SetSprite("BotRankIcon",
                        Assets::LoadSprite(AIPlayerTypeExtensions::GetAIAssetName(member.AIPlayerType)));
        panel.SetTextLocKey("BotLevelText", AIPlayerTypeExtensions::GetLocKey(member.AIPlayerType));
        return;
    }
    if (!rankings)
        return;
    const auto entry = std::ranges::find(*rankings, member.PlayerIdType,
                                         &LeaderboardManager::LeaderboardRankScore::PlayerIdType);
    if (entry == rankings->end())
        return;
    SetLeaderRankSprite(panel, entry->Rank);
    panel.SetTextField("StarCount", NumberToText(entry->Score));
}

// Hides both groups, of which SetDeparturePanelRankingFields always shows exactly one.
void HideDeparturePanelRankingFields(BindingManager& panel) {
    panel.ShowSceneObject("PlayerRank", false);
    panel.ShowSceneObject("BotRank", false);
}

} // namespace Corvanta::LeaderboardUtils
