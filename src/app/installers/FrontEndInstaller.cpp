/*
 * Fills the menus' container in one pass: scene objects and services, then a template for each
 * menu under its view-state type, then the screens that the stack moves between, then the hub's
 * overlay and bridge. A companion app in a browser takes a shorter path, and the same check cuts
 * the menu table, the animated background, the screens and the hub. The template tables and the
 * screen bindings must stay in step, since one supplies the look and the other the behaviour. Once
 * the icon bar follows the stack, a static flag goes up and an event tells the services that wait.
 */
#include "app/installers/FrontEndInstaller.h"

#include "ai/AIGameLoader.h"
#include "app/config/RemoteConfig.h"
#include "app/settings/FPSManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/time/Clock.h"
#include "devtools/debugmanager/DebugStartGame.h"
#include "endgame/leaderboards/LeaderboardViewStates.h"
#include "engine/scene/Fields.h"
#include "frontend/browser/GameBrowser.h"
#include "frontend/browser/GameLobbyFilterPopup.h"
#include "frontend/companion/CompanionAppEnterRoomCode.h"
#include "frontend/companion/CompanionAppLobby.h"
#include "frontend/companion/CompanionAppScreens.h"
#include "frontend/consent/AcceptTerms.h"
#include "frontend/consent/AgeGate.h"
#include "frontend/customisation/PlayerCustomisation.h"
#include "frontend/games/MyGamesMenuFrontEnd.h"
#include "frontend/hub/CorvantaLumoraBridge.h"
#include "frontend/hub/InviteToGame.h"
#include "frontend/hub/LumoraInviteOverlayUI.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/mainmenu/PromotionalPopupsManager.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/play/LocalGameModesMenu.h"
#include "frontend/play/MultiplayerCreateOrJoinMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/play/SelectNumPlayersMenu.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/popups/PromotionalPopup.h"
#include "frontend/popups/RateThisApp.h"
#include "frontend/popups/RuleBookPopupFrontend.h"
#include "frontend/popups/SmallPopups.h"
#include "frontend/settings/SettingsMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateFactory.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/GameVersionChecker.h"
#include "frontend/start/LoadingPopup.h"
#include "frontend/start/StartGame.h"
#include "frontend/start/StartScene.h"
#include "frontend/start/XboxStartScreen.h"
#include "hud/menus/RulebookView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "multiplayer/connection/InGameConnectionView.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "multiplayer/lobbies/LobbyBindings.h"
#include "tutorials/FrontEndFTUE.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindTween.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"
#include "ui/bindings/IBinder.h"

