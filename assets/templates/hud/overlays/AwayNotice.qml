import QtQuick
import Corvanta

// Names the players whose connection was lost, below the turn's banner, and says what can be done while they
// are away. The board stays in play behind it.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "AwayNoticeView" }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        width: 680; height: column.height + 2 * Theme.padding
        visible: false

        BindSceneObject { name: "Panel" }
        Column {
            id: column
            x: Theme.padding; y: Theme.padding
            width: parent.width - 2 * Theme.padding
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                Spinner { width: 48; height: 48; tint: Theme.coral; BindSceneObject { name: "Wheel" } }
                Heading { width: column.width - 64; wrapMode: Text.Wrap; BindLocalisedText { name: "AwayTitle" } }
            }
            Label { width: parent.width; wrapMode: Text.Wrap; term: "In-Game/Text/Away/Body"; BindSceneObject { name: "AwayBody" } }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap
                BindSceneObject { name: "AwayActions" }

                Button { term: "In-Game/Text/Away/Leave"; BindButton { name: "AwayLeaveButton" } }
                PrimaryButton { term: "In-Game/Text/Away/ComputerPlays"; BindButton { name: "AwayComputerButton" } }
            }
        }
    }
}
