import QtQuick
import Corvanta

SceneCanvas {
    Script { type: "GameInstaller" }
    Script { type: "FPSManager"; property string fpsSettingsEnv: "InGame" }
    Script { type: "InGameSoundController" }
    Script { type: "InGameQualityProfileController"; property Item vfxContainer: effects }

    Item { id: effects; anchors.fill: parent }
    TicketPile { id: pile; x: 296; y: parent.height - 170 }
    CardTable { ticketPile: pile }
    ReconnectingUI {}
    ConnectionPopupUI {}
}
