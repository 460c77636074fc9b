import QtQuick
import Corvanta

// A ticket between two cities.
TicketFrame {
    id: ticket

    component CityName: Title {
        x: 20
        width: 184
        height: 26
        font.pixelSize: Theme.smallSize
    }
    component CityPoint: Picture {
        id: point
        property string bindingId

        width: 20
        height: 20
        sprite: "TicketCity"

        BindSceneObject { name: point.bindingId }
        UIOverrideSprite { name: point.bindingId + "_OverrideSprite"; sprite: "TicketCity_Great" }
    }

    Script { type: "DestinationCardView"; property Item backgroundImage: ticket.background }

    content: [
        CityName { y: 11; BindText { name: "CityName1Text" } },
        CityName { y: 114; BindText { name: "CityName2Text" } },
        Picture {
            id: map
            x: 20
            y: 39
            width: 134
            height: 74
            fit: Art.Stretch

            BindSprite { name: "MapImage" }
            Rectangle { anchors.fill: parent; color: "transparent"; border.color: Theme.rule }
            Rectangle {
                x: from.x + from.width / 2
                y: from.y + from.height / 2 - height / 2
                width: Math.hypot(to.x - from.x, to.y - from.y)
                height: 3
                transformOrigin: Item.Left
                rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
                color: Theme.ink
                antialiasing: true
            }
            Item { anchors.centerIn: parent; width: 0.84 * map.width; height: 0.84 * map.height; BindSceneObject { name: "MapBounds" } }
            CityPoint { id: from; bindingId: "CityNode1" }
            CityPoint { id: to; bindingId: "CityNode2" }
        },
        Badge { x: 163; y: 48; width: 56; height: 56; color: Theme.coral; Title { anchors { centerIn: parent; verticalCenterOffset: -1 } color: Theme.field; font.pixelSize: 30; BindText { name: "ScoreText" } } }
    ]
}
