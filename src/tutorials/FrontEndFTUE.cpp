#include "tutorials/FrontEndFTUE.h"

#include "app/HelperMethods.h"
#include "app/player/PlayerCustomisationStorage.h"
#include "app/services/VQA.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "engine/widgets/Selectable.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "tutorials/FTUEStorage.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/input/actions/QVTInputAction.h"

namespace Corvanta {
namespace {

using State = GameTutorial::State;
using Type = FrontEndViewStateType;

constexpr std::string_view kBasicMap = "Kettrim";
constexpr std::string_view kButtons[] = {"SkipButton", "ConfirmButton1", "ConfirmButton2"};

/// The maps whose hints reset with the expansion's first map.
std::vector<std::string> MapsResetWith(const std::string& mapId) {
    if (mapId == "Kettrim_Ostrivel")
        return {mapId, "Kettrim_Tormuns", "Kettrim_Ulbrand"};
    if (mapId == "Brennor_Pelgarin")
        return {mapId, "Brennor_Tormuns", "Brennor_Ulbrand"};
    return {mapId};
}

// Only the Brennor map offers its own tutorial beside the basic one.
std::string GetNewMapButtonTerm(const std::string& mapId) {
    return "FTUE/Button/Tutorial_" + mapId;
}
std::string GetNewMapTitleTerm(const std::string& mapId) {
    return "FTUE/Text/" + mapId + "Tutorial_Title";
}
std::string GetNewMapBodyTerm(const std::string& mapId) {
    return "FTUE/Text/" + mapId + "Tutorial_Body";
}
/// The same offer when the basic tutorial is not offered beside it.
std::string GetNewMapAloneBodyTerm(const std::string& mapId) {
    return "FTUE/Text/" + mapId + "Tutorial_AloneBody";
}

} // namespace

void FrontEndFTUE::Construct(Named<UITools::BindingManager, FrontEndViewStateType::FTUEPopup> ui,
                             FTUEStorage& tutorials, ICorvantaInput& input, ILobbyManager& lobbies,
                             ICurrentLobbyProvider& currentLobby, IPlayerCustomisationStorage& customisation,
                             FrontEndController& controller, DataProvider& data,
                             CorvantaInputManager* gamepad) {
    m_BindingManager = &ui.Value;
    m_FtueStorage = &tutorials;
    m_InputManager = &input;
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_PlayerCustomisationStorage = &customisation;
    m_FrontEndController = &controller;
    m_DataProvider = &data;
    m_Gamepad = gamepad;
}

Task<bool> FrontEndFTUE::TryPromptBasicTutorial(QuitAction quitGame) {
    Log::Info(VQA::VQA_FTUE_POPUP_SHOWING);
    return TryPromptTutorial(std::string(kBasicMap), std::move(quitGame));
}

Task<bool> FrontEndFTUE::TryPromptTutorial(std::string mapId, QuitAction quitGame) {
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(mapId);
    if (!tutorial || !tutorial->IsUnprompted())
        return CompletedTask(false);
    const GameTutorial basic = m_FtueStorage->GetTutorialForMap(kBasicMap).value();
    const bool isBasicTutorialBtnShown =
        mapId != kBasicMap && !basic.Steps.at("m_BasicTutorialPromptSeen") &&
        (basic.m_State == State::Unprompted || basic.m_State == State::Skipped);
    if (tutorial->IsHint())
        return isBasicTutorialBtnShown ? TryPromptHintTutorial(std::move(quitGame)) : CompletedTask(false);

    const Promise<bool> result;
    m_CurrentTcs = result;
    ShowPopup();
    SetButton("SkipButton", true, LocKeys::FTUE::BUTTON_TUTORIAL_SKIP,
              [this, mapId, isBasicTutorialBtnShown, result] {
                  GameTutorial skipped = m_FtueStorage->GetTutorialForMap(mapId).value();
                  // Skipping the basic tutorial's own offer is having seen it: a hint map's Next must not
                  // offer it again a minute later.
                  const bool isBasicSeen =
                      mapId == kBasicMap && !skipped.Steps.at("m_BasicTutorialPromptSeen");
                  if (skipped.m_State != State::Skipped || isBasicSeen) {
                      skipped.m_State = State::Skipped;
                      if (isBasicSeen)
                          skipped.Steps.at("m_BasicTutorialPromptSeen") = true;
                      m_FtueStorage->SaveTutorial(skipped);
                  }
                  if (isBasicTutorialBtnShown) {
                      GameTutorial basic = m_FtueStorage->GetTutorialForMap(kBasicMap).value();
                      basic.m_State = State::Skipped;
                      basic.Steps.at("m_BasicTutorialPromptSeen") = true;
                      m_FtueStorage->SaveTutorial(basic);
                  }
                  Answer(result, false);
              });
    if (isBasicTutorialBtnShown) {
        SetButton("ConfirmButton1", true, GetNewMapButtonTerm(mapId),
                  [this, mapId, quitGame, result] { AnswerWithTutorial(mapId, quitGame, result); });
        SetButton("ConfirmButton2", true, LocKeys::FTUE::BUTTON_TUTORIAL_BASIC,
                  [this, quitGame, result] { AnswerWithTutorial(std::string(kBasicMap), quitGame, result); });
        SetTitleAndMessage(GetNewMapTitleTerm(mapId), GetNewMapBodyTerm(mapId));
    } else {
        SetButton("ConfirmButton1", true, LocKeys::General::BUTTON_YES,
                  [this, mapId, quitGame, result] { AnswerWithTutorial(mapId, quitGame, result); });
        SetButton("ConfirmButton2", false);
        // The first tutorial's words tell of the basic map: another map's offer names its own map.
        if (mapId == kBasicMap)
            SetTitleAndMessage(LocKeys::FTUE::TEXT_FIRST_TIME_TUTORIAL_TITLE,
                               LocKeys::FTUE::TEXT_FIRST_TIME_TUTORIAL_BODY);
        else
            SetTitleAndMessage(GetNewMapTitleTerm(mapId), GetNewMapAloneBodyTerm(mapId));
    }
    UpdateButtonNavigation();
    return result.GetTask();
}

Task<bool> FrontEndFTUE::TryPromptHintTutorial(QuitAction quitGame) {
    const Promise<bool> result;
    m_CurrentTcs = result;
    ShowPopup();
    SetTitleAndMessage(LocKeys::FTUE::TITLE_FTUE_FIRST_GAME_TITLE,
                       LocKeys::FTUE::TEXT_HINT_FTUE_FIRST_TIME_POPUP);
    SetButton("ConfirmButton1", false);
    SetButton("ConfirmButton2", true, LocKeys::FTUE::BUTTON_HINT_FTUE_FIRST_TIME_POPUP_PLAY,
              [this, quitGame, result] { AnswerWithTutorial(std::string(kBasicMap), quitGame, result); });
    // The hint map's own record stays unprompted: its hints come in its first game.
    SetButton("SkipButton", true, LocKeys::FTUE::BUTTON_HINT_FTUE_FIRST_TIME_POPUP_SKIP, [this, result] {
        GameTutorial basic = m_FtueStorage->GetTutorialForMap(kBasicMap).value();
        basic.m_State = State::Skipped;
        basic.Steps.at("m_BasicTutorialPromptSeen") = true;
        m_FtueStorage->SaveTutorial(basic);
        Answer(result, false);
    });
    UpdateButtonNavigation();
    return result.GetTask();
}

Task<> FrontEndFTUE::AnswerWithTutorial(std::string mapId, QuitAction quitGame, Promise<bool> result) {
    Answer(result, co_await TryStartOrResumeTutorial(std::move(mapId), std::move(quitGame)));
}

Task<bool> FrontEndFTUE::TryStartOrResumeTutorial(std::string mapId, QuitAction quitGame) {
    const Promise<bool> result;
    m_CurrentTcs = result;
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(mapId);
    if (!tutorial || !tutorial->IsTutorial()) {
        Answer(result, false);
        return result.GetTask();
    }
    if (tutorial->m_State != State::InProgress) {
        OnTutorialChosen(*tutorial, true, std::move(quitGame), result);
        return result.GetTask();
    }
    ShowPopup();
    SetButton("SkipButton", true, LocKeys::FTUE::BUTTON_RESUME_TUTORIAL_RESTART,
              [this, tutorial, quitGame, result] { OnTutorialChosen(*tutorial, true, quitGame, result); });
    SetButton("ConfirmButton1", true, LocKeys::FTUE::BUTTON_RESUME_TUTORIAL_RESUME,
              [this, tutorial, quitGame, result] { OnTutorialChosen(*tutorial, false, quitGame, result); });
    SetButton("ConfirmButton2", false);
    SetTitleAndMessage(LocKeys::FTUE::TEXT_RESUME_TUTORIAL_TITLE, LocKeys::FTUE::TEXT_RESUME_TUTORIAL_BODY);
    UpdateButtonNavigation();
    return result.GetTask();
}

Task<> FrontEndFTUE::OnTutorialChosen(GameTutorial tutorial, bool isNewGame, QuitAction quitGame,
                                      Promise<bool> result) {
    if (quitGame && !co_await ShowQuitGamePopup(quitGame)) {
        Answer(result, false);
        co_return;
    }
    if (isNewGame)
        StartNewTutorial(tutorial.m_MapName);
    else
        ResumeTutorial(tutorial);
    Answer(result, true);
}

Task<bool> FrontEndFTUE::ShowQuitGamePopup(QuitAction quitGame) {
    const Promise<bool> result;
    m_QuitAnswer = result;
    ShowPopup();
    SetButton("SkipButton", true, LocKeys::General::BUTTON_NO, [result] { Answer(result, false); });
    SetButton("ConfirmButton1", true, LocKeys::General::BUTTON_YES,
              [this, quitGame, result] { QuitGameThenAnswer(quitGame, result); });
    SetButton("ConfirmButton2", false);
    SetTitleAndMessage(LocKeys::FTUE::TEXT_QUIT_GAME_PLAY_TUTORIAL_TITLE,
                       LocKeys::FTUE::TEXT_QUIT_GAME_PLAY_TUTORIAL_BODY);
    UpdateButtonNavigation();
    return result.GetTask();
}

Task<> FrontEndFTUE::QuitGameThenAnswer(QuitAction quitGame, Promise<bool> result) {
    co_await quitGame();
    Answer(result, true);
}

Task<> FrontEndFTUE::StartNewTutorial(std::string mapId) {
    EnableButtons(false);
    std::exception_ptr failure;
    try {
        co_await CreateTutorialGame(mapId);
    } catch (...) {
        failure = std::current_exception();
    }
    EnableButtons(true);
    if (!failure)
        co_return;
    Log::Error("Couldn't start the " + mapId + " tutorial");
    FrontEndLobbyHelper::ShowErrorMessage(m_FrontEndController->PushState<MessagePopup>(), failure, {});
}

Task<> FrontEndFTUE::CreateTutorialGame(std::string mapId) {
    const MapRawData* map = m_DataProvider->m_Maps.GetMapData(mapId);
    if (!map)
        throw std::invalid_argument("No map " + mapId);
    const int players = map->MaxPlayerCount;
    const GameSetupInformation setup{.MapName = mapId,
                                     .GameMode = GameModeType::Singleplayer,
                                     .NumberOfPlayers = players,
                                     .GameName = "Tutorial",
                                     .TimerMode = GameSpeed::Unlimited};
    LobbyPtr lobby = co_await m_LobbyManager->CreateGameAsync(
        setup, LobbyVisibility::InviteOnly, m_PlayerCustomisationStorage->Load(), "", false);
    GameTutorial tutorial = GameTutorial::CreateFromMap(mapId).value();
    tutorial.m_GameId = lobby->GameId;
    m_FtueStorage->SaveTutorial(tutorial);
    for (int computer = 1; computer < players; ++computer)
        lobby = co_await m_LobbyManager->AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {});
    m_CurrentLobbyProvider->SetCurrentLobby(co_await m_LobbyManager->MarkGameAsStartedAsync(lobby->GameId));
    m_FrontEndController->PushState(Type::StartGame);
}

