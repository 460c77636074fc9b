/*
 * Runs the end-of-season popup as three slides. DisplayPopup stores the season's two rows and
 * number, ShowUI wires the buttons and opens slide one, and OnContinue steps forward until slide
 * three offers closing or the Hall of Fame screen. DisplaySlide switches the visible objects and
 * starts that slide's fill, a coroutine that it does not wait for. The fills take their data from
 * the manager, combine it with the stored season rows, and log their own failures.
 */
#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupViewState.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {
namespace {

using Slide = LeaderboardEndOfSeasonPopupViewState::HallOfFameSlide;

// Must be called inside a catch block, since it takes the exception from std::current_exception().
void LogFailure(std::string_view slide) {
    LeaderboardManager::LogLeaderboardException(std::current_exception(), std::string(slide));
}

} // namespace

void LeaderboardEndOfSeasonPopupViewState::Construct(Named<UITools::BindingManager, kType> ui,
                                                     LeaderboardManager& leaderboardManager,
                                                     LeaderboardStatsManager& leaderboardStatsManager,
                                                     ICorvantaInput& input, DataProvider& dataProvider) {
    m_BindingManager = &ui.Value;
    m_LeaderboardManager = &leaderboardManager;
    m_LeaderboardStatsManager = &leaderboardStatsManager;
    m_Input = &input;
    m_DataProvider = &dataProvider;
}

void LeaderboardEndOfSeasonPopupViewState::Focus(const char* id) {
    if (ScriptingDefineChecker::IsVlwUseController())
        m_Input->SelectSceneObject(UI().GetObject(id));
}

void LeaderboardEndOfSeasonPopupViewState::DisplayPopup(
    LeaderboardReply<LeaderboardResponseItem> singlePlayer,
    LeaderboardReply<LeaderboardResponseItem> multiplayer, std::optional<int> season) {
    // Stored before ShowUI, because slide one uses the season as soon as it opens. Either row may
    // be null, and an unset season is stored as 0.
    m_SeasonRankingSP = std::move(singlePlayer);
    m_SeasonRankingMP = std::move(multiplayer);
    m_SeasonToShow = season.value_or(0);
    ShowUI();
}

void LeaderboardEndOfSeasonPopupViewState::ShowUI() {
    UI().ShowSceneObject("Panel", true);
    // The popup has no way back: the device's back key only logs.
    UI().SetButtonCallback("BackButton", [this] { FrontEndViewState::OnBackButtonPressed(); });
    // The reset comes before DisplaySlide, so a popup opened again starts from the first slide.
    m_CurrentSlide = Slide::SlideOne;
    UI().SetButtonCallback("HoFContinueButton", [this] { OnContinue(); });
    UI().SetButtonCallback("CloseButton", [this] { OnClose(); });
    UI().SetButtonCallback("HoFButton", [this] { OnGoToHOFScreen(); });
    DisplaySlide();
    // The season is recorded as seen once the popup opens, not when it is closed, so leaving on
    // slide one counts too.
    m_LeaderboardStatsManager->RecordSeenSeasonEnd(m_SeasonToShow);
    Focus("HoFContinueButton");
}

void LeaderboardEndOfSeasonPopupViewState::DisplaySlide() {
    // Each object is set on or off by comparison with the one current slide, so nothing of the
    // previous slide stays on. Slide three trades Continue for Close and the Hall of Fame button.
    const Slide slide = m_CurrentSlide;
    UI().ShowSceneObject("HoF_SlideOne", slide == Slide::SlideOne);
    UI().ShowSceneObject("Slide_OneHeader", slide == Slide::SlideOne);
    UI().ShowSceneObject("HoF_SlideTwo", slide == Slide::SlideTwo);
    UI().ShowSceneObject("Slide_TwoHeader", slide == Slide::SlideTwo);
    UI().ShowSceneObject("HoF_SlideThree", slide == Slide::SlideThree);
    UI().ShowSceneObject("Slide_Three_Header", slide == Slide::SlideThree);
    UI().ShowSceneObject("HoFContinueButton", slide != Slide::SlideThree);
    UI().ShowSceneObject("CloseButton", slide == Slide::SlideThree);
    UI().ShowSceneObject("HoFButton", slide == Slide::SlideThree);
    switch (slide) {
    // The returned tasks are dropped: this method goes on while a fill waits for its data, so each
    // fill must catch its own exceptions.
    case Slide::SlideOne: FillSlideOne(); break;
    case Slide::SlideTwo: FillSlideTwo(); break;
    case Slide::SlideThree: FillSlideThree(); break;
    }
}

