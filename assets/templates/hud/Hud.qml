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

    // The HUD binds each prompt's action by the name of its icon.
    component Prompt: Row {
        id: prompt
        property string icon
        property string term

        spacing: 6

        ButtonPrompt { objectName: prompt.icon; width: 36 }
        Label { height: 36; term: prompt.term; color: Theme.paper; font.pixelSize: Theme.smallSize }
    }

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }
        // Upright, the opponents stand two abreast under the row of decks, above the board.
        Grid {
            id: panels
            x: 20; y: hud.height > hud.width ? 232 : 110
            columns: hud.height > hud.width ? 2 : 1
            // A television may cut the edge of the picture off.
            leftPadding: hud.forController ? 100 : 0
            spacing: hud.forController ? 25 : 18

            BindCollection { name: "PlayerPanelsCollection"; row: Component { PlayerPanelDefault {} } }
        }
        // On a television the corner stands clear of the picture's lower edge.
        Item {
            x: 20; y: parent.height - height - (hud.forController ? 60 : 20); height: 112

            LocalPlayerCorner { id: corner; forController: hud.forController }
        }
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

                    Prompt { icon: "TicketsIcon"; term: "In-Game/Text/Stats_Tickets" }
                    Prompt { icon: "PanViewIcon"; term: "In-Game/Text/Prompt_Pan" }
                    ButtonPrompt { objectName: "ZoomIcon"; width: 36 }
                    Prompt { icon: "PlusZoomIcon"; term: "In-Game/Text/Prompt_Zoom" }
                    Prompt { icon: "SettingsIcon"; term: "In-Game/Text/Prompt_Menu" }
                }
            }
        }
    }

    // Its ids are its own, so it gets a manager that keeps them from the HUD's.
    Item { anchors.fill: parent; BindingManager {} CardTable { ticketPile: corner.ticketPile; forController: hud.forController } }

    // The ticket choice's confirmation, at the foot of the open ticket drawer: on the board it would lie over
    // a city wherever the board reaches the bottom of a short screen. For a controller the button stands
    // higher, clear of the raised corner.
    // Upright, the drawer ends above the hand, and the button with it, below the board.
    Item {
        anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: hud.height > hud.width ? 408 : 164 }
        width: hud.height > hud.width ? 276 : 240; height: 72
        visible: false

        BindSceneObject { name: "ConfirmPanel" }
        PrimaryButton {
            y: hud.forController ? -45 : 0
            width: parent.width; height: parent.height
            term: "General/Button/Confirm"

            BindButton { name: "ConfirmButton" }
        }
    }
    Scrim {
        visible: false; opacity: 0

        BindSceneObject { name: "HudBlackout" }
        BindTween { name: "HudBlackoutTween" }
        Script { type: "TweenAnimation"; fields: ({ id: "HudBlackoutFadeInTween", property: "opacity", from: 0, to: 1, duration: 0.3 }) }
        Script { type: "TweenAnimation"; fields: ({ id: "HudBlackoutFadeOutTween", property: "opacity", from: 1, to: 0, duration: 0.3 }) }
    }
}
