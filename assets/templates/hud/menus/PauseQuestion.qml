import QtQuick
import Corvanta

// Asks before the player gives up a game, or keeps a new resolution.
Item {
    id: question
    property string titleTerm
    property string confirmTerm
    property string cancelTerm: "PopUps/Button/KeepPlaying"

    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Dialog {
            term: question.titleTerm
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; font.pixelSize: 26; BindLocalisedText { name: "Message" } },
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    PauseButton { name: "CancelButton"; term: question.cancelTerm }
                    PauseButton { name: "ConfirmButton"; term: question.confirmTerm; color: Theme.coral }
                }
            ]

            PauseCloseButton {}
        }
    }
}