void LeaderboardEndOfSeasonPopupViewState::OnContinue() {
    if (m_CurrentSlide == Slide::SlideThree) {
        OnClose();
        return;
    }
    m_CurrentSlide = m_CurrentSlide == Slide::SlideOne ? Slide::SlideTwo : Slide::SlideThree;
    DisplaySlide();
}

void LeaderboardEndOfSeasonPopupViewState::OnClose() {
    BackToMainMenu(Controller());
}

void LeaderboardEndOfSeasonPopupViewState::OnGoToHOFScreen() {
    // The new state must be in place before PeekState looks for it. If another kind of state is on
    // top, the cast gives null and the tab is left alone.
    Controller().ReplaceState(FrontEndViewStateType::LeaderboardScreen);
    if (auto* board = dynamic_cast<LeaderboardViewState*>(Controller().PeekState()))
        board->OnPressedTopLevelTab(LeaderboardViewState::CategoryTabs::HallfOfame);
}

void LeaderboardEndOfSeasonPopupViewState::OnExit() {
    FrontEndViewState::OnExit();
    UI().ShowSceneObject("Panel", false);
}

Task<> LeaderboardEndOfSeasonPopupViewState::FillSlideOne() {
    UI().ShowSceneObject("PopupLoadingSlide1", true);
    UI().ShowSceneObject("Slide1RightSide", false);
    try {
        // All four requests are started before the first wait, so they run side by side and the
        // slide takes about as long as the slowest.
        auto singleRows = m_LeaderboardManager->GetLocalAreaData(Category::SinglePlayer, m_SeasonToShow);
        auto onlineRows = m_LeaderboardManager->GetLocalAreaData(Category::Multiplayer, m_SeasonToShow);
        auto singleOverview =
            m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(Category::SinglePlayer);
        auto onlineOverview =
            m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(Category::Multiplayer);
        m_SeasonLocalAreaDataSP = co_await singleRows;
        m_SeasonLocalAreaDataMP = co_await onlineRows;
        m_SeasonOverviewResponseSP = co_await singleOverview;
        m_SeasonOverviewResponseMP = co_await onlineOverview;
    } catch (...) {
        LogFailure("End of season: slide one");
        co_return;
    }
    UI().ShowSceneObject("PopupLoadingSlide1", false);
    UI().ShowSceneObject("Slide1RightSide", true);
    FillSeasonBoard(m_SeasonLocalAreaDataMP.get(), m_SeasonRankingMP.get(),
                    {"SeasonRankingMPBindCollection", "SeasonRankingMPStarCount", "SeasonRankingMPRankName",
                     "SeasonRankingMPRankIcon", "SeasonRankingMPNoStar"});
    FillSeasonBoard(m_SeasonLocalAreaDataSP.get(), m_SeasonRankingSP.get(),
                    {"SeasonRankingSPBindCollection", "SeasonRankingSPStarCount", "SeasonRankingSPRankName",
                     "SeasonRankingSPRankIcon", "SeasonRankingSPNoStar"});
}

void LeaderboardEndOfSeasonPopupViewState::FillSeasonBoard(const LeaderboardResponse* rows,
                                                           const LeaderboardResponseItem* row,
                                                           const SeasonBoardIds& ids) {
    // Either sign is enough: a null season row with five rows in the list still shows the board,
    // and so does an empty list with a row that took part.
    const bool hasData = LeaderboardManager::TookPartInSeason(row) || (rows && !rows->Items.empty());
    UI().ShowSceneObject(ids.Collection, hasData);
    UI().ShowSceneObject(ids.NoStar, !hasData);
    // Visibility is settled above even for a signed-out player. The check also guards the reads of
    // row below.
    if (!m_LeaderboardManager->IsHubLoggedIn() || !row)
        return;
    LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(
        m_LeaderboardManager->GetPlayerID(), rows, m_DataProvider->m_LeaderboardRankColour,
        UI().GetCollectionBinding(ids.Collection), LeaderboardUtils::LeaderboardArrow::None, UI(), true, "");
    UI().SetTextField(ids.StarCount, LeaderboardUtils::NumberToText(row->Score));
    UI().SetTextLocKey(ids.RankName, LeaderboardUtils::LocTermForRank(row->Ranking));
    UI().SetSprite(ids.RankIcon, LeaderboardUtils::GetRankSpriteForRankName(row->Ranking, false));
}

