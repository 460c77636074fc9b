import QtQuick
import Corvanta

SceneCanvas {
    Script { type: "GameInstaller" }
    Script { type: "FPSManager"; property string fpsSettingsEnv: "InGame" }
    Script { type: "InGameSoundController" }
    Script { type: "InGameQualityProfileController"; property Item vfxContainer: effects }

    Item { id: effects; anchors.fill: parent }
    Hud {}
    TurnTimer {}
    ChatMenu {}
    PassAndPlayBanner {}
    CompanionOverlay {}
    Toast {}
    Tooltip {}
    DepartureBoard {}
    PlayerStatsPopup {}
    InGameMessage {}
    ReconnectingUI {}
    ConnectionPopupUI {}
    SelectionHighlighter {}
}
