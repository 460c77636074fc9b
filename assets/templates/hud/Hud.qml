import QtQuick
import Corvanta

// The players' panels and the buttons around the board, with the cards between them and the blackout.
Item {
    id: hud
    property bool forController: false

    anchors.fill: parent

    BindingManager { absent: ["StationsCountObject"] }
    Script { type: "HudView" }
    Script { type: "CanvasGroupFade"; property list<Item> canvasGroups: [panels] }

    component Prompt: Row {
        id: prompt
        property string action
        property string term

        spacing: 6

        ButtonPrompt { width: 36; action: prompt.action }
        Label { height: 36; term: prompt.term; color: Theme.paper; font.pixelSize: Theme.smallSize }
    }

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }
        Column {
            id: panels
            x: 20; y: 110
            spacing: hud.forController ? 25 : 18

            BindCollection { name: "PlayerPanelsCollection"; row: Component { PlayerPanelDefault {} } }
        }
        Item { x: 20; y: parent.height - 132; height: 112; LocalPlayerCorner { id: corner } }
        Row {
            anchors { right: parent.right; rightMargin: 20 }
            y: 20
            spacing: 12

            Item { visible: false; BindSceneObject { name: "EndGameStatsButtonContainer" } }
            Item {
                width: 64; height: 64

                BindSceneObject { name: "MyGamesContainer" }
                IconButton { icon: "Mail"; BindButton { name: "MyGamesButton" } }
                Badge { x: 40; y: -8; height: 32; color: Theme.coral; BindSceneObject { name: "MyGamesNotification" } BindText { name: "MyGamesNotificationCount" } }
            }
            IconButton { icon: "Refresh"; BindButton { name: "RotateScreenButton" } }
            IconButton { icon: "Menu"; BindButton { name: "SettingsButton" } }
            Panel {
                width: prompts.width + 2 * Theme.gap; height: 64
                dark: true

                BindSceneObject { name: "InGameConsoleIcons" }
                Row {
                    id: prompts
                    anchors.centerIn: parent
                    spacing: 20

                    Prompt { action: "Core_ControllerNorthButton"; term: "In-Game/Text/Stats_Tickets"; BindSceneObject { name: "TicketsPrompt" } }
                    Prompt { action: "Core_PanCamera"; term: "In-Game/Text/Prompt_Pan" }
                    ButtonPrompt { width: 36; action: "Core_LeftTrigger" }
                    Prompt { action: "Core_RightTrigger"; term: "In-Game/Text/Prompt_Zoom" }
                    Prompt { action: "Core_OpenSettings"; term: "In-Game/Text/Prompt_Menu" }
                }
            }
        }
    }

    // Its ids are its own, so it gets a manager that keeps them from the HUD's.
    Item { anchors.fill: parent; BindingManager {} CardTable { ticketPile: corner.ticketPile; forController: hud.forController } }

    // The ticket choice's confirmation, at the foot of the open ticket drawer: on the board it would lie over
    // a city wherever the board reaches the bottom of a short screen.
    Item {
        anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: 164 }
        width: 240; height: 72
        visible: false

        BindSceneObject { name: "ConfirmPanel" }
        PrimaryButton { anchors.fill: parent; term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } }
    }
    Scrim { visible: false; opacity: 0; BindSceneObject { name: "HudBlackout" } }
}
