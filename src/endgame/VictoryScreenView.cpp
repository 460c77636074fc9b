/*
 * Shows the final results in one of two layouts: a full one with a strip for each player, or a
 * phone one for the local player alone. ShowVictoryScreen stores the scores and the local place
 * first, because both layouts read them. The full layout sets its buttons at once but fills its
 * strips at the end of the frame, and the winner display follows from the order found there.
 * Button handlers switch between results and map, or raise events that leave the next step to
 * listeners. Construct has to run before any of this, since the service pointers start as null.
 */
#include "endgame/VictoryScreenView.h"

#include "app/audio/SFXController.h"
#include "app/services/RTAManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Strings.h"
#include "endgame/GameOverViewState.h"
#include "endgame/UIEndGameBindingIds.h"
#include "endgame/UIScoreCategoryBar.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {
namespace {

namespace Ids = UIEndGameBindingIds;

// Keyed by the place itself, from 1 to 5. A place outside that range, such as a spectator's 0, has
// no entry.
const std::map<int, std::string_view> kPlaceSuffixLocIds{
    {1, LocKeys::InGame::TEXT_1ST_PLACE_SUFFIX}, {2, LocKeys::InGame::TEXT_2ND_PLACE_SUFFIX},
    {3, LocKeys::InGame::TEXT_3RD_PLACE_SUFFIX}, {4, LocKeys::InGame::TEXT_4TH_PLACE_SUFFIX},
    {5, LocKeys::InGame::TEXT_5TH_PLACE_SUFFIX},
};

/// How much of the way to white a phone's background goes.
constexpr float kBackgroundLightening = 0.42f;
/// As many as a table seats: all of them level in first place.
constexpr int kMostSharedWinners = 5;

Colour TowardsWhite(Colour colour, float amount) {
    const auto lift = [amount](float channel) { return channel + (1 - channel) * amount; };
    return {lift(colour.R), lift(colour.G), lift(colour.B), lift(colour.A)};
}

} // namespace

CORVANTA_COMPONENT(VictoryScreenView)

void VictoryScreenView::Construct(HudServices& services, HudView& hud, GameViewManager& views,
                                  EndGameView& endGameView, RTAManager& rateApp,
                                  LeaderboardManager& leaderboards) {
    m_Services = &services;
    m_HudView = &hud;
    m_GameViewManager = &views;
    m_EndGameView = &endGameView;
    m_RateAppManager = &rateApp;
    m_LeaderboardManager = &leaderboards;
}

// The order and the places are all worked out with this one flag; a different value in one of the
// calls could make them disagree.
bool VictoryScreenView::IsTiebreaker() const {
    return m_Services->State.IsRuleEnabled(ExtraGameRuleType::Tiebreaker);
}

void VictoryScreenView::ShowVictoryScreen(const EndGameView::Tallies& playerTallies,
                                          const EndGameView::Rankings& rankings,
                                          GameOverViewState& gameOverViewState) {
    const GameState& state = m_Services->State;
    m_PlayerRankings = rankings;
    // The tallies and the view state are kept as pointers, not copied. The caller's objects have
    // to stay alive after this call, since the strips are filled later in a routine.
    m_PlayerTallies = &playerTallies;
    m_GameOverViewState = &gameOverViewState;
    // Emptied first, so that seats of an earlier showing do not linger.
    m_Scores.clear();
    for (const auto& [seat, tally] : state.FinalScores)
        m_Scores[seat] = tally.GetPointTotal();
    m_LocalPlayerPlace = m_Services->LocalPlayer.IsSpectator()
                             ? 0
                             : EndGameView::GetPlayerPlace(m_Services->LocalPlayer.PlayerId, m_Scores,
                                                           state.FinalScores, IsTiebreaker());
    if (m_Services->Session.IsCompanionAppPlayer())
        ShowCompanionAppVictoryScreen();
    else
        ShowRegularVictoryScreen();
    Log::Info("[VQA: GAME FINISHED]");
}

