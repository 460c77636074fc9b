#pragma once

#include "engine/motion/Tween.h"
#include "hud/BoundView.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/players/OpponentPlayerPanelView.h"
#include "hud/players/PlayerAvatar.h"
#include "hud/players/PlayerOrder.h"
#include "rules/state/PlayerIdDictionary.h"

namespace Corvanta {

class InGameConnectionView;
class MyGamesMenuInGame;
class NativeInviteRequirementView;
struct HudServices;
struct InputContext;
struct LobbyData;

/// The heads-up display: the local player's corner, a panel for each opponent, and the buttons around the
/// board. It reads the game and never changes it; the view states tell it when to show what.
///
/// An operation for a seat that has no panel does nothing.
class HudView : public BoundView, public ICardHud {
public:
    static constexpr int LOW_TRAIN_COUNT = 5;

    // Hooks for the view state in which the local player moves.
    Action UnregisterMakeMoveViewCallbacks, ConsoleHandleToggleTicketsPanel;

    void Construct(HudServices& services, MyGamesMenuInGame& myGames, NativeInviteRequirementView& invites,
                   InGameConnectionView& connection);

    // Building it up. With a gamepad the local player has a panel in the list too.
    void Reset();
    void AddPlayer(PlayerIdType playerId, bool isLocalPlayer, bool refreshAllPlayerPanelNavigation,
                   bool opponentStartOutOfScreen);
    void AddPlayers(const Seats& players, PlayerIdType localPlayer, bool opponentStartOutOfScreen);
    void ReplacePlayers(const Seats& players, PlayerIdType localPlayer, bool opponentsStartOutOfScreen);
    void ReplaceLocalPlayerPanel(PlayerIdType newLocalPlayerId);
    void ShowHud(bool isShow);
    void ShowLocalPlayerHUD() { UI().ShowSceneObject("LocalPlayer", true); }
    void ShowLocalPlayerPanel(bool isShow) { UI().ShowSceneObject("LocalPlayerPanel", isShow); }
    void ShowEndGameHud(bool isShow, PlayerIdType localPlayer);

    // Counters.
    void UpdateScore(PlayerIdType seat, int score, int diff = 0, float countUpDuration = 0);
    /// Once the end of the game has been counted: from then on every panel shows each seat's final total,
    /// however often the panels are laid out again.
    void ShowFinalScores();
    void UpdateTicketsCount(PlayerIdType seat, int count) { SetCounter(seat, "TicketsCountText", count); }
    void UpdateTrainCardsCount(PlayerIdType seat, int count) {
        SetCounter(seat, "TrainCardsCountText", count);
    }
    void UpdateStationsCount(PlayerIdType seat, int count) { SetCounter(seat, "StationsCountText", count); }
    void UpdateTrainCount(PlayerIdType seat, int trainCount);
    void UpdateTicketsCount(const PlayerGameState& localPlayer) override;
    void UpdateStationsCount(const PlayerGameState& localPlayer);
    void UpdateLocalPlayerMandalaCountText();
    void UpdatePlayerSouvenirCount(PlayerIdType seat);
    void ShowStationCount(bool isShow) { UI().ShowSceneObject("StationCountGO", isShow); }
    void ShowStationCount(PlayerIdType seat, bool isShow);
    void ShowMandalaCounter(bool isShow);
    void ShowSouvenirCountForLocalPlayer(bool isShow);
    void SetOpponentStats(PlayerIdType seat);
    void ShowEndGameOpponentPanelStats(PlayerIdType seat);
    void UpdateReplacedByAI(PlayerIdType seat, bool isReplaced);
    /// Marks the seat's panel with the platform of its player, who may be on another kind of device.
    void SetupCrossPlayUI(PlayerIdType seat);

    // Whose turn it is.
    void SetCurrentTurnElements(bool isLocalPlayerTurn);
    void ShowPanel(PlayerIdType seat, bool isShow);
    void ShowCurrentOpponentPanel(PlayerIdType seat);
    void ClearCurrentOpponentPanel(PlayerIdType localPlayerId);
    void ShowAllOpponentStats(bool isShow, PlayerIdType localPlayerId);
    void ShowPanelInstant(PlayerIdType seat, bool isShow);
    void ShowCurrentOpponentPanelInstant(PlayerIdType localPlayerId, bool isShow);
    void RefreshPanels();
    void SetCharacterPose(PlayerIdType seat, AvatarPoseType pose);

    // Slides. They end at once if nothing has to move.
    Task<> SlideOpponentPanels(SlideType type, bool isInstant = false);
    Task<> SlideLocalPanel(SlideType type, bool isInstant = false) {
        return Slide(LocalPanelView(), type, isInstant);
    }
    Task<> SlideNewOpponentPanelIn(PlayerIdType seat, bool isInstant = false);

