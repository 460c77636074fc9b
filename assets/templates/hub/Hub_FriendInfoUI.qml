import QtQuick
import Corvanta

// One friend over the hub: their face, name and platform's mark, since when the two are friends, and what
// can be done about them. The top bar gives way to it.
Item {
    anchors.fill: parent

    Script { type: "FriendInfoUI" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "BackgroundPanel" }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 720)
            height: column.y + column.height + Theme.padding
            scale: Theme.uprightScale(parent, width)

            IconButton {
                id: back
                x: Theme.padding
                y: Theme.padding
                icon: "Back"
                color: Theme.sand
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.padding; verticalCenter: back.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Social/FriendInfo/Title"
            }

            Column {
                id: column
                x: Theme.padding
                y: back.y + back.height + Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.padding

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 144
                    height: 144

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 6; color: Theme.brass } }
                    Picture {
                        anchors { fill: parent; margins: 22 }
                        sprite: "Icon_Person"
                        tint: Theme.ink
                        BindSprite { name: "AvatarImage" }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Title {
                        width: Math.min(implicitWidth, column.width - (platform.visible ? platform.width + Theme.gap : 0))
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 2
                        font.pixelSize: Theme.headingSize
                        BindText { name: "PlayerNameText" }
                    }
                    Picture {
                        id: platform
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        visible: false
                        tint: Theme.sea
                        BindSprite { name: "PlatformIconImage" }
                        BindSceneObject { name: "PlatformIconImage" }
                    }
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.slate
                    term: "Lumora/Social/FriendInfo/Body"
                    BindLocalisedText { name: "FriendSinceText" }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    layoutDirection: Qt.RightToLeft

                    PrimaryButton { term: "Lumora/Button/Unfriend"; BindButton { name: "UnfriendButton" } }
                    Button { term: "Lumora/Button/Block"; BindButton { name: "BlockFriendButton" } }
                    Button { term: "Lumora/Button/Report"; BindButton { name: "ReportFriendButton" } BindSceneObject { name: "ReportFriendButton" } }
                }
            }
        }
    }
}