void VictoryScreenView::ShowRegularVictoryScreen() {
    SetupButtons();
    Regular().ShowSceneObject("Panel", true);
    OnMapVisibilityChanged(false);
    // The strips and winners may not be there yet when this method returns; PlayerOrder() has this
    // game's order only once the routine has run.
    StartRoutine(ShowStrips());
    if (ScriptingDefineChecker::IsVlwUseController())
        SelectContinueButton();

    // A spectator's place of 0 gets the winner's sound too, but only a real first place, shared or
    // not, is reported to the rating manager.
    const bool isWinnerSound = m_LocalPlayerPlace == 1 || m_LocalPlayerPlace == 0;
    m_Services->Sfx.Play(isWinnerSound ? "SFX_LeaderboardWinner" : "SFX_LeaderboardLoser", 1, true);
    if (m_LocalPlayerPlace == 1)
        m_RateAppManager->SetRTAGameWon();
}

// The order of the two calls matters: PopulateLeaderboard fills the player order that
// SetupWinnerDisplay goes through.
Task<> VictoryScreenView::ShowStrips() {
    co_await EndOfFrame();
    PopulateLeaderboard();
    SetupWinnerDisplay();
}

void VictoryScreenView::PopulateLeaderboard() {
    const GameState& state = m_Services->State;
    m_PlayerOrder = EndGameView::GetPlayerOrder(m_Scores, *m_PlayerTallies, IsTiebreaker());
    BindCollection& strips = Regular().GetCollectionBinding(Ids::PlayerStripCollection);
    // Without this, a second showing would add its strips to those of the first.
    strips.RemoveAllChildren();
    for (int index = 0; index < Count(m_PlayerOrder); ++index) {
        const PlayerIdType seat = m_PlayerOrder[index];
        // The place can differ from the index: two players level at the top have indexes 0 and 1,
        // but both have place 1.
        const int place = EndGameView::GetPlayerPlace(seat, m_Scores, *m_PlayerTallies, IsTiebreaker());
        // Markers go by position in the list, not by seat. Where the layout has no marker for a
        // position, an empty SceneObject is passed instead.
        const std::string marker = Ids::PlayerStripPosition(index);
        BindingManager& strip = m_EndGameView->AddPlayerStrip(
            strips, m_PlayerTallies->at(seat), place,
            !state.LobbyData->IsPassAndPlay() && m_GameViewManager->IsLocalPlayer(seat),
            Regular().HasBinding(marker) ? Regular().GetObject(marker) : SceneObject(),
            !UseStripPositionReference);
        strip.SetTextField(Ids::PlayerScoreText, std::to_string(m_Scores.at(seat)));
        strip.SetTextField(Ids::PlayerPlaceText, std::to_string(place));
        strip.ShowSceneObject(Ids::PlayerScoreChangeText, false);
        // The bars are set about half a second later by the strip's own routine, which needs all
        // the tallies for its scale and not just this seat's.
        Weak(strip.Object().GetComponent<UIScoreCategoryBar>())
            ->RunRoutineForFinalBarSize(strip, *m_PlayerTallies, seat);
    }
}