    // Panels, and where things fly to and from, in world space.
    OpponentPlayerPanelView* GetOpponentPlayerPanel(PlayerIdType seat) const;
    BindingManager& GetBindingManager(PlayerIdType seat, bool isLocalPlayer) const;
    Seats GetPlayersWithOpponentPanel() const;
    /// What is drawn over the board now, in screen pixels: the players' panels, the buttons, the turn's
    /// banner, the face-up cards and the decks.
    std::vector<Rect> ScreenRectsOverBoard() const;
    SceneObject GetPlayerHudPanelRT(PlayerIdType seat, bool isLocalPlayer) const {
        return GetBindingManager(seat, isLocalPlayer).GetObject("DestinationCardTarget");
    }
    std::vector<Vector2> GetPlayerSpline(PlayerIdType seat, bool isLocalPlayer) const;
    std::vector<Vector2> GetPlayerCardSpline(PlayerIdType seat) const;
    Vector2 GetLocalPlayerMandalaCounterPos() const {
        return UI().GetObject("MandalaCountGO").WorldPosition();
    }
    Vector2 GetOpponentSouvenirAnimationTarget(PlayerIdType seat) const {
        return GetBindingManager(seat, false).GetObject("SouvenirAnimTarget").WorldPosition();
    }
    Vector2 GetPlayerSouvenirCountPos(PlayerIdType seat) const;
    float GetTrainDiscardDuration(PlayerIdType seat) const {
        return PanelViewOf(seat).CachedTrainAnimationLength;
    }
    Task<> AnimateTrainDiscardForPlayer(PlayerIdType seat, int count);

    // Buttons.
    void ShowSettingsButton(bool isShow) { UI().ShowSceneObject("SettingsButton", isShow); }
    void SetSettingsButtonInteractable(bool isOn) { UI().SetButtonInteractable("SettingsButton", isOn); }
    Selectable* GetSettingsButton() const { return ButtonOf(UI(), "SettingsButton"); }
    void ShowConfirmPanel(bool isShow, Action onConfirm = {});
    void SetConfirmButtonInteractable(bool isOn) { UI().SetButtonInteractable("ConfirmButton", isOn); }
    void SetHudButtonsInteractable(bool isOn);
    void SetDestinationCardsButtonInteractable(bool isOn);
    void ToggleDestinationCardHandPanel(Action onCloseCallback = {});
    bool IsDestinationCardHandOpen() const;
    SceneObject GetTopDestinationHandViewCardButton() const;
    void ShowBlackout(bool isShow);
    void ExitGame();
    void StartMonitoringConnectionState() { m_monitoringConnectionState = true; }
    static bool ShowMyGamesShortcutForMode(const LobbyData* lobby);

    // For the cards and tickets.
    PanelCardSlot GetAvailableTrainCardPosition(PlayerIdType seat) override;
    PanelCardSlot GetAvailableDestinationCardPosition(PlayerIdType seat) override;
    SceneObject GetNextDestinationCardToDiscard(PlayerIdType seat, SceneObject newParent) override;
    Selectable* GetDestinationCardsButton() override { return ButtonOf(UI(), "ShowDestinationCardsButton"); }
    Selectable* GetConfirmPanelButton() override { return ButtonOf(UI(), "ConfirmButton"); }
    bool GetConfirmPanelShownState() override { return UI().GetObject("ConfirmPanel").IsActive(); }
    std::vector<Selectable*> GetPlayerPanelButtonsInOrder() override;
    void RefreshInputNavigation(bool alsoRefreshOthers) override;
    bool IsPauseMenuOpen() override;
    void ShowToast(const std::string& term, const TermParameters& parameters, float seconds) override;
    void CloseToast() override;
    void HideTooltip() override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    static Selectable* ButtonOf(BindingManager& bindings, BindingManager::Id id) {
        return &Weak(bindings.GetBinding<BindButton>(id))->Widget();
    }
    static bool UsesController();

    BindingManager* PanelOf(PlayerIdType seat) const { return m_PlayerPanels.GetData(seat).Get(); }
    LocalPlayerPanelView& LocalPanelView() const {
        return *Weak(UI().GetObject("LocalPlayer").GetComponent<LocalPlayerPanelView>());
    }
    PlayerPanelView& PanelViewOf(PlayerIdType seat) const;
    Seats OpponentsOf(PlayerIdType localPlayer) const;

    void ShowRuleCounters(PlayerIdType seat, bool isLocalPlayer);
    void DressPanel(PlayerIdType seat, BindingManager& panel);
    void SetCarriageAndLocoImages(PlayerIdType seat, BindingManager& panel);
    void ShowPlayerStats(PlayerIdType seat);
    void SetCounter(PlayerIdType seat, BindingManager::Id id, int count);
    /// The seat's score during the game, its final total once that has been shown.
    int ShownScore(PlayerIdType seat) const;
    void StopCountUp(const BindingManager& panel);
    Task<> Slide(PlayerPanelView& panel, SlideType type, bool isInstant);

    void WireButtons();
    void LayOutForInput();
    /// Gives each button prompt of a controller its action, by the name of its icon.
    void BindConsoleIcons();
    void OnTicketsButton();
    void OnSettingsButton();
    void OnSettingsButtonPressed(const InputContext&);
    void OnExitGameRequested();
    void OnResignGameRequested();
    void NativeInviteExitGameRequested();
    void NotificationCountUpdated();
    void CheckSettingsKeyInput();
    Selectable* RightHandTarget() const;

    HudServices* m_Services = nullptr;
    MyGamesMenuInGame* m_MyGamesMenuInGame = nullptr;
    PlayerIdDictionary<Weak<BindingManager>> m_PlayerPanels;
    PlayerIdDictionary<Weak<PlayerAvatar>> m_PlayerAvatars;
    std::map<const BindingManager*, Tween> m_CountUps;
    Tween m_CurrentTurnLook;
    bool m_monitoringConnectionState = false;
    bool m_AreFinalScoresShown = false;
};

} // namespace Corvanta
