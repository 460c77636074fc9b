import QtQuick
import Corvanta

// Keeps the screen below still while the game waits for an answer.
Item {
    objectName: "LoadingPopupUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: 640
            height: 200

            Row {
                anchors.centerIn: parent
                spacing: Theme.padding

                Spinner { anchors.verticalCenter: parent.verticalCenter }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 420
                    wrapMode: Text.Wrap
                    term: "PopUps/Text/Loading"
                    font.pixelSize: 30
                    BindLocalisedText { name: "LoadingLabel" }
                }
            }
        }
    }
}
