import QtQuick
import Corvanta

// The hub's notification bar: a paper strip that slides down from the top edge with who it is from, what
// happened, and a coral button to open it. It lets presses through everywhere but on the strip.
Item {
    anchors.fill: parent

    Script {
        type: "LumoraInviteOverlayUI"
        property real routineCountdownTimer: 5.7
        property real animateDuration: 0.7
    }
    BindingManager { absent: ["IgnoreAllButton"] }

    Panel {
        id: strip
        // Centred in what the corner's profile button leaves free, on a wide screen.
        readonly property int cornerButton: parent.width > 1200 ? 560 : 0
        anchors { top: parent.top; topMargin: Theme.padding }
        x: Math.max(Theme.padding, (parent.width - cornerButton - width) / 2)
        width: Math.min(parent.width - 2 * Theme.padding, 880)
        height: 112
        BindSceneObject { name: "Container" }

        Item {
            id: avatar
            anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            width: 72
            height: 72

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
            Picture {
                anchors { fill: parent; margins: 12 }
                sprite: "Icon_Person"
                tint: Theme.ink
                BindSprite { name: "AvatarImage" }
            }
            Picture {
                anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                width: 28
                height: 28
                visible: false
                BindSprite { name: "PlatformIconImage" }
            }
        }

        Label {
            anchors {
                left: avatar.right; leftMargin: Theme.padding
                right: accept.left; rightMargin: Theme.padding
                verticalCenter: parent.verticalCenter
            }
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.ink
            font { family: Theme.titleFont; pixelSize: 26; weight: Font.Bold }
            BindLocalisedText { name: "BodyText" }
        }

        PrimaryButton {
            id: accept
            anchors { right: close.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            term: "Lumora/Button/Open"
            BindButton { name: "AcceptButton" }
        }
        IconButton {
            id: close
            anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            width: 56
            icon: "Close"
            BindButton { name: "DeclineButton" }
        }
    }
}
