import QtQuick
import Corvanta

// What went wrong, in the sheet, and the one way on.
Item {
    anchors.fill: parent

    Script { type: "HubErrorUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                sprite: "Icon_Warning"
                tint: Theme.coral
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                BindLocalisedText { name: "ErrorText" }
            }
            PrimaryButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                BindButton { name: "OKButton" }
                BindLocalisedText { name: "OKButtonText" }
            }
        }
    }
}
