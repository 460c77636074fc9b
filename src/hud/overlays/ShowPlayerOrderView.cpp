/*
 * Fills a board of five rows from the lobby and the turn order, then turns the occupied rows to
 * their revealed look one after another. ShowPlayerOrder drives the sequence as a coroutine, and
 * the board must be filled before the reveal, which finds the rows by the ids that FillBoard gave
 * them. The skip button, on screen or on the gamepad, reaches the running reveal through
 * m_SkipAll, which is read before each row and cleared at the end.
 */
#include "hud/overlays/ShowPlayerOrderView.h"

#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

namespace {

constexpr int kRows = 5;
constexpr TimeSpan kDepartureRevealDelay = TimeSpan::FromMilliseconds(500);
constexpr float kDepartureClosingDelay = 1;

// Number and plate change together: White with RotatingPanel while a row waits, Red with Revealed
// once its turn has come, and Placeholder for both on an empty seat.
void SetLook(BindingManager& row, std::string_view number, std::string_view plate) {
    row.SetSceneObjectChooserChoice("DepartureNumberChooser", number);
    row.SetSceneObjectChooserChoice("PlayerNamePlateChooser", plate);
}

} // namespace

CORVANTA_COMPONENT(ShowPlayerOrderView)

void ShowPlayerOrderView::Construct(HudView& hud, HudServices& services, HubManager& hub) {
    m_HudView = &hud;
    m_Services = &services;
    m_HubManager = &hub;
}

// The rankings come by value because they are still needed after the first suspension; a reference
// to a caller's temporary could be dangling by then.
Task<> ShowPlayerOrderView::ShowPlayerOrder(LeaderboardUtils::Rankings rankings) {
    m_HudView->SetHudButtonsInteractable(false);
    m_HudView->SetSettingsButtonInteractable(false);
    co_await NextFrame();
    UI().ShowSceneObject("Panel", true);
    ShowSkipButton(true);
    FillBoard(rankings);

    // Positions start at 1 to match the row ids. With three seats, rows 1 to 3 are revealed over
    // three delays of 500 ms, while rows 4 and 5 keep their placeholders.
    for (int position = 1; position <= Count(m_Services->State.PlayerTurnOrder); ++position) {
        const std::string childId = std::to_string(position);
        // FillBoard adds no row for a seat without lobby data, nor for one beyond the fifth, so
        // the id may be absent.
        if (!Departures().IsChildExists(childId))
            continue;
        // A skip pressed during a row's delay takes effect from the next row: the present one
        // still waits its time out and plays its sound.
        if (m_SkipAll) {
            Log::Info("Skipping " + childId);
        } else {
            co_await Delay(kDepartureRevealDelay);
            m_Services->Sfx.Play("SFX_DeterminePlayerOrder_" + childId);
        }
        SetLook(Departures().GetChild(childId), "Red", "Revealed");
    }

    ShowSkipButton(false);
    // Left set, the flag would make the next showing of this view skip from its first row.
    m_SkipAll = false;
    co_await WaitForSeconds(kDepartureClosingDelay);
    UI().ShowSceneObject("Panel", false);
    m_HudView->SetSettingsButtonInteractable(true);
}

void ShowPlayerOrderView::OnSkipButton() {
    Log::Info("SKIP!!!");
    m_SkipAll = true;
}

void ShowPlayerOrderView::ShowSkipButton(bool isShown) {
    CorvantaInputManager* gamepad = m_Services->Gamepad;
    const auto* button = gamepad ? "ConsoleSkipButton" : "SkipButton";
    UI().ShowSceneObject(button, isShown);
    OnClick(button, [this] { OnSkipButton(); });
    // Each showing needs its hiding, or the gamepad button would go on calling this view after the
    // board has closed.
    if (gamepad && isShown)
        gamepad->RegisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                        &ShowPlayerOrderView::HandleControllerSkip);
    else if (gamepad)
        gamepad->UnregisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this);
}

void ShowPlayerOrderView::FillBoard(const LeaderboardUtils::Rankings& rankings) {
    const LobbyData& lobby = *m_Services->State.LobbyData;
    const Seats& order = m_Services->State.PlayerTurnOrder;
    // Ranks are decided once for the whole board: if one of the three tests fails, every row hides
    // its ranking fields.
    const bool showsRanks = LeaderboardManager::IsRankedLobbyGame(m_HubManager->IsHubLoggedIn(), lobby) &&
                            ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
                            LeaderboardUtils::HaveRankForAllHumanLikePlayers(lobby, rankings);
    Departures().RemoveAllChildren();
    for (int index = 0; index < kRows; ++index) {
        const std::string childId = std::to_string(index + 1);
        if (index >= Count(order)) {
            // An empty seat keeps its row, a blank plate, as a departure board shows a platform with no
            // train.
            SetLook(Departures().AddChild(childId), "Placeholder", "Placeholder");
        } else if (lobby.GetPlayerData(order[index]) && showsRanks)
            LeaderboardUtils::SetDeparturePanelRankingFields(AddDeparturePanel(order[index], childId),
                                                             *lobby.GetPlayerData(order[index]), rankings);
        else if (lobby.GetPlayerData(order[index]))
            LeaderboardUtils::HideDeparturePanelRankingFields(AddDeparturePanel(order[index], childId));
    }
}

// The seat must have lobby data, since UserInSeat throws without it; FillBoard tests for that
// before each call. In a pass-and-play game no row gets the local player's background.
BindingManager& ShowPlayerOrderView::AddDeparturePanel(PlayerIdType seat, const std::string& childId) {
    const GameState& state = m_Services->State;
    const bool isLocal = m_Services->LocalPlayer.IsLocalPlayer(seat);
    BindingManager& row = Departures().AddChild(childId);
    row.SetTextField("DepartureNumberText", childId);
    row.SetTextField("PlayerNameText", PlayerUtilities::GetDisplayName(isLocal, UserInSeat(state, seat)));
    row.ShowSceneObject("PlayerBackground", isLocal && !state.LobbyData->IsPassAndPlay());
    SetLook(row, "White", "RotatingPanel");
    m_Services->Avatars.SetPlayerTintAndAvatar(state, seat, row.Object(), row.GetObject("CharacterAvatar"));
    return row;
}

} // namespace Corvanta
