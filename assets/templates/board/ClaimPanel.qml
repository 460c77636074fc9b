import QtQuick
import Corvanta

// The buttons on either side of the card that is held over a route. The panel's origin is on the route.
Item {
    component Answer: IconButton {
        id: answer
        property string bindingId

        width: 76
        visible: false

        BindButton { name: answer.bindingId }
        BindSceneObject { name: answer.bindingId }
    }
    component Symbols: Item {
        id: symbols
        property string bindingId

        width: 52
        height: width

        BindSceneObjectChooser { name: symbols.bindingId }
        Repeater {
            model: ["Rainbow", "Pink", "Blue", "Green", "Yellow", "Orange", "Red", "White", "Black"]

            Art { anchors.fill: parent; sprite: "CardSymbol_" + modelData; BindSceneObject { name: modelData } }
        }
    }
    component Hint: Row {
        property alias action: prompt.action

        spacing: 8

        ButtonPrompt { id: prompt; width: 36 }
    }

    anchors.fill: parent

    BindingManager {}
    Script { type: "SelectedRouteView"; property var cardOffset: [0, -143]; property var buttonsPositionOffset: [0, -104]; property real movingTime: 0.35 }

    Item {
        visible: false

        BindSceneObject { name: "Panel" }
        Item {
            BindSceneObject { name: "Buttons" }
            Answer { x: -72 - width; y: -38; bindingId: "CloseButton"; icon: "Close"; color: Theme.paper }
            Row {
                x: 72
                y: -38
                spacing: 12

                Answer { bindingId: "ConfirmButton"; icon: "Check"; color: Theme.coral }
                Answer {
                    bindingId: "AddCardsButton"
                    icon: "Plus"
                    color: Theme.brass

                    BindTween { name: "AddButtonTween" }
                    Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 1, to: 1.12, duration: 0.45, loops: -1, yoyo: true }) }
                    Symbols { x: 48; y: -8; width: 36; bindingId: "ExtraCardIconChooser" }
                }
                Answer { bindingId: "TunnelTax1Button"; Symbols { anchors.centerIn: parent; bindingId: "TunnelTax1ColorChooser" } }
                Answer { bindingId: "TunnelTax2Button"; Symbols { anchors.centerIn: parent; bindingId: "TunnelTax2ColorChooser" } }
            }
            Panel {
                x: 72
                y: -38
                width: hints.width + 32
                height: hints.height + 24
                dark: true
                visible: false

                BindSceneObject { name: "ConsoleIcons" }
                Column {
                    id: hints
                    x: 12
                    y: 12
                    spacing: 6

                    BindLayoutRebuilder { name: "ConsoleIconsLayout" }
                    Hint { action: "Submit"; Label { height: 36; color: Theme.paper; BindLocalisedText { name: "ConfirmTextOption1" } } }
                    Hint {
                        action: "Core_ControllerWestButton"

                        BindSceneObject { name: "ConfirmTextOption" }
                        Label { height: 36; color: Theme.paper; BindLocalisedText { name: "ConfirmTextOption2" } }
                    }
                    Hint { action: "Core_Cancel"; Label { height: 36; color: Theme.paper; term: "General/Button/Back" } }
                }
            }
        }
    }
}