Task<> FrontEndFTUE::ResumeTutorial(GameTutorial tutorial) {
    const std::string gameId = tutorial.m_GameId.value_or("");
    co_await m_LobbyManager->GetSinglePlayerLobbiesAsync();
    LobbyPtr lobby = m_LobbyManager->GetCachedLobbyData(gameId);
    if (!lobby) {
        Log::Error("Couldn't find lobby data for the tutorial we want to resume.");
        m_FtueStorage->ResignTutorial(gameId);
        co_await StartNewTutorial(tutorial.m_MapName);
        co_return;
    }
    m_CurrentLobbyProvider->SetCurrentLobby(std::move(lobby));
    m_FrontEndController->PushState(Type::StartGame);
}

Task<bool> FrontEndFTUE::ResetHintFtue(std::string mapId) {
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(mapId);
    if (!tutorial || !tutorial->IsHint())
        return CompletedTask(false);
    ResetFtue(mapId);
    m_CurrentTcs.reset();
    ShowPopup();
    SetButton("SkipButton", true, LocKeys::FTUE::BUTTON_HINT_FTUE_RESET_POPUP_OK);
    SetButton("ConfirmButton1", true, LocKeys::FTUE::BUTTON_HINT_FTUE_RESET_POPUP_NEW_GAME,
              [this] { OnNewGameButton(); });
    SetButton("ConfirmButton2", false);
    SetTitleAndMessage(LocKeys::FTUE::TITLE_HINT_FTUE_RESET_POPUP, LocKeys::FTUE::TEXT_HINT_FTUE_RESET_POPUP);
    UpdateButtonNavigation();
    return CompletedTask(true);
}

