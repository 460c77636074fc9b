import QtQuick
import Corvanta

// The players' lines beside a city, which lies at the origin.
Item {
    id: label
    property bool leftwards: false
    readonly property real reach: 30 + lines.width

    Script {
        type: "LongestRouteLabel"
        property Item grid: lines
        property Component labelTemplate: Item {
            id: line
            property color tint: Theme.sea
            property bool wins: false

            width: wins ? 290 : 144
            height: 60

            BindingManager {}
            Item {
                x: label.leftwards ? line.width - width : 0
                width: 144
                height: line.height

                Item {
                    BindSceneObjectChooser { name: "BackgroundChooser" }
                    Rectangle { x: label.leftwards ? 131 : -9; y: 19; width: 22; height: 22; rotation: 45; color: Theme.paper; antialiasing: true; BindSceneObject { name: "Arrow" } }
                }
                Panel { anchors.fill: parent; color: line.tint; border { color: Theme.paper; width: 3 } }
                Rectangle {
                    x: 8
                    y: 8
                    width: 68
                    height: 44
                    radius: Theme.smallRadius
                    color: Theme.paper

                    BindSceneObjectChooser { name: "ImageChooser" }
                    Picture { anchors { fill: parent; margins: 3 } BindSceneObject { name: "Train" } BindSprite { name: "TrainImage" } }
                    Art { anchors { fill: parent; margins: 7 } sprite: "City_City"; BindSceneObject { name: "CityNode" } }
                }
                Title {
                    x: 78
                    width: 60
                    height: line.height - 2
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOn(line.tint)
                    font.pixelSize: 36

                    BindText { name: "LongestRouteLengthText" }
                    BindTween { name: "ChangeAmountPulseAnimation" }
                    Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 1.35, to: 1, duration: 0.2 }) }
                }
            }
            Picture { x: label.leftwards ? 0 : 152; y: -14; width: 138; height: 88; rotation: -5; BindSprite { name: "Ticket" } }
        }
    }

    Grid {
        id: lines
        x: label.leftwards ? -label.reach : 30
        y: -30
        columns: children.length > 3 ? 2 : 1
        spacing: 6
        layoutDirection: label.leftwards ? Qt.RightToLeft : Qt.LeftToRight
    }
}
