import QtQuick
import Corvanta

// A ticket to any of Grisvald's neighbours. They lie clockwise round an arrow that points at the one reached.
TicketFrame {
    id: ticket
    readonly property var countries: ["Drevland", "Orvenia", "Ilmara", "Fennmark"]
    // From a trigger to the arrow's angle, clockwise from straight up.
    property var arrows: ({})
    property real highlighted: -1

    Script {
        type: "Animator"
        property var clips: ticket.countries.map((country, index) => ({
            name: "Highlight" + country, trigger: "Highlight" + country, length: 0.1,
            tracks: [{ target: ticket, property: "highlighted", keys: [[0, index], [0.1, index]] }]
        })).concat(Object.entries(ticket.arrows).map(([trigger, angle]) => ({
            name: trigger, trigger: trigger, layer: "CountryToCountryArrows", length: 0.4,
            tracks: [{ target: arrow, property: "rotation", keys: [[0, angle], [0.4, angle]] },
                     { target: arrow, property: "scale", keys: [[0, 0], [0.25, 1.3], [0.4, 1]] }]
        })))
    }

    content: [
        Title { x: 20; y: 10; width: 184; height: 26; font.pixelSize: Theme.smallSize; BindText { name: "CityName1Text" } },
        Repeater {
            model: ticket.countries

            Rectangle {
                id: cell
                readonly property bool isRight: index === 1 || index === 2
                readonly property bool isReached: Math.round(ticket.highlighted) === index

                x: isRight ? 122 : 18
                y: index < 2 ? 39 : 91
                width: 100
                height: 49
                radius: 6
                color: isReached ? Theme.brass : Theme.sand

                Rectangle { anchors.fill: parent; radius: 6; color: "#F3B9A8"; visible: false; BindSceneObject { name: "FailedScoreBackground" + modelData } }
                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: index < 2 ? 1 : 25; text: modelData; font.pixelSize: 18 }
                Item {
                    y: index < 2 ? 22 : 1
                    width: cell.width
                    height: 26

                    Title { anchors.centerIn: parent; color: Theme.danger; font.pixelSize: 22; BindText { name: "ScoreText" + modelData } }
                    Art { anchors.centerIn: parent; width: 22; height: 22; sprite: "Icon_Pin"; tint: Theme.ink; visible: false; BindSceneObject { name: "StartingCountry" + modelData } }
                    TicketMark { x: cell.isRight ? 72 : 4; y: 1; width: 24; inset: 5; bindingId: modelData + "Tick"; sprite: "Icon_Check"; color: Theme.success }
                }
            }
        },
        Item {
            x: 120
            y: 89.5

            BindSceneObject { name: "ArrowsParent" }
            Rectangle {
                id: arrow
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 16
                color: Theme.ink
                scale: 0

                Art { anchors { fill: parent; margins: 5 } sprite: "Icon_Back"; rotation: 90 }
            }
        }
    ]
}