void FrontEndFTUE::ResetFtue(const std::string& mapId) {
    for (const std::string& map : MapsResetWith(mapId))
        m_FtueStorage->SaveTutorial(GameTutorial::CreateFromMap(map).value());
}

void FrontEndFTUE::OnNewGameButton() {
    m_FrontEndController->ClearStack();
    m_FrontEndController->PushState(Type::MainMenu);
    m_FrontEndController->PushState(Type::PlayMenu);
}

bool FrontEndFTUE::TryShowAppStartResumePopup() {
    if (m_IsAppStartResumeChecked || ScriptingDefineChecker::IsDisableFTUE())
        return false;
    m_IsAppStartResumeChecked = true;
    const Task<bool> shown = CheckAppStartResume();
    return shown.IsSucceeded() && shown.Result();
}

// The saved games are on this device, so the list is there at once; the popup waits for it all the same.
Task<bool> FrontEndFTUE::CheckAppStartResume() {
    GameTutorial basic = m_FtueStorage->GetTutorialForMap(kBasicMap).value();
    if (basic.m_State != State::InProgress || basic.Steps.at("m_IsAppStartResumePrompted"))
        co_return false;
    co_await m_LobbyManager->GetSinglePlayerLobbiesAsync();
    const std::string gameId = basic.m_GameId.value_or("");
    if (!m_LobbyManager->GetCachedLobbyData(gameId)) {
        Log::Error("Couldn't find lobby data for the tutorial we want to resume.");
        m_FtueStorage->ResignTutorial(gameId);
        co_return false;
    }
    basic.Steps.at("m_IsAppStartResumePrompted") = true;
    m_FtueStorage->SaveTutorial(basic);
    m_CurrentTcs.reset();
    ShowPopup();
    SetButton("SkipButton", true, LocKeys::FTUE::BUTTON_TUTORIAL_SKIP);
    SetButton("ConfirmButton1", true, LocKeys::FTUE::BUTTON_RESUME_TUTORIAL_RESUME,
              [this, basic] { ResumeTutorial(basic); });
    SetButton("ConfirmButton2", false);
    SetTitleAndMessage(LocKeys::FTUE::TEXT_RESUME_TUTORIAL_TITLE,
                       LocKeys::FTUE::TEXT_RESUME_TUTORIAL_KILLED_APP_BODY);
    UpdateButtonNavigation();
    co_return true;
}