// A board without a season row or a Hall of Fame row counts as none: what the player brought is nothing.
Task<> LeaderboardEndOfSeasonPopupViewState::FillSlideTwo() {
    try {
        // Both totals are fetched before anything is written, so a failure on either leaves the
        // slide's texts as they were.
        const auto online =
            co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(Category::MultiplayerHoF);
        const auto single =
            co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(Category::SinglePlayerHoF);
        const auto fill = [&](const LeaderboardReply<LeaderboardResponseItem>& season,
                              const LeaderboardReply<LeaderboardResponseItem>& total, const char* previous,
                              const char* thisSeason, const char* newTotal) {
            const int seasonStars = season ? season->Score : 0;
            const int totalStars = total ? total->Score : 0;
            // The Hall of Fame total is taken to include the season already, so 120 stars in total
            // with 20 from the season show 100, 20 and 120. Without a season row they show 120, 0
            // and 120.
            UI().SetTextField(previous, LeaderboardUtils::NumberToText(totalStars - seasonStars));
            UI().SetTextField(thisSeason, LeaderboardUtils::NumberToText(seasonStars));
            UI().SetTextField(newTotal, LeaderboardUtils::NumberToText(totalStars));
        };
        fill(m_SeasonRankingMP, online, "PreviousSeasonStarCountOnline", "ThisSeasonStarCountOnline",
             "NewHoFStarCountOnline");
        fill(m_SeasonRankingSP, single, "PreviousSeasonStarCountSP", "ThisSeasonStarCountSP",
             "NewHoFStarCountSP");
    } catch (...) {
        LogFailure("End of season: slide two");
    }
}

Task<> LeaderboardEndOfSeasonPopupViewState::FillSlideThree() {
    try {
        // The boards are filled in turn, so an exception on the multiplayer one skips the
        // single-player one as well.
        co_await FillHallOfFameBoard(Category::MultiplayerHoF, "SeasonRankingMPHoFBindCollection",
                                     "SeasonRankingMPHoFNoStar");
        UI().SetTextField("SeasonRankingMPHoFStarCount",
                          LeaderboardUtils::NumberToText(m_SeasonRankingMP ? m_SeasonRankingMP->Score : 0));
        co_await FillHallOfFameBoard(Category::SinglePlayerHoF, "SeasonRankingSPHoFBindCollection",
                                     "SeasonRankingSPHoFNoStar");
        UI().SetTextField("SeasonRankingSPHoFStarCount",
                          LeaderboardUtils::NumberToText(m_SeasonRankingSP ? m_SeasonRankingSP->Score : 0));
        // Continue is hidden on this slide, so a controller needs a new selection.
        Focus("CloseButton");
    } catch (...) {
        LogFailure("End of season: slide three");
    }
}

Task<> LeaderboardEndOfSeasonPopupViewState::FillHallOfFameBoard(Category category, const char* collection,
                                                                 const char* noStar) {
    // The overview and ranking replies are waited for but not used; a fault in either still ends
    // the fill before the board is drawn.
    co_await m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(category);
    const auto rows = co_await m_LeaderboardManager->GetLocalAreaDataFromCache(category);
    co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(category);
    // A signed-out player's board is left as it stands, both its rows and its visibility.
    if (!m_LeaderboardManager->IsHubLoggedIn())
        co_return;
    LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(
        m_LeaderboardManager->GetPlayerID(), rows.get(), m_DataProvider->m_LeaderboardRankColour,
        UI().GetCollectionBinding(collection), LeaderboardUtils::LeaderboardArrow::None, UI(), false, "");
    // No reply and an empty reply look the same here: the collection is hidden and the no-star
    // object shown.
    const bool hasRows = rows && !rows->Items.empty();
    UI().ShowSceneObject(collection, hasRows);
    UI().ShowSceneObject(noStar, !hasRows);
}

} // namespace Corvanta
