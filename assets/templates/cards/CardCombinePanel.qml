import QtQuick
import Corvanta

// Where several cards are put together to stand for one.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "CardCombineView"; property string slotTemplate: "CardCombineSlot"; property Item slotsParent: slotRow }

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.7 }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 150; bottom: parent.bottom; bottomMargin: 330 }
            width: 4 * 132 + 3 * Theme.gap + 2 * Theme.margin
            height: 432
            dark: true

            Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 28; color: Theme.paper; term: "In-Game/Text/CombineCardsTitle" }
            Row { id: slotRow; anchors.horizontalCenter: parent.horizontalCenter; y: 96; spacing: Theme.gap }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
                spacing: 24

                Button { width: 240; term: "In-Game/Text/CombineCardsCancel"; BindButton { name: "CancelButton" } BindSceneObject { name: "CancelButton" } }
                PrimaryButton { width: 240; term: "In-Game/Text/CombineCardsConfirm"; BindButton { name: "ConfirmButton" } BindSceneObject { name: "ConfirmButton" } }
                Row {
                    height: Theme.controlHeight
                    spacing: 12
                    visible: false

                    BindSceneObject { name: "ConsoleIcons" }
                    ButtonPrompt { anchors.verticalCenter: parent.verticalCenter; action: "Submit" }
                    Label { height: parent.height; rightPadding: 24; color: Theme.paper; BindLocalisedText { name: "AddCardText" } }
                    ButtonPrompt { anchors.verticalCenter: parent.verticalCenter; action: "Core_Cancel" }
                    Label { height: parent.height; color: Theme.paper; BindLocalisedText { name: "RemoveCardText" } }
                }
            }
        }
    }
    Item {
        anchors.fill: parent

        BindingManager { name: "CombineHandUI" }
        Script { type: "CardCombineHand"; property string trainCardViewTemplate: "TrainCard"; property Item locators: fan.locators }
        HandFan { id: fan; lift: 40; visible: false }
    }
}
