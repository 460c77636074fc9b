import QtQuick
import Corvanta

// The host's introduction to playing with phones, with the page that the phones open as a QR code.
Item {
    objectName: "CompanionAppUI_Intro"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            id: back
            x: Theme.margin
            y: Theme.margin
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
            BindSceneObject { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "Companion/Title/Intro"
            color: Theme.paper
            font.pixelSize: 64
        }

        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            width: 1280
            height: 480

            Column {
                x: Theme.padding * 2
                y: Theme.padding * 2
                width: parent.width - server.width - Theme.padding * 6
                spacing: 28

                Heading { width: parent.width; wrapMode: Text.Wrap; term: "Companion/Heading/Intro" }
                // The first step speaks of the server beside it only when there is one to show.
                Row {
                    spacing: Theme.gap
                    Badge { text: "1"; color: Theme.coral }
                    Label { width: 560; wrapMode: Text.Wrap; term: "Companion/Text/IntroStep1"; BindLocalisedText { name: "IntroStep1" } }
                }
                Repeater {
                    model: ["Companion/Text/IntroStep2", "Companion/Text/IntroStep3"]
                    Row {
                        spacing: Theme.gap
                        Badge { text: String(index + 2); color: Theme.coral }
                        Label { width: 560; wrapMode: Text.Wrap; term: modelData }
                    }
                }
            }
            // What each phone is started with, to be typed rather than scanned.
            Column {
                id: server
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.padding * 2 }
                width: 360
                spacing: Theme.gap
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Companion/Text/Server"; BindLocalisedText { name: "CompanionServerLead" } }
                Caption {
                    width: parent.width
                    wrapMode: Text.Wrap
                    font { family: Theme.titleFont; pixelSize: 36; weight: Font.Bold }
                    color: Theme.coral
                    Script { type: "Text" }
                    BindText { name: "CompanionServerAddress" }
                    BindSceneObject { name: "CompanionServerAddress" }
                }
                // In place of the address while the phones cannot reach this server.
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    visible: false
                    Script { type: "Text" }
                    BindText { name: "CompanionServerFix" }
                    BindSceneObject { name: "CompanionServerFix" }
                }
            }
        }

        PrimaryButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            term: "Companion/Button/ChooseMap"
            BindButton { name: "ConfirmButton" }
            BindSceneObject { name: "ConfirmButton" }
        }
    }
}