namespace Corvanta {
namespace {
// Apart, since the screens' classes bear their types' names.
namespace Tables {

using enum FrontEndViewStateType;

// One row of the template tables. The type doubles as the binding's id, and the name is only a
// stem, to which `PlatformSuffix` adds its ending.
struct Menu {
    FrontEndViewStateType Type;
    const char* TemplateName;
    // Chooses the parent: the overlay canvas when true, the ordinary canvas for rows that leave it
    // out.
    bool IsOverlay = false;
};

/// Those that the phone edition does without in a browser.
constexpr Menu kFullEditionMenus[] = {
    {GameBrowser, "GameBrowserUI"},
    {MainMenu, "MainMenuUI"},
    {GameLobbyUIMenu, "GameLobbyUI"},
    {PlayMenu, "PlayMenuUI"},
    {SelectMapMenu, "SelectMapUI", true},
    {SelectNumPlayersMenu, "SelectNumberOfPlayers"},
    {ConfirmGameSetup, "ConfirmGameSetup"},
    {MultiplayerCreateOrJoinMenu, "MultiplayerCreateOrJoin"},
    {LumoraUpsellPopup, "LumoraUpsellPopup"},
    {PlayerCustomisation, "PlayerCustomisationUI"},
    {Connect, "ConnectionUI"},
    {GameFilterPopup, "GameFilterPopup"},
    {QuitPopup, "QuitPopupUI"},
    {RateThisApp, "RateThisApp", true},
    {PromotionalPopup, "PromotionalPopUp"},
    {XboxStartScreen, "XboxStartScreen", true},
    {CrossplayPopup, "CrossplayPopupUI", true},
    {LocalGameModesMenu, "LocalGameModesMenu"},
    {LeaderboardScreen, "LeaderboardUI_V2"},
    {ControllerReconnectPopup, "ControllerReconnectPopup", true},
    {LeaderboardProgressScreen, "LeaderboardProgressScreenUI"},
    {LeaderboardEndOfSeasonPopup, "PopUp_SeasonEnding_HallOfFame"},
    {CompanionAppIntro, "CompanionAppUI_Intro"},
    {InviteToGamePopup, "InviteToGamePopup", true},
};

// Bound in each edition, the browser companion included. A menu whose screen is bound before the
// early return in `BindScreenStack` belongs here.
constexpr Menu kCommonMenus[] = {
    {AgeGate, "GDPRAgeGatePopup"},
    {AcceptTerms, "GDPRAgreementPopup"},
    {LoadingPopup, "LoadingPopupUI", true},
    {MessagePopup, "MessagePopupUI", true},
    {SettingsMenu, "SettingsMenuUI"},
    {MyGamesMenu, "MyGamesMenuUI"},
    {FTUEPopup, "FTUEPopupUI", true},
    {CompanionAppMainMenu, "CompanionAppUI_MainMenu"},
    {CompanionAppEnterRoomCode, "CompanionAppUI_EnterRoomCode"},
    {CompanionAppLobby, "CompanionAppUI_Lobby"},
};

// Both must hold. A companion app outside a browser, or the full game inside one, still gets the
// full set of menus.
bool IsCompanionInBrowser() {
    return ScriptingDefineChecker::IsCompanionApp() && PlatformChecker::IsWebGL();
}

// The tests run in order and the first match wins, so a build with Steamworks gets "_steam"
// whatever the later tests would say. With Steamworks disabled, "MainMenuUI" becomes
// "MainMenuUI_switch" on Switch, "MainMenuUI_consoles" where either console test holds, and stays
// "MainMenuUI" elsewhere.
std::string PlatformSuffix(FrontEndViewStateType type) {
    // Must precede the Steam test, or a companion app built with Steamworks would ask for
    // "SettingsMenuUI_steam".
    if (type == SettingsMenu && ScriptingDefineChecker::IsCompanionApp())
        return "";
    if (!ScriptingDefineChecker::IsDisableSteamworks())
        return "_steam";
    if (PlatformChecker::IsSwitch())
        return "_switch";
    return PlatformChecker::IsGameCoreEnabled() || PlatformChecker::IsPs() ? "_consoles" : "";
}

} // namespace Tables

using Tables::IsCompanionInBrowser;
using Tables::kCommonMenus;
using Tables::kFullEditionMenus;
using Tables::Menu;
using Tables::PlatformSuffix;

} // namespace

CORVANTA_COMPONENT(FrontEndInstaller)

void FrontEndInstaller::ReadFields(const Fields& fields) {
    // The strings are keys into the scene's fields and must match them. `InstallBindings` hands
    // these objects out as parents, so they have to be filled before it runs.
    fields.Require("canvasParent", m_CanvasParent);
    fields.Require("canvasOverlayParent", m_CanvasOverlayParent);
    fields.Require("animatedBackgroundContainer", m_AnimatedBackgroundContainer);
    fields.Require("staticBackgroundParent", m_StaticBackgroundParent);
}

void FrontEndInstaller::InstallBindings() {
    // The flag is static and so outlives any one installer. Lowering it here keeps a service that
    // asks during the install from taking an earlier result for this one.
    HasFinishedInstalling = false;
    Container& container = SceneContainer();
    BindFromHierarchy<FPSManager>();
    BindFromHierarchy<IconBarManager>();
    // The canvases and the background container share the type `SceneObject`, so only their ids
    // tell them apart.
    container.BindInstance(m_CanvasParent).WithId("Canvas");
    container.BindInstance(m_CanvasOverlayParent).WithId("CanvasOverlay");
    container.Bind<MultiplayerConnectionHelper>();
    container.Bind<AIGameLoader>();
    container.Bind<RemoteConfig>();
    InstallLobbyScreenBindings(container);
    BindFromAssetAddress();
    // Made on the spot, not through a factory, and the result is dropped: others find the
    // container, which is bound below by id. The browser companion gets that container too, but
    // nothing is put into it here.
    if (!IsCompanionInBrowser())
        FromAssetAddressExtension::GetInstance(GetMainMenuTemplateName(), m_AnimatedBackgroundContainer);
    container.BindInstance(m_AnimatedBackgroundContainer).WithId("AnimatedBackgroundUI");
    BindScreenStack();
    BindHubBridge();
    // The gamepad's actions of each screen work while its hint bar shows, which follows the stack.
    auto& iconBar = container.Resolve<IconBarManager>();
    auto& stack = container.Resolve<FrontEndViewStateManager>();
    // Attached before the event at the end fires, so a listener that changes the stack from its
    // callback already has the hint bar following.
    stack.OnStateChanged_Pre.Add(&iconBar, &IconBarManager::OnStateChanged_Pre);
    stack.OnStateChanged_Post.Add(&iconBar, &IconBarManager::OnStateChanged_Post);
    // Raised before the event, so a listener that reads the flag in its callback finds it true.
    HasFinishedInstalling = true;
    OnInstallingComplete();
}

// Binds one factory for each row, with the row's type as its id. For example, `{SelectMapMenu,
// "SelectMapUI", true}` on Switch without Steamworks yields "SelectMapUI_switch" under the overlay
// canvas.
void FrontEndInstaller::BindFromAssetAddress() {
    const auto bind = [&](const Menu& menu) {
        // The suffix is a `std::string`, which makes the `+` join text; with two plain character
        // pointers it would not compile.
        BindTemplateFromAssetAddressWithId<UITools::BindingManager>(
            menu.Type, menu.TemplateName + PlatformSuffix(menu.Type),
            menu.IsOverlay ? m_CanvasOverlayParent : m_CanvasParent);
    };
    if (!IsCompanionInBrowser())
        std::ranges::for_each(kFullEditionMenus, bind);
    std::ranges::for_each(kCommonMenus, bind);
}

template <typename Screen>
void FrontEndInstaller::BindScreen() {
    // Each screen is bound under its own class and under the interface that all screens share. The
    // word `template` is required because the type that `Bind` returns depends on `Screen`.
    SceneContainer().Bind<Screen>().template AlsoAs<IFrontEndViewState>();
}

// Services come first, then the screens of each edition, then, after the early return, those of
// the full edition. A screen whose template stands in `kFullEditionMenus` belongs below that
// return; above it, the browser companion would have the screen without its template.
void FrontEndInstaller::BindScreenStack() {
    Container& container = SceneContainer();
    BindFromHierarchy<FrontEndController>();
    container.Bind<FrontEndViewStateManager>();
    container.Bind<FrontEndViewStateFactory>();
    container.Bind<FrontEndLobbyHelper>();
    container.Bind<GameVersionChecker>();
    container.Bind<PromotionalPopupsManager>();
    container.Bind<CrossplayPopupController>();
    container.Bind<MyGamesController>();
    container.Bind<FrontEndFTUE>();
    BindScreen<FTUEPopup>();

    BindScreen<StartScene>();
    BindScreen<StartGame>();
    BindScreen<DebugStartGame>();
    BindScreen<LoadingPopup>();
    BindScreen<MessagePopup>();
    BindScreen<LumoraPopup>();
    BindScreen<CompanionAppMainMenu>();
    BindScreen<CompanionAppEnterRoomCode>();
    BindScreen<CompanionAppLobby>();
    container.Bind<PlayerAvatarProvider>();
    // A backdrop has no view-state type, so its id is text. No suffix is added, so one template
    // serves all platforms.
    BindTemplateFromAssetAddressWithId<UITools::BindingManager>(
        "CompanionAppStaticBackground", "CompanionAppUI_StaticBackground", m_CanvasParent);
    BindScreen<SettingsMenu>();
    BindScreen<MyGamesMenuFrontEnd>();
    BindScreen<AgeGate>();
    BindScreen<AcceptTerms>();
    // Code that also runs in the browser companion must not ask the container for anything bound
    // below.
    if (IsCompanionInBrowser())
        return;
    BindScreen<MainMenu>();
    BindTemplateFromAssetAddressWithId<UITools::BindingManager>("StaticBackgroundUI", "StaticBackgroundUI",
                                                                m_StaticBackgroundParent);
    BindScreen<GameLobbyUIMenu>();
    BindScreen<PlayMenu>();
    BindScreen<LocalGameModesMenu>();
    BindScreen<SelectMapMenu>();
    BindScreen<QuitPopup>();
    BindScreen<Connect>();
    BindScreen<ControllerReconnectPopup>();
    BindScreen<LumoraUpsellPopup>();
    BindScreen<ConfirmGameSetup>();
    BindScreen<CompanionAppIntro>();
    BindScreen<XboxStartScreen>();
    // The id is empty, as the type `RulebookView` already sets this factory apart. The
    // `BindingManager` templates share one type and need an id each.
    BindTemplateFromAssetAddressWithId<RulebookView>({}, "Rulebook", m_CanvasOverlayParent);
    BindScreen<RuleBookPopupFrontend>();
    BindScreen<RateThisApp>();
    BindScreen<PromotionalPopup>();
    BindScreen<PlayerCustomisation>();
    BindScreen<CrossplayPopup>();
    BindScreen<MultiplayerCreateOrJoinMenu>();
    BindScreen<SelectNumPlayersMenu>();
    BindScreen<GameBrowser>();
    BindScreen<GameLobbyFilterPopup>();
    BindScreen<LeaderboardViewState>();
    BindScreen<LeaderboardProgressScreenViewState>();
    BindScreen<LeaderboardEndOfSeasonPopupViewState>();
    BindScreen<InviteToGame>();
}

// The notification bar sits above every menu. In a browser there is no hub to bridge to.
void FrontEndInstaller::BindHubBridge() {
    if (IsCompanionInBrowser())
        return;
    BindTemplateFromAssetAddressWithId<LumoraInviteOverlayUI>({}, "LumoraInviteOverlay",
                                                              m_CanvasOverlayParent);
    // Found by its class or by its interface. `Eager` has it made without waiting for a request.
    SceneContainer().Bind<CorvantaLumoraBridge>().AlsoAs<ICorvantaLumoraBridge>().Eager();
}

// Both bounds are strict and their years are written in, so "PF_MainMenu_Winter" comes back only
// inside that single span, and "PF_MainMenu" at either bound and outside. The clock is read in
// UTC, so the change comes at one moment for all time zones.
std::string FrontEndInstaller::GetMainMenuTemplateName() {
    const DateTime now = Clock::UtcNow();
    const bool isWinter = now > DateTime::FromDate(2024, 12, 10) && now < DateTime::FromDate(2025, 1, 6);
    return DefaultMainMenuTemplateName + (isWinter ? "_Winter" : "");
}

} // namespace Corvanta
