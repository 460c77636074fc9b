import QtQuick
import Corvanta

// The turn order, as a station's departures.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "ShowPlayerOrderView" }

    component Plate: Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: Theme.inkLight
    }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Panel {
            anchors.centerIn: parent
            // As tall as the rows of the seats that play, with the skip button under them.
            width: 840; height: departures.y + departures.height + 134
            dark: true

            Title { x: 48; y: 32; term: "In-Game/Text/Departures"; color: Theme.brass }
            Column {
                id: departures
                x: 48; y: 120
                spacing: 14

                BindCollection {
                    name: "DeparturesCollection"
                    row: Component {
                        Item {
                            width: 744; height: 96

                            BindingManager {}
                            Script { type: "UITintSystem" }
                            Item {
                                width: 96; height: 96

                                BindSceneObjectChooser { name: "DepartureNumberChooser" }
                                Plate { color: Theme.slate; BindSceneObject { name: "White" } }
                                Plate { color: Theme.coral; BindSceneObject { name: "Red" } }
                                Plate { opacity: 0.4; BindSceneObject { name: "Placeholder" } }
                            }
                            Title { width: 96; height: 96; horizontalAlignment: Text.AlignHCenter; color: Theme.paper; BindText { name: "DepartureNumberText" } }
                            Item {
                                x: 110; width: 634; height: 96

                                BindSceneObjectChooser { name: "PlayerNamePlateChooser" }
                                Plate { opacity: 0.4; BindSceneObject { name: "Placeholder" } }
                                Plate {
                                    BindSceneObject { name: "RotatingPanel" }
                                    Rectangle { y: 47; width: parent.width; height: 2; color: Theme.ink }
                                }
                                Plate {
                                    BindSceneObject { name: "Revealed" }
                                    Plate { color: "transparent"; border { color: Theme.brass; width: 4 } BindSceneObject { name: "PlayerBackground" } }
                                    Item { x: 14; y: 10; width: 76; height: 76; BindSceneObject { name: "CharacterAvatar" } }
                                    Heading { x: 110; width: 350; height: 96; color: Theme.paper; elide: Text.ElideRight; BindText { name: "PlayerNameText" } }
                                    RankBadge { x: 474; y: 20 }
                                }
                            }
                        }
                    }
                }
            }
            Button { x: 616; y: departures.y + departures.height + 30; visible: false; term: "In-Game/Button/Skip"; BindButton { name: "SkipButton" } }
            Button {
                x: 616; y: departures.y + departures.height + 30
                visible: false
                term: "In-Game/Button/Skip"

                BindButton { name: "ConsoleSkipButton" }
                ButtonPrompt { x: -60; y: 12; action: "Core_ControllerNorthButton" }
            }
        }
    }
}