void VictoryScreenView::SetupWinnerDisplay() {
    if (m_PlayerOrder.empty())
        return;
    const GameState& state = m_Services->State;
    BindingManager& ui = Regular();
    // Players level in first place have all won: all are named and pictured.
    std::vector<PlayerIdType> winners;
    std::vector<std::string> names;
    for (const PlayerIdType seat : m_PlayerOrder)
        if (EndGameView::GetPlayerPlace(seat, m_Scores, *m_PlayerTallies, IsTiebreaker()) == 1) {
            winners.push_back(seat);
            names.push_back(PlayerUtilities::GetDisplayName(m_Services->LocalPlayer.IsLocalPlayer(seat),
                                                            UserInSeat(state, seat)));
        }
    // If nobody has place 1, the first in the order stands in, so that front() below has a seat to
    // return.
    if (winners.empty())
        winners.push_back(m_PlayerOrder.front());
    const bool isShared = winners.size() > 1;
    ui.SetTextLocKey("WinnerTitle",
                     isShared ? LocKeys::EndGame::TEXT_WINNERS : LocKeys::EndGame::TEXT_WINNER);
    ui.SetTextField(Ids::PlayerNameText, Strings::Join(names, " & "));
    // This panel is filled from the first winner even when the win is shared; the single portrait
    // is then hidden and the numbered slots take over.
    m_Services->Avatars
        .SetPlayerTintAndAvatar(state, winners.front(), ui.GetObject("WinnerPanel"),
                                ui.GetObject(Ids::CharacterImage))
        .SetPlayerPose(AvatarPoseType::Celebration);
    ui.ShowSceneObject("WinnerPortrait", !isShared);
    for (int slot = 1; slot <= kMostSharedWinners; ++slot) {
        const std::string id = fmt::format("SharedWinner{0}", slot);
        // Slots count from 1 and the winners list from 0. With two winners, slots 1 and 2 show
        // entries 0 and 1, and slots 3 to 5 are hidden; with one winner all five are hidden.
        const bool isShown = isShared && slot <= Count(winners);
        ui.ShowSceneObject(id, isShown);
        if (isShown)
            m_Services->Avatars
                .SetPlayerTintAndAvatar(state, winners[slot - 1], ui.GetObject(id),
                                        ui.GetObject(id + "Image"))
                .SetPlayerPose(AvatarPoseType::Celebration);
    }
}

void VictoryScreenView::SetupButtons() {
    BindingManager& ui = Regular();
    ui.SetButtonCallback(Ids::VictoryMapButton, WhileAlive(this, [this] { OnMapButton(); }));
    const std::string& asset = m_Services->State.MapRow().AssetName;
    // A map without a sprite of its own leaves the button's image as it is.
    if (Assets::HasSprite(asset))
        ui.SetSprite(Ids::VictoryMapButtonImage, Assets::LoadSprite(asset));
    ui.SetButtonCallback(Ids::VictoryMapBackButton, WhileAlive(this, [this] { OnMapBackButton(); }));
    ui.SetButtonCallback(Ids::VictoryMainMenuButton, WhileAlive(this, [this] { OnMenuButton(); }));
    ui.SetButtonCallback(Ids::VictoryContinueToRankingButton,
                         WhileAlive(this, [this] { OnContinueToRankingButton(); }));
    // The rematch is offered on the ranking screen: its button here stays hidden.
    ui.ShowSceneObject(Ids::VictoryRematchButton, false);
    ui.ShowSceneObject(Ids::VictoryMapBackButton, false);
    const LobbyData& lobby = *m_Services->State.LobbyData;
    // A ranked match leads on to the ranking screen unless its score submission failed, but only
    // online; offline, the menu button and a notice show instead. In each case exactly one of the
    // ranking and menu buttons is shown.
    if (ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
        m_LeaderboardManager->IsRankedMatch(lobby.LobbyRoomData.GameMode, lobby) &&
        !m_GameOverViewState->ScoreSubmissionFailed) {
        const bool online = m_LeaderboardManager->IsOnline();
        ui.ShowSceneObject(Ids::VictoryContinueToRankingButton, online);
        ui.ShowSceneObject(Ids::VictoryMainMenuButton, !online);
        ui.ShowSceneObject("EndScreenLeaderboardOfflineText", !online);
    } else {
        ui.ShowSceneObject(Ids::VictoryContinueToRankingButton, false);
        ui.ShowSceneObject("EndScreenLeaderboardOfflineText", false);
        ui.ShowSceneObject(Ids::VictoryMainMenuButton, true);
    }
}

void VictoryScreenView::OnMapButton() {
    Regular().ShowSceneObject("Panel", false);
    OnMapVisibilityChanged(true);
    Regular().ShowSceneObject(Ids::VictoryMapBackButton, true);
    m_Services->TicketDrawer.SetViewMode(ViewModeType::EndGame);
    m_HudView->ShowEndGameHud(true, m_Services->LocalPlayer.PlayerId);
    // The panel is hidden now, so the controller's selection moves to the button that leads back
    // to it.
    if (ScriptingDefineChecker::IsVlwUseController())
        m_Services->Input.SelectSceneObject(GetMapBackButton());
}

