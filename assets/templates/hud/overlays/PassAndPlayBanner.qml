import QtQuick
import Corvanta

// Asks for the device to be handed on, or gathers everybody for the results.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "PassAndPlayView" }
    Script { type: "UITintSystem" }

    component Centred: Title { width: 760; horizontalAlignment: Text.AlignHCenter; color: Theme.paper }

    // The table's menu button is under the blackout, so the hand-over has one of its own in the same place.
    IconButton {
        anchors { right: parent.right; top: parent.top; margins: 20 }
        visible: banner.visible
        icon: "Menu"
        BindButton { name: "MenuButton" }
        BindSceneObject { name: "MenuButton" }
    }

    Panel {
        id: banner
        anchors.centerIn: parent
        width: 840; height: column.height + 2 * Theme.margin
        visible: false
        dark: true

        BindSceneObject { name: "Panel" }
        Script {
            type: "Animator"
            property var clips: [
                { name: "PassAndPlayBannerOpen", trigger: "open", length: 0.25, tracks: [{ target: banner, property: "opacity", keys: [[0, 0], [0.25, 1]] }] },
                { name: "PassAndPlayBannerClosing", trigger: "close", length: 0.2, next: "PassAndPlayBannerClosed",
                  tracks: [{ target: banner, property: "opacity", keys: [[0, 1], [0.2, 0]] }] },
                { name: "PassAndPlayBannerClosed" }
            ]
        }
        Column {
            id: column
            x: 40; y: Theme.margin
            spacing: Theme.padding

            Column {
                spacing: Theme.gap

                BindSceneObject { name: "PassDevice" }
                Box {
                    x: 270; width: 220; height: 220
                    radius: 110

                    BindImageColour { name: "PlayerBackgroundImage" }
                    Item { anchors { fill: parent; margins: 12 } BindSceneObject { name: "CharacterPortraitPositioner" } }
                }
                Centred { BindText { name: "PlayerNameText" } }
                Label { width: 760; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.mist; BindLocalisedText { name: "PassToPlayerText" } }
            }
            Centred { term: "In-Game/Text/GameOver"; BindSceneObject { name: "GameOver" } }
            Centred { term: "In-Game/Text/FinalTurn"; color: Theme.brass; font.pixelSize: Theme.headingSize; BindSceneObject { name: "FinalTurn" } }
            PrimaryButton {
                x: 220; width: 320
                fields: ({ navigation: "None" })

                BindButton { name: "ConfirmButton" }
                BindLocalisedText { name: "ConfirmButtonLocText" }
            }
        }
    }
}
