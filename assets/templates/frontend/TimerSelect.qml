import QtQuick
import Corvanta

// The turn timer of a new game: a button that shows the choice and opens the list above it.
Item {
    width: 420
    height: Theme.controlHeight
    BindSceneObject { name: "TimerSelect" }

    Item {
        id: root
        anchors.fill: parent

        BindingManager { name: "TimerSelect"; absent: ["CurrentOptionValueLumora"] }
        Script { type: "DropdownSelect"; fields: ({ optionsCollection: list, showOptionsButton: root, selectedTextColor: Theme.paper, deselectedTextColor: Theme.ink }) }

        Control {
            id: show
            widget: "Button"
            anchors.fill: parent
            BindButton { name: "ShowOptions" }
            ButtonFace { id: face; control: show; color: Theme.paper }
            Art { x: Theme.gap; y: face.sink + (parent.height - 32) / 2; width: 32; height: 32; sprite: "Icon_Clock"; tint: Theme.ink }
            Label {
                x: 64
                y: face.sink
                width: parent.width - x - value.width - 64
                height: parent.height
                font.weight: Font.DemiBold
                BindLocalisedText { name: "CurrentOptionText" }
            }
            Caption {
                id: value
                anchors { right: arrow.left; rightMargin: 8 }
                y: face.sink
                height: parent.height
                color: Theme.sea
                font { family: Theme.titleFont; weight: Font.Bold }
                text: ""
                Script { type: "Text" }
                BindText { name: "OptionValueLumoraText" }
            }
            Art { id: arrow; anchors { right: parent.right; rightMargin: Theme.gap } y: face.sink + (parent.height - 28) / 2; width: 28; height: 28; sprite: "Icon_Up"; tint: Theme.ink }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.top; bottomMargin: 8 }
            height: list.height + 16
            radius: Theme.smallRadius
            color: Theme.paper
            visible: false
            BindSceneObject { name: "OptionsPopoutContainer" }

            Column {
                id: list
                x: 8
                y: 8
                width: parent.width - 16
                BindCollection {
                    name: "Options"
                    row: Component {
                        Control {
                            id: option
                            widget: "Button"
                            width: list.width
                            height: 60
                            BindingManager {}
                            BindButton { name: "OptionSelectBtn" }
                            Rectangle {
                                anchors.fill: parent
                                radius: 10
                                color: option.lit ? Theme.sand : "transparent"
                            }
                            Rectangle {
                                id: selectedBackground
                                anchors.fill: parent
                                radius: 10
                                color: Theme.sea
                                visible: false
                                BindSceneObject { name: "OptionSelectedBG" }
                            }
                            Art {
                                x: Theme.gap; y: 16; width: 28; height: 28
                                sprite: "Icon_Check"
                                tint: Theme.paper
                                visible: false
                                BindSceneObject { name: "OptionSelectedTick" }
                            }
                            Label {
                                x: 60
                                width: parent.width - x - optionValue.width - 24
                                height: parent.height
                                font.weight: Font.DemiBold
                                BindLocalisedText { name: "OptionName" }
                            }
                            Caption {
                                id: optionValue
                                anchors { right: parent.right; rightMargin: Theme.gap }
                                height: parent.height
                                text: ""
                                // Slate reads on paper alone: on the chosen row's sea it is paper (5.8:1), and on
                                // the sand of a row under the pointer ink.
                                color: selectedBackground.visible ? Theme.paper : option.lit ? Theme.ink : Theme.slate
                                Script { type: "Text" }
                                BindText { name: "OptionValueText" }
                            }
                        }
                    }
                }
            }
        }
    }
}
