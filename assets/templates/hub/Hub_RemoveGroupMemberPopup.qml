import QtQuick
import Corvanta

// Asks before a member leaves a group: their face, name and platform's mark over remove and cancel.
Item {
    anchors.fill: parent

    Script { type: "RemoveGroupMemberPopup" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 640)
            height: column.y + column.height + Theme.padding
            scale: Theme.uprightScale(parent, width)

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.padding

                Heading { width: parent.width - 72; elide: Text.ElideRight; term: "Lumora/Social/Groups/RemoveFromGroup/ConfirmTitle" }
                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Item {
                        width: 64
                        height: 64

                        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
                        Picture {
                            anchors { fill: parent; margins: 10 }
                            sprite: "Icon_Person"
                            tint: Theme.ink
                            BindSprite { name: "AvatarImage" }
                        }
                    }
                    Title {
                        width: Math.min(implicitWidth, parent.width - 64 - (platform.visible ? platform.width + Theme.gap : 0) - Theme.gap)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: Theme.headingSize
                        BindText { name: "PlayerNameText" }
                    }
                    Picture {
                        id: platform
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 28
                        visible: false
                        tint: Theme.sea
                        BindSprite { name: "PlatformIconImage" }
                        BindSceneObject { name: "PlatformIconImage" }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    layoutDirection: Qt.RightToLeft

                    PrimaryButton { term: "Lumora/Button/Remove"; BindButton { name: "RemoveButton" } }
                    Button { term: "Lumora/Button/Cancel"; BindButton { name: "CancelButton" } }
                }
            }
            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.sand
                BindButton { name: "CloseButton" }
            }
        }
    }
}
