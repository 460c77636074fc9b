import QtQuick
import Corvanta

// Over the lobby: the friends and groups to invite, each with its button, and the player's friend code to
// pass on to anyone else. When there is nobody to invite it says how to find people.
Item {
    objectName: "InviteToGamePopup"
    anchors.fill: parent

    Script { type: "FrontEndInviteFriendsUI" }
    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            id: dialog
            term: "Lobby/InviteFriends/Title"
            width: Math.min(880, parent.width - 2 * Theme.padding)

            IconButton {
                anchors { right: parent.right; rightMargin: Theme.padding; top: parent.top; topMargin: 20 }
                icon: "Close"
                color: Theme.paper
                BindButton { name: "ExitButton" }
            }

            content: [
                // No service carries an invitation to the friend's game: the table's code is what reaches them.
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.slate
                    term: "Lobby/InviteFriends/NotDelivered"
                },
                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Label {
                        width: parent.width - (share.visible ? share.width + parent.spacing : 0) - copy.width - parent.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        font.weight: Font.DemiBold
                        term: "Lumora/Profile/FriendCode"
                        BindLocalisedText { name: "FriendCodeText" }
                    }
                    Button {
                        id: share
                        term: "Lobby/InviteFriends/Share"
                        BindButton { name: "ShareFriendCodeButton" }
                        BindSceneObject { name: "ShareFriendCodeButton" }
                    }
                    Button {
                        id: copy
                        term: "Lumora/Button/Copy"
                        BindButton { name: "CopyFriendCodeButton" }

                        // Over the button for a moment: the press has done its work.
                        Badge {
                            id: copiedNote
                            anchors.fill: parent
                            radius: Theme.smallRadius
                            color: Theme.success
                            term: "Lumora/Social/ExternalInvite/ClipboardCopied"
                        }
                        Item {
                            Script { type: "CopiedToClipboardConfirmationUI"; property Item panel: copiedNote }
                            BindSceneObject { name: "CopiedConfirmation" }
                        }
                    }
                },
                Item {
                    width: parent.width
                    height: Math.min(520, dialog.parent.height - 420)

                    ScrollList {
                        id: list
                        x: -padding
                        width: parent.width + 2 * padding
                        height: parent.height
                        BindSceneObject { name: "FriendsAndGroupsContentPanel" }
                        BindSceneObject { name: "ScrollRect" }

                        content: Column {
                            width: parent.width
                            spacing: Theme.gap
                            BindSceneObject { name: "EntryParent" }
                        }
                    }
                    Label {
                        anchors.centerIn: parent
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        color: Theme.slate
                        term: "Lobby/InviteFriends/Empty"
                        BindSceneObject { name: "NoFriendsOrGroupsContentPanel" }
                    }
                }
            ]
        }
    }
}