void FrontEndFTUE::OnBackButtonPressed() {
    if (m_QuitAnswer)
        Answer(*std::exchange(m_QuitAnswer, std::nullopt), false);
    else if (m_CurrentTcs)
        Answer(*m_CurrentTcs, true);
    HidePopup();
}

void FrontEndFTUE::Answer(const Promise<bool>& result, bool value) {
    if (!result.IsDone())
        result.SetResult(value);
}

void FrontEndFTUE::ShowPopup() {
    UITools::BindingManager& ui = *m_BindingManager;
    const bool isOpen = ui.GetObject("Panel").IsActive();
    ui.Object().SetAsLastSibling();
    ui.ShowSceneObject("Panel", true);
    m_InputManager->SetNavigationZone(ui.Object(), nullptr);
    EnableButtons(true);
    // One screen stands for the popup, whichever prompt it shows.
    if (!isOpen)
        m_FrontEndController->PushState(Type::FTUEPopup);
    if (ScriptingDefineChecker::IsVlwUseController() && m_Gamepad)
        m_Gamepad->RegisterActionCallback(QVTInputAction::FTUEPopup_Back, this,
                                          [this](const InputContext&) { OnBackButtonPressed(); });
}

void FrontEndFTUE::HidePopup() {
    m_BindingManager->ShowSceneObject("Panel", false);
    m_CurrentTcs.reset();
    m_QuitAnswer.reset();
    if (ScriptingDefineChecker::IsVlwUseController() && m_Gamepad)
        m_Gamepad->UnregisterActionCallback(QVTInputAction::FTUEPopup_Back, this);
    m_InputManager->SetNavigationZone({}, nullptr);
    m_FrontEndController->PopState(Type::FTUEPopup);
}

