import QtQuick
import Corvanta

// One map of the carousel: its picture, name and features, the base game and its variants. The screen's
// one button goes on with the map in the middle, so a cell has no play button of its own.
Item {
    id: cell
    width: 1040
    height: 400

    BindingManager { absent: ["PlayButton"] }
    Panel {
        anchors.fill: parent

        Item {
            id: picture
            x: Theme.gap
            y: Theme.gap
            width: 400
            height: parent.height - 2 * Theme.gap
            clip: true

            Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.sand }
            Picture { anchors.fill: parent; fit: Art.Cover; BindSprite { name: "BaseMapImage" } }
            Picture {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                width: 150
                height: 150
                visible: false
                BindSprite { name: "ExpansionImage" }
                BindSceneObject { name: "ExpansionImage" }
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
                visible: false
                BindSceneObject { name: "Lock" }
                Art { anchors.centerIn: parent; width: 96; height: 96; sprite: "Icon_Lock"; tint: Theme.paper }
            }
        }
        Column {
            x: picture.x + picture.width + Theme.padding
            y: Theme.padding
            width: parent.width - x - Theme.padding
            spacing: 12

            Row {
                spacing: Theme.gap
                width: parent.width
                Picture { id: mapIcon; width: 56; height: 56; BindSprite { name: "MapIcon" } }
                Heading {
                    width: parent.width - mapIcon.width - Theme.gap
                    height: 56
                    font.pixelSize: 40
                    BindLocalisedText { name: "MapName" }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Row {
                    height: 36
                    spacing: 6
                    BindSceneObject { name: "PlayerCountObj" }
                    Art { y: 2; width: 32; height: 32; sprite: "Icon_People"; tint: Theme.slate }
                    Label {
                        height: 36
                        color: Theme.slate
                        text: ""
                        BindText { name: "PlayerCountText" }
                        BindSceneObject { name: "PlayerCountText" }
                    }
                }
                Repeater {
                    model: ["LongestRoute", "Globetrotter", "Tormuns", "Stations", "Tunnels", "Ferries", "Mandala",
                            "Explorer", "Mountains", "Souvenirs", "Countries"]
                    Rectangle {
                        required property string modelData
                        width: chip.implicitWidth + 44
                        height: 36
                        radius: height / 2
                        color: Theme.sea
                        visible: false
                        BindSceneObject { name: modelData + "Feature" }
                        Picture {
                            x: 10; y: 8; width: 20; height: 20
                            sprite: "Icon_Star"
                            tint: Theme.paper
                            BindImageColour { name: modelData + "FeatureIcon" }
                        }
                        Caption {
                            id: chip
                            x: 36
                            height: parent.height
                            color: Theme.paper
                            font.pixelSize: Theme.smallSize
                            font.weight: Font.DemiBold
                            text: ""
                            Script { type: "Text" }
                            Script { type: "LocalisedText"; property string term: "SelectMap/Feature/" + modelData }
                            BindText { name: modelData + "FeatureText" }
                        }
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                visible: false
                BindSceneObject { name: "Expansions" }
                // With a gamepad the shoulders step through the variants; the prompts stand before them.
                Row {
                    height: 48
                    spacing: 4
                    visible: false
                    BindSceneObject { name: "ConsoleIcons" }
                    ButtonPrompt {
                        y: 6; width: 36
                        action: "SelectMapMenu_ChangeTimerLeft"
                        BindSceneObject { name: "ConsoleLeftTrigger" }
                    }
                    ButtonPrompt {
                        y: 6; width: 36
                        action: "SelectMapMenu_ChangeTimerRight"
                        BindSceneObject { name: "ConsoleRightTrigger" }
                    }
                }
                BindCollection {
                    name: "Expansions"
                    row: Component {
                        Control {
                            id: entry
                            widget: "Button"
                            width: entryRow.width + 28
                            height: 48
                            BindingManager {}
                            BindButton { name: "ExpansionButton" }
                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                color: Theme.sand
                                border { width: 3; color: entry.lit ? Theme.brass : "transparent" }
                            }
                            Rectangle {
                                id: selectedFill
                                anchors.fill: parent
                                radius: height / 2
                                color: Theme.ink
                                visible: false
                                BindSceneObject { name: "Selected" }
                            }
                            Row {
                                id: entryRow
                                x: 14
                                height: parent.height
                                spacing: 6
                                Picture {
                                    y: 8; width: 32; height: 32
                                    visible: false
                                    BindSprite { name: "ExpansionSprite" }
                                    BindSceneObject { name: "ExpansionSprite" }
                                }
                                Label {
                                    height: parent.height
                                    color: selectedFill.visible ? Theme.paper : Theme.ink
                                    font.pixelSize: Theme.smallSize
                                    font.weight: Font.DemiBold
                                    BindLocalisedText { name: "ExpansionText" }
                                }
                            }
                        }
                    }
                }
            }
        }
        Label {
            anchors { left: picture.right; leftMargin: Theme.padding; bottom: parent.bottom; bottomMargin: Theme.padding }
            color: Theme.danger
            visible: false
            BindSceneObject { name: "MapUnavailable" }
            BindLocalisedText { name: "MapUnavailableLabel" }
        }
    }
    // Over the whole cell of a map that is not in the middle, which it brings there.
    HitArea {
        anchors.fill: parent
        BindButton { name: "CellButton" }
        BindSceneObject { name: "CellButton" }
    }
}
