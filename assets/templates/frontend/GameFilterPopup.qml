import QtQuick
import Corvanta

// Which games the browser lists: a tab for maps, for timers and for numbers of players, each a grid of
// toggles. A tab shows what it is set to.
Item {
    objectName: "GameFilterPopup"
    anchors.fill: parent

    BindingManager {}

    // A tab: its name, what it is set to, and the pill that shows it is open.
    component FilterTab: Control {
        id: tab
        property string term
        property string valueName
        property string stateName
        property string iconName

        widget: "Button"
        width: 360
        height: 88

        ButtonFace { control: tab; color: Theme.sand; radius: Theme.smallRadius }
        Rectangle {
            id: pill
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Theme.sea
            visible: false
            BindSceneObject { name: tab.stateName }
        }
        Picture {
            id: tabIcon
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 40; height: 40
            BindSprite { name: tab.iconName }
        }
        Column {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap + tabIcon.width; topMargin: 10 }
            Label { width: parent.width; term: tab.term; font.weight: Font.Bold; color: Theme.textOn(pill.visible ? Theme.sea : Theme.sand) }
            Label { width: parent.width; elide: Text.ElideRight; font.pixelSize: Theme.smallSize; color: Theme.textOn(pill.visible ? Theme.sea : Theme.sand); BindText { name: tab.valueName } }
        }
    }

    // One choice of a grid; its ring shows that it is chosen.
    component Option: Control {
        id: option
        property string buttonName
        default property alias face: body.data

        widget: "Button"
        BindButton { name: option.buttonName }

        ButtonFace { control: option; color: Theme.field; radius: Theme.smallRadius }
        Item { id: body; anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: Theme.smallRadius
            color: "transparent"
            border { width: 6; color: Theme.coral }
            visible: false
            BindSceneObject { name: "SelectedState" }

            Rectangle {
                anchors { right: parent.right; top: parent.top; margins: 10 }
                width: 36; height: 36; radius: 18
                color: Theme.coral
                Art { anchors { fill: parent; margins: 7 } sprite: "Icon_Check"; tint: Theme.paper }
            }
        }
    }

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            id: dialog
            width: 1200
            term: "JoinGame/Text/Filters"
            heading.rightPadding: 72
            content: [
                Row {
                    spacing: Theme.gap
                    FilterTab { term: "JoinGame/Text/Maps"; iconName: "MapFilterIcon"; valueName: "MapFilterText"; stateName: "MapSelectedState"; BindButton { name: "MapTabButton" } }
                    FilterTab { term: "JoinGame/Text/Timers"; iconName: "TimerFilterIcon"; valueName: "TimerFilterText"; stateName: "TimerSelectedState"; BindButton { name: "TimerTabButton" } }
                    FilterTab { term: "JoinGame/Text/Players"; iconName: "PlayerCountFilterIcon"; valueName: "PlayerCountFilterText"; stateName: "PlayerCountSelectedState"; BindButton { name: "PlayerCountTabButton" } }
                },
                Item {
                    width: parent.width
                    height: 56
                    Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.slate; term: "JoinGame/Text/FiltersHint" }
                    Button { anchors.right: parent.right; icon: "Close"; term: "JoinGame/Button/ClearTab"; BindButton { name: "ClearFilterButton" } }
                },
                Item {
                    width: parent.width
                    height: 520

                    ScrollList {
                        anchors.fill: parent
                        BindSceneObject { name: "MapPage" }
                        BindSceneObject { name: "ScrollRect" }
                        content: Flow {
                            id: maps
                            width: parent.width
                            spacing: Theme.gap
                            readonly property real cellWidth: Math.floor((width - 2 * spacing) / 3)
                            BindCollection {
                                name: "MapCollection"
                                row: Component {
                                    Item {
                                        width: maps.cellWidth
                                        height: 250
                                        BindingManager {}
                                        Option {
                                            anchors.fill: parent
                                            buttonName: "SelectMapButton"
                                            Box {
                                                x: 10; y: 10
                                                width: parent.width - 20
                                                height: 170
                                                radius: Theme.smallRadius
                                                color: Theme.sand
                                                clip: true
                                                Picture { anchors.fill: parent; fit: Art.Cover; BindSprite { name: "MapImage" } }
                                            }
                                            Label { x: 16; y: 192; width: parent.width - 32; elide: Text.ElideRight; font.weight: Font.DemiBold; BindLocalisedText { name: "MapName" } }
                                        }
                                        Rectangle {
                                            anchors.fill: parent
                                            radius: Theme.smallRadius
                                            color: Theme.scrim
                                            visible: false
                                            BindSceneObject { name: "LockedState" }
                                            Art { anchors.centerIn: parent; width: 64; height: 64; sprite: "Icon_Lock"; tint: Theme.paper }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Flow {
                        anchors.fill: parent
                        spacing: Theme.gap
                        visible: false
                        BindSceneObject { name: "TimerPage" }
                        readonly property real cellWidth: Math.floor((width - 2 * spacing) / 3)
                        BindCollection {
                            name: "TimerCollection"
                            row: Component {
                                Item {
                                    width: (dialog.width - 2 * Theme.margin - 2 * Theme.gap) / 3
                                    height: 180
                                    BindingManager {}
                                    Option {
                                        anchors.fill: parent
                                        buttonName: "SelectTimerButton"
                                        Column {
                                            anchors.centerIn: parent
                                            spacing: Theme.gap
                                            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; sprite: "Icon_Clock"; BindSprite { name: "TimerIcon" } }
                                            Label { anchors.horizontalCenter: parent.horizontalCenter; font.weight: Font.DemiBold; BindLocalisedText { name: "TimerModeName" } }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Flow {
                        anchors.fill: parent
                        spacing: Theme.gap
                        visible: false
                        BindSceneObject { name: "PlayerCountPage" }
                        BindCollection {
                            name: "PlayerCountCollection"
                            row: Component {
                                Item {
                                    width: (dialog.width - 2 * Theme.margin - Theme.gap) / 2
                                    height: 180
                                    BindingManager {}
                                    Option {
                                        anchors.fill: parent
                                        buttonName: "SelectPlayerCountButton"
                                        Row {
                                            anchors.centerIn: parent
                                            spacing: Theme.gap
                                            Art { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; sprite: "Icon_People"; tint: Theme.sea }
                                            Title { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 56; BindText { name: "PlayerCountLabel" } }
                                        }
                                    }
                                }
                            }
                        }
                    }
                },
                Row {
                    anchors.right: parent.right
                    spacing: 24
                    PrimaryButton { icon: "Search"; term: "JoinGame/Button/Search"; BindButton { name: "ConfirmButton" } BindSceneObject { name: "ConfirmButton" } }
                }
            ]

            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.inkLight
                BindButton { name: "CloseButton" }
                BindSceneObject { name: "CloseButton" }
            }
        }
    }
}
