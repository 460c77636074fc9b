import QtQuick
import Corvanta

// The souvenirs that are still to be placed, where the hand will be later.
Item {
    id: tray

    component Place: Item {
        id: place
        property int number

        x: sheet.x + 100 + 140 * number
        y: sheet.y + 122

        BindSceneObject { name: "Souvenir" + place.number + "HandLocator" }
        Script { type: "TrainCardLocator" }
    }
    component Held: Item {
        id: held
        property int number

        width: 104
        height: 104
        visible: false

        BindingManager {}
        BindSceneObject { name: "Souvenir" + held.number }
        Script { type: "HandInteractionHandler"; property real hoverPopAmount: 14; property real smoothingFactorOnReturn: 0.12 }
        Script {
            type: "SouvenirPlacingView"
            property Item shadow: shadow
            fields: ({ shadowAnimationCurve: [[0, 0], [0.4, 0.7], [1, 1]], shadowAnimationDuration: 0.12,
                       shadowFadeDuration: 0.15, shadowMoveAmount: 4 })
        }

        Rectangle {
            id: shadow
            objectName: "Shadow"
            x: 16
            y: 96
            width: 72
            height: 14
            radius: 7
            color: Theme.shadow
        }
        Item {
            width: held.width
            height: held.height

            BindSceneObject { name: "Panel" }
            Rectangle { anchors { fill: parent; margins: -6 } radius: width / 2; color: Theme.paper; visible: false; BindSceneObject { name: "PlacingBG" } }
            SouvenirIcon { anchors.fill: parent; BindSceneObject { name: "SouvenirIcon" } }
            HitArea { anchors.fill: parent; radius: width / 2; kind: "card"; BindButton { name: "CardButton" } BindSceneObject { name: "CardButton" } }
            Item { visible: false; BindSceneObject { name: "DisabledCardButton" } }
        }
        Art { id: reticule; x: 28; y: -66; width: 48; height: 48; sprite: "City_Ring"; visible: false; BindSceneObject { name: "Reticule" } }
    }

    anchors.fill: parent

    BindingManager {}
    Script { type: "SouvenirTrayView"; property Item panel: shown }

    Item {
        id: shown
        visible: false

        Panel {
            id: sheet
            x: (tray.width - width) / 2
            y: tray.height - 186
            width: 340
            height: 210
            dark: true

            Title { y: 14; width: sheet.width; horizontalAlignment: Text.AlignHCenter; color: Theme.paper; font.pixelSize: Theme.buttonSize; term: "In-Game/Text/SouvenirTray" }
        }
        Place { number: 0 }
        Place { number: 1 }
        Held { number: 0 }
        Held { number: 1 }
    }
}
