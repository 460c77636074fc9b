/*
 * Registers the console commands that change settings, screen and logging options, promotional
 * popups and the state of a running game. Most handlers are short and act on a manager directly,
 * while the train deck commands share the methods at the end. Those methods edit the deck in
 * m_GameState first and refresh the deck panel last, so the display matches the new count. Many of
 * the managers belong to one scene, so handlers test them for null or ask IsInGame before use.
 */
#include "app/analytics/CorvantaCrashReport.h"
#include "app/logging/LoggingManager.h"
#include "app/player/PlayerNetworkIdManager.h"
#include "app/services/RTAManager.h"
#include "app/settings/FPSManager.h"
#include "app/storage/StorageManager.h"
#include "core/data/Strings.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugManager.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Image.h"
#include "frontend/customisation/PlayerCustomisation.h"
#include "frontend/mainmenu/PromotionalPopupsManager.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "hud/HudView.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/GameState.h"
#include "ui/bindings/BindingManager.h"
#include "ui/screen/PlatformCanvasController.h"

namespace Corvanta {
namespace {

using Debug::Arg;

// Has to agree with the 10 in the name and description of the ForceNext10TrainDeckCard command,
// which are separate text.
constexpr int kForcedCardCount = 10;

} // namespace

// Commands are registered once but may be typed in any scene, so the lambdas capture this and look
// at the members when they run. A pointer copied at registration would miss managers that appear
// later.
void DebugManager::AddSettingsCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add(
            "SetForceNewCompanionAppId",
            "Generates a new companion app user id on each run, ignoring the stored one. Useful when testing "
            "with multiple browser tabs open.",
            [this](bool forceNew) {
                m_Console->Hide();
                // Writes under the key constant that PlayerNetworkIdManager declares, so the
                // setting has a single name on both sides.
                m_StorageManager->SetBool(PlayerNetworkIdManager::kForceNewCompanionIdKey, forceNew);
            },
            Arg<bool>("forceNew"))
        .Add(
            "DiscardTrainDeckCards", "Discard a number of cards from the train cards deck",
            [this](int count) { DiscardTrainDeckCards(count, true); }, Arg<int>("count"))
        .Add(
            "DestroyTrainDeckCards", "Destroy a number of cards from the train cards deck",
            [this](int count) { DiscardTrainDeckCards(count, false); }, Arg<int>("count"))
        .Add(
            "ForceNextTrainDeckCard",
            "Force the next card drawn from the train cards deck to be of a specific type",
            [this](TrainColourType cardType) {
                // ForceNextTrainDeckCards uses m_GameState without testing it, so this check has
                // to stay in front of the call.
                if (IsInGame("ForceNextTrainDeckCard"))
                    ForceNextTrainDeckCards(cardType, 1);
            },
            Arg<TrainColourType>("cardType"))
        .Add(
            "ForceNext10TrainDeckCard",
            "Force the next 10 cards drawn from the train cards deck to be of a specific type",
            [this](TrainColourType cardType) {
                if (IsInGame("ForceNext10TrainDeckCards"))
                    ForceNextTrainDeckCards(cardType, kForcedCardCount);
            },
            Arg<TrainColourType>("cardType"))
        .Add(
            "SetRemainingCarriageTokens", "Set the remaining carriage tokens for a player",
            [this](PlayerIdType playerId, int remaining) {
                if (!IsInGame("SetRemainingCarriageTokens"))
                    return;
                // An ID without a seat in this game gives null and is reported by an exception,
                // before anything has changed.
                auto* player = m_GameState->GetPlayerGameState(playerId);
                if (!player)
                    throw std::invalid_argument(ToString(playerId) + " has no seat in this game");
                player->RemainingCarriageTokens = remaining;
                // The game state is the source of the number and the HUD just displays it, so the
                // state is set first. Without a HUD the new value still holds.
                if (m_HudView)
                    m_HudView->UpdateTrainCount(playerId, remaining);
            },
            Arg<PlayerIdType>("playerId"), Arg<int>("remainingCarriageTokens"))
        .Add("TriggerEndGame", "Triggers the end game sequence",
             [this] {
                 // Sets one field and runs no end sequence itself: with Player1 recorded as the
                 // final-turn player, the rest is up to the code that reads it. Outside a game the
                 // command does nothing.
                 if (m_GameState)
                     m_GameState->FinalTurnPlayer = PlayerIdType::Player1;
             })
        .Add("ForceOrder_First", "Forces local player to be first in the turn order for Single Player games",
             [this] { SaveTurnOrderStr(TurnOrderOverride::First); })
        .Add("ForceOrder_Last", "Forces local player to be last in the turn order for Single Player games",
             [this] { SaveTurnOrderStr(TurnOrderOverride::Last); })
        .Add("ForceOrder_Random",
             "Forces local player to be random in the turn order for Single Player games",
             [this] { SaveTurnOrderStr(TurnOrderOverride::Random); })
        .Add("ForceOrder_SecondLast",
             "Forces local player to be second last in the turn order for Single Player games",
             [this] { SaveTurnOrderStr(TurnOrderOverride::SecondLast); })
        .Add("ResetFtue", "Resets all FTUE tutorials and flags", [this] { ResetFtue(); })
        .Add("SetRateAppPending", "Show Rate This App pop up",
             [this] {
                 if (m_RateAppManager)
                     m_RateAppManager->SetRTAGameWon();
             })
        .Add("ResetRateApp", "Reset Rate App conditions",
             [this] {
                 if (m_RateAppManager)
                     m_RateAppManager->DEBUG_ResetRTA();
             })
        .Add("ThrowTestException", "Throw test exception",
             [] { throw std::runtime_error("CorvantaCrashReport test exception"); })
        .Add("SendTestCrashReport", "Sends a custom crash report to the crash-report service",
             [this] { m_CorvantaCrashReport->LogException("Test crash report"); })
        .Add("ProfanityTester", "Prints naughty lyrics to test profanity",
             [] { Log::Info("ProfanityTester: the word filter has its own tests; nothing is printed here"); })
        .Add("PrintViewStatesStack", "Print View States Stack.",
             [this] {
                 // Returning the logging call is a short way to log and leave at once;
                 // Log::Warning yields no value, so the lambda still returns void.
                 if (!m_FrontEndViewStateManager)
                     return Log::Warning("PrintViewStatesStack - Must be in the FrontEnd scene.");
                 Log::Info("FE View States stack: " + m_FrontEndViewStateManager->GetStackAsString());
             })
        .Add(
            "SetFrontEndControllerVerboseLog", "Set FrontEnd Controller Verbose Log.",
            [this](bool enabled) {
                if (!m_FrontEndController)
                    return Log::Warning("SetFrontEndControllerVerboseLog - Must be in the FrontEnd scene.");
                m_Console->Hide();
                m_FrontEndController->m_VerboseLog = enabled;
            },
            Arg<bool>("enabled", true))
        .Add(
            "AllowSelectionOfTakenColours",
            "Allows the selection of any colour, regardless if it's already taken or not",
            [](bool isAllowed) { PlayerCustomisation::m_AllowSelectionOfTakenColours = isAllowed; },
            Arg<bool>("isAllowed", true))
        .Add("ClearPromotionalPopups", "Clear all promotional popups",
             [this] {
                 if (m_PromotionalPopupsManager)
                     m_PromotionalPopupsManager->ClearAllSeenFlags();
             })
        .Add("DebugPromotionalPopups",
             "Print debug text to determine which promotional popup does/doesn't open",
             [this] {
                 if (!m_PromotionalPopupsManager)
                     return;
                 // The flag is static, so it is raised for this one attempt and lowered straight
                 // after. Left on, it would make later attempts print their reasons too.
                 PromotionalPopupsManager::DebugPromotionalPopups = true;
                 m_PromotionalPopupsManager->TryOpenPromotionalPopup();
                 PromotionalPopupsManager::DebugPromotionalPopups = false;
             })
        .Add(
            "SetLogFlag", "Set Log Flag",
            [](std::string flagName, bool on) {
                // Looks the typed text up among the enum's own names, ignoring case, and stops at
                // the first match. The success message prints the enum's spelling instead of the
                // typed one, and the warning below is reached just when no name matched.
                for (const auto& [flag, name] : EnumEntries<LogFlags>()) {
                    if (!Strings::EqualsIgnoreCase(name, flagName))
                        continue;
                    LoggingManager::SetFlag(flag, on);
                    return Log::Info(fmt::format("Set Logging Flag {0}", name));
                }
                Log::Warning("Failed to parse " + flagName);
            },
            Arg<std::string>("flagName"), Arg<bool>("on", true))
        .Add("ToggleLogging", "Toggle Logging",
             [this] {
                 m_Console->Hide();
                 Log::SetEnabled(!Log::IsEnabled());
             })
        .Add(
            "SetFPSAndVsync", "Set FPS and Vsync",
            [this](int fps, int vsync) { m_FPSUnlocker->UpdateFPS(fps, vsync); }, Arg<int>("fps"),
            Arg<int>("vsync"))
        .Add(
            "SetResolution", "Set resolution",
            [](int width, int height) {
                // Both sides have to be positive: 1920 by 0 throws and leaves the resolution as it
                // was.
                if (width <= 0 || height <= 0)
                    throw std::invalid_argument("A resolution is positive");
                // Passes the current full-screen state back in, so just the size changes.
                Screen::SetResolution({width, height}, Screen::IsFullScreen());
            },
            Arg<int>("width"), Arg<int>("height"))
        .Add(
            "EnableSceneObject", "Enables or disables any scene object by its name",
            [this](std::string objName, bool isEnabled) {
                // Objects found once are remembered by name, so one that this command has switched
                // off can be switched on again without searching for it. An entry whose object no
                // longer tests as valid is looked up again.
                auto cached = m_DisabledObjectsCache.find(objName);
                if (cached == m_DisabledObjectsCache.end() || !cached->second)
                    if (const SceneObject found = SceneObject::FindInScenes(objName))
                        cached = m_DisabledObjectsCache.insert_or_assign(objName, found).first;
                // Tested again because the search may have found nothing, which leaves either no
                // entry or a stale one. In both cases the command does nothing.
                if (cached != m_DisabledObjectsCache.end() && cached->second)
                    cached->second.SetActive(isEnabled);
            },
            Arg<std::string>("objName"), Arg<bool>("isEnabled"))
        .Add(
            "SetCanvasControllerScale", "Set platform canvas controller scales",
            [](DebugPlatformCanvasControllerScales scale) {
                // Covers the controllers under the root of each loaded scene, not just the active
                // scene, so canvases in scenes loaded side by side change together.
                for (const Scene& scene : Scenes::Loaded())
                    for (auto* controller :
                         scene.Root().GetComponentsInChildren<PlatformCanvasController>(true)) {
                        // Any scale other than the two mobile ones falls through to the PC values,
                        // so a new enum entry would be treated as PC until it gets its own branch.
                        if (scale == DebugPlatformCanvasControllerScales::MobileWideScreen)
                            controller->SetMobileWidescreenValues();
                        else if (scale == DebugPlatformCanvasControllerScales::MobileFourThree)
                            controller->SetMobileFourThreeScalerValues();
                        else
                            controller->SetPcScalerValues();
                    }
            },
            Arg<DebugPlatformCanvasControllerScales>("scale"))
        .Add(
            "SetZoomBoundaryVisible", "Shows/hides the ZoomBoundary rect with a colour",
            [](bool isVisible) {
                // Hides the rectangle by switching off its Image and leaves the scene object
                // itself active. A missing object or one without an Image is ignored.
                if (const SceneObject boundary = SceneObject::FindInScenes("ZoomBoundary"))
                    if (auto* image = boundary.GetComponent<Image>())
                        image->SetEnabled(isVisible);
            },
            Arg<bool>("isVisible"))
        .Add(
            "SetSafeAreaForceiPhone", "Force Safe Rect script to treat platform as iPhone",
            [this](bool forceiPhone) { SafeAreaRectForceiPhone = forceiPhone; },
            Arg<bool>("forceiPhone", true));
}