void VictoryScreenView::OnMapBackButton() {
    OnMapVisibilityChanged(false);
    Regular().ShowSceneObject("Panel", true);
    Regular().ShowSceneObject(Ids::VictoryMapBackButton, false);
    if (ScriptingDefineChecker::IsVlwUseController())
        SelectContinueButton();
}

void VictoryScreenView::SelectContinueButton() {
    const LobbyData& lobby = *m_Services->State.LobbyData;
    // These are the conditions of SetupButtons joined into one. The two have to change together,
    // or the controller could select a hidden button.
    const bool toRanking = ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
                           m_LeaderboardManager->IsOnline() &&
                           m_LeaderboardManager->IsRankedMatch(lobby.LobbyRoomData.GameMode, lobby) &&
                           !m_GameOverViewState->ScoreSubmissionFailed;
    m_Services->Input.SelectSceneObject(
        Regular().GetObject(toRanking ? Ids::VictoryContinueToRankingButton : Ids::VictoryMainMenuButton));
}

void VictoryScreenView::OnSettingsButton() {
    m_Services->PauseMenu.ShowSettings(true);
}

void VictoryScreenView::OnMenuButton() {
    OnMainMenuPressed();
}

void VictoryScreenView::OnContinueToRankingButton() {
    // The panel goes before the event is raised, so listeners run with the results already off the
    // screen.
    Regular().ShowSceneObject("Panel", false);
    OnContinueToRankingPressed();
}

// No strips are made and no player order is worked out for this layout. The sound and the call to
// the rating manager belong to the full layout as well.
void VictoryScreenView::ShowCompanionAppVictoryScreen() {
    const GameState& state = m_Services->State;
    BindingManager& ui = Phone();
    ui.ShowSceneObject("Panel", true);
    ui.SetButtonCallback(Ids::VictoryMainMenuButton, WhileAlive(this, [this] { OnMenuButton(); }));
    ui.SetButtonCallback("SettingsButton", WhileAlive(this, [this] { OnSettingsButton(); }));
    const PlayerIdType seat = m_Services->LocalPlayer.PlayerId;
    const LobbyUserData& user = UserInSeat(state, seat);
    const Colour colour = TintOfSeat(state, seat);
    ui.SetImageColourField("PlayerBackgroundImage", TowardsWhite(colour, kBackgroundLightening));
    const SceneObject portrait = ui.GetObject("CharacterPortraitPositioner");
    m_Services->Avatars.SetPlayerTintAndAvatar(state, seat, ui.Object(), portrait);
    ui.SetTextField("PlayerNameText", user.GetDisplayName());
    ui.ShowSceneObject(Ids::PlayerTrophyImage, m_LocalPlayerPlace == 1);
    ui.SetTextField("PlaceNumberText", std::to_string(m_LocalPlayerPlace));
    // For a place without an entry the suffix text is left as it was.
    if (const auto suffix = kPlaceSuffixLocIds.find(m_LocalPlayerPlace); suffix != kPlaceSuffixLocIds.end())
        ui.SetTextLocKey("PlaceSuffixLocText", suffix->second);
    // A seat without a final score shows 0.
    ui.SetTextField("PointsText", std::to_string(m_Scores.contains(seat) ? m_Scores.at(seat) : 0));
}

void VictoryScreenView::DEBUG_ResetAllScoreBars() {
    // The tallies are null until a victory screen has been shown.
    if (!m_PlayerTallies)
        return;
    BindCollection& strips = Regular().GetCollectionBinding(Ids::PlayerStripCollection);
    // Strips are looked up by the seat's text, and seats without one are passed over.
    for (const auto& [seat, tally] : *m_PlayerTallies)
        if (strips.IsChildExists(ToString(seat))) {
            BindingManager& strip = strips.GetChild(ToString(seat));
            Weak(strip.Object().GetComponent<UIScoreCategoryBar>())
                ->RunRoutineForFinalBarSize(strip, *m_PlayerTallies, seat);
        }
}

} // namespace Corvanta