void FrontEndFTUE::SetButton(std::string_view id, bool isShown, std::optional<std::string_view> term,
                             std::function<void()> action) {
    UITools::BindingManager& ui = *m_BindingManager;
    ui.ShowSceneObject(id, isShown);
    if (term)
        ui.SetTextLocField(std::string(id) + "Label", *term);
    ui.SetButtonCallback(id, [this, action = std::move(action)] {
        HidePopup();
        if (action)
            action();
    });
}

void FrontEndFTUE::SetTitleAndMessage(std::string_view title, std::string_view message) {
    m_BindingManager->SetTextLocField("Title", title);
    m_BindingManager->SetTextLocField("Message", message);
}

void FrontEndFTUE::EnableButtons(bool isEnabled) {
    for (const std::string_view id : kButtons)
        m_BindingManager->SetButtonInteractable(id, isEnabled);
}

void FrontEndFTUE::UpdateButtonNavigation() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    UITools::BindingManager& ui = *m_BindingManager;
    const auto selectable = [&](std::string_view id) { return ui.GetObject(id).GetComponent<Selectable>(); };
    Selectable* skip = selectable("SkipButton");
    Selectable* first = selectable("ConfirmButton1");
    Selectable* second = selectable("ConfirmButton2");
    if (!skip || !first || !second)
        return;
    const bool isFirstShown = ui.GetObject("ConfirmButton1").IsActive();
    const bool isSecondShown = ui.GetObject("ConfirmButton2").IsActive();
    if (isFirstShown && isSecondShown) {
        HelperMethods::SetButtonNavigation(*first, skip, second);
        HelperMethods::SetButtonNavigation(*second, first);
        HelperMethods::SetButtonNavigation(*skip, nullptr, first);
        return;
    }
    Selectable* confirm = isFirstShown ? first : second;
    HelperMethods::SetButtonNavigation(*confirm, skip);
    HelperMethods::SetButtonNavigation(*skip, nullptr, confirm);
}

} // namespace Corvanta
