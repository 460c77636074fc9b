import QtQuick
import Corvanta

SceneCanvas {
    id: scene

    Script { type: "GameInstaller" }
    Script { type: "FPSManager"; property string fpsSettingsEnv: "InGame" }
    Script { type: "InGameSoundController" }
    Item { objectName: "DebugManager"; Script { type: "DebugManager" } }
    Item { objectName: "SaveFileDebugManager"; Script { type: "SaveFileDebugManager" } }
    Item {
        objectName: "InGameDebugManager"
        anchors.fill: parent
        z: 900
        Script { type: "InGameDebugManager" }
        InGameDebugText {}
    }
    Script { type: "UIThemeManager"; property list<Item> themedObjects: [scene] }
    Script { type: "InGameQualityProfileController"; property Item vfxContainer: effects }

    Item { id: effects; anchors.fill: parent }
    BoardMarkers {}
    Hud {}
    ClaimRoutePreview {}
    BoardFlights {}
    TurnTimer {}
    ChatMenu {}
    ConfirmStation {}
    PassAndPlayBanner {}
    CompanionOverlay {}
    Toast {}
    Tooltip {}
    AwayNotice {}
    DepartureBoard {}
    PlayerStatsPopup {}
    MyGamesMenuUI { isOverTheTable: true }
    InGameMessage {}
    InGameFTUEPopup {}
    NativeInvitePopup {}
    LoadingScreen {}
    EndGameUI {}
    VictoryScreen {}
    LeaderboardRankingScreen {}
    PauseMenu {}
    ReconnectingUI {}
    ConnectionPopupUI {}
    SelectionHighlighter {}
    AIDebugOverlay {}
}
