#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "frontend/stack/FrontEndViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "tutorials/GameTutorial.h"

#include <functional>
#include <string>

namespace Corvanta {

class CorvantaInputManager;
class DataProvider;
class FTUEStorage;
class FrontEndController;
class ICorvantaInput;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerCustomisationStorage;

/// The menus' tutorial prompter: from the stored tutorial records it offers a tutorial game, the resumption
/// of an unfinished one, or a map's hints again. A prompt's answer is true when it has taken over (a
/// tutorial is starting, or the player backed out of the prompt) and the caller stops; false when the
/// caller goes on with its own flow. One popup serves every prompt; while it is open, the screen
/// `FTUEPopup` is on top of the stack.
class FrontEndFTUE : public TaskOwner {
public:
    /// Leaves the game the player is setting up before a tutorial starts.
    using QuitAction = std::function<Task<>()>;

    void Construct(Named<UITools::BindingManager, FrontEndViewStateType::FTUEPopup> ui,
                   FTUEStorage& tutorials, ICorvantaInput& input, ILobbyManager& lobbies,
                   ICurrentLobbyProvider& currentLobby, IPlayerCustomisationStorage& customisation,
                   FrontEndController& controller, DataProvider& data, CorvantaInputManager* gamepad);

    Task<bool> TryPromptBasicTutorial(QuitAction quitGame = {});
    Task<bool> TryPromptTutorial(std::string mapId, QuitAction quitGame = {});
    Task<bool> TryStartOrResumeTutorial(std::string mapId, QuitAction quitGame = {});
    /// Shows that map's hints again; true at once.
    Task<bool> ResetHintFtue(std::string mapId);
    /// True when it offered to resume a tutorial game that the last run left unfinished.
    bool TryShowAppStartResumePopup();
    /// True once the player agreed and the game was left.
    Task<bool> ShowQuitGamePopup(QuitAction quitGame);

    /// Builds a tutorial game and hands it to the start-game screen. A failure is shown, and the menus stay.
    Task<> StartNewTutorial(std::string mapId);
    /// A game whose lobby is gone is resigned, and a new one starts.
    Task<> ResumeTutorial(GameTutorial tutorial);

    /// A new run of the application checks for an unfinished tutorial again.
    static void Reset() { m_IsAppStartResumeChecked = false; }

    /// Back on a prompt that waits for an answer takes over; on the quit question it answers no.
    void OnBackButtonPressed();

private:
    Task<bool> TryPromptHintTutorial(QuitAction quitGame);
    Task<> AnswerWithTutorial(std::string mapId, QuitAction quitGame, Promise<bool> result);
    Task<> OnTutorialChosen(GameTutorial tutorial, bool isNewGame, QuitAction quitGame, Promise<bool> result);
    Task<> QuitGameThenAnswer(QuitAction quitGame, Promise<bool> result);
    Task<> CreateTutorialGame(std::string mapId);
    Task<bool> CheckAppStartResume();

    void ResetFtue(const std::string& mapId);
    void OnNewGameButton();

    void ShowPopup();
    void HidePopup();
    void SetButton(std::string_view id, bool isShown, std::optional<std::string_view> term = {},
                   std::function<void()> action = {});
    void SetTitleAndMessage(std::string_view title, std::string_view message);
    void EnableButtons(bool isEnabled);
    void UpdateButtonNavigation();

    /// Records the answer, unless one was given already.
    static void Answer(const Promise<bool>& result, bool value);

    UITools::BindingManager* m_BindingManager = nullptr;
    FTUEStorage* m_FtueStorage = nullptr;
    ICorvantaInput* m_InputManager = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    FrontEndController* m_FrontEndController = nullptr;
    DataProvider* m_DataProvider = nullptr;
    CorvantaInputManager* m_Gamepad = nullptr;

    /// The answer that back gives, of the prompt that waits for the player.
    std::optional<Promise<bool>> m_CurrentTcs;
    /// The quit question's own answer, which back gives as no.
    std::optional<Promise<bool>> m_QuitAnswer;
    static inline bool m_IsAppStartResumeChecked = false;
};

/// The screen that sits on the stack while the prompter's popup is open, so that back reaches it.
class FTUEPopup : public FrontEndViewState {
public:
    static constexpr auto kType = FrontEndViewStateType::FTUEPopup;
    FrontEndViewStateType m_StateType() const override { return kType; }
    /// The popup orders itself above its siblings.
    bool BringOnTop() const override { return false; }

    void Construct(FrontEndFTUE& ftue) { m_FrontEndFtue = &ftue; }
    void OnBackButtonPressed() override {
        FrontEndViewState::OnBackButtonPressed();
        m_FrontEndFtue->OnBackButtonPressed();
    }

private:
    FrontEndFTUE* m_FrontEndFtue = nullptr;
};

} // namespace Corvanta