// Serves two commands: with isKept the drawn cards go to the discard pile, and without it they go
// nowhere, so the game has fewer cards from then on. Drawing 5 with isKept moves them to
// DiscardedTrainCards; without it those 5 are gone.
void DebugManager::DiscardTrainDeckCards(int count, bool isKept) {
    if (!IsInGame(isKept ? "DiscardTrainDeckCards" : "DestroyTrainDeckCards"))
        return;
    m_Console->Hide();
    // A negative count is raised to 0, so -3 draws nothing, but the replenishing and the panel
    // update below still run.
    for (const TrainColourType card : m_GameState->TrainCardDeck.DrawCards(std::max(count, 0)))
        if (isKept)
            m_GameState->DiscardedTrainCards.push_back(card);
    // Runs after the loop, when the deck is already shorter and the discard pile already holds the
    // kept cards.
    GameStateUtilities::ReplenishTrainCards(*m_GameState);
    UpdateTrainDeckPanel();
}

// Swaps cards instead of just adding them, so the deck keeps its size: from 40 cards with a count
// of 10, ten are drawn and dropped and ten of cardType go in, which makes 40 again. The dropped
// cards do not reach the discard pile. Callers have to make sure a game is running.
void DebugManager::ForceNextTrainDeckCards(TrainColourType cardType, int count) {
    // These two values belong to the colour type but are not cards that can be in the deck. The
    // test comes before any change, so a refused type leaves the deck alone and the console open.
    if (cardType == TrainColourType::Uninitialised || cardType == TrainColourType::Grey)
        throw std::invalid_argument(ToString(cardType) + " is no card");
    m_Console->Hide();
    auto& deck = m_GameState->TrainCardDeck;
    deck.DrawCards(count);
    for (int i = 0; i < count; ++i)
        deck.AddCard(cardType, true);
    UpdateTrainDeckPanel();
}

// Reads the count from the deck itself, so it has to be called after the deck has changed, and
// m_GameState has to be set.
void DebugManager::UpdateTrainDeckPanel() {
    // TryResolve gives null where Resolve would give a reference, because the deck panel may not
    // exist. The deck change made by the caller stands either way.
    auto* deckUI = m_Container->TryResolve<UITools::BindingManager>("TrainDeckUI");
    if (!deckUI)
        return;
    const int left = m_GameState->TrainCardDeck.GetNumCardsInDeck();
    deckUI->SetTextField("TrainCardsCount", std::to_string(left));
    // The panel is hidden once the deck is empty: with 1 card left it shows 1, and with none the
    // text becomes 0 but the panel disappears.
    deckUI->ShowSceneObject("Panel", left > 0);
}

} // namespace Corvanta
