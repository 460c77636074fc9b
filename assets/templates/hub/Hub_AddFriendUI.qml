import QtQuick
import Corvanta

// Adding a friend by code: the search field with its clear and search buttons, the one player found with
// a message to send, or a line about that player, and the player's own code to hand on at the bottom.
Item {
    anchors.fill: parent

    Script { type: "AddFriendUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Item {
            id: header
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            height: 64

            IconButton {
                id: back
                anchors.verticalCenter: parent.verticalCenter
                icon: "Back"
                color: Theme.paper
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Social/AddFriend/Title"
            }
        }

        ScrollList {
            x: Theme.margin - padding
            y: header.y + header.height + Theme.gap
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            content: Column {
                width: parent.width
                spacing: Theme.padding

                Panel {
                    width: parent.width
                    height: form.height + 2 * Theme.padding

                    Column {
                        id: form
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * x
                        spacing: Theme.gap

                        Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/Social/AddFriend/Body" }
                        Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Social/AddFriend/EnterCode" }
                        Row {
                            width: parent.width
                            spacing: Theme.gap

                            TextField {
                                width: parent.width - clear.width - search.width - 2 * parent.spacing
                                characterLimit: 16
                                term: "Lumora/Social/AddFriend/EnterCode"
                                BindInputField { name: "FriendNameInputField" }
                            }
                            IconButton { id: clear; anchors.verticalCenter: parent.verticalCenter; icon: "Close"; color: Theme.slate; BindButton { name: "ClearInputButton" } }
                            PrimaryButton { id: search; term: "Lumora/Button/Search"; BindButton { name: "SearchButton" } }
                        }

                        // Nobody has that code.
                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            color: Theme.coral
                            visible: false
                            term: "Lumora/Social/AddFriend/ErrorNoResult"
                            BindSceneObject { name: "NoResultPanel" }
                        }
                    }
                }

                // The player found, with the request to send them.
                Panel {
                    width: parent.width
                    height: found.height + 2 * Theme.padding
                    dark: true
                    visible: false
                    BindSceneObject { name: "SearchResultPanel" }

                    Column {
                        id: found
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * x
                        spacing: Theme.gap

                        HubPersonLine { width: parent.width; nameBinding: "FriendName"; avatarBinding: "SearchResultAvatar" }
                        Label { width: parent.width; font.weight: Font.DemiBold; color: Theme.paper; term: "Lumora/Social/AddFriend/EnterMessage" }
                        TextField {
                            width: parent.width
                            characterLimit: 100
                            term: "Lumora/Social/AddFriend/EnterMessage"
                            BindInputField { name: "AddFriendMsgInputField" }
                        }
                        PrimaryButton {
                            anchors.right: parent.right
                            term: "Lumora/Social/AddFriend/Send"
                            BindButton { name: "AddFriendButton" }
                        }
                    }
                }

                // What became of a search or a request, about one player.
                Panel {
                    width: parent.width
                    height: feedback.height + 2 * Theme.padding
                    dark: true
                    visible: false
                    BindSceneObject { name: "SearchErrorPanel" }

                    Column {
                        id: feedback
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * x
                        spacing: Theme.gap

                        HubPersonLine { width: parent.width; nameBinding: "SearchErrorName"; avatarBinding: "SearchErrorAvatar" }
                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            color: Theme.sand
                            font.weight: Font.DemiBold
                            BindLocalisedText { name: "SearchErrorText" }
                        }
                    }
                }

                // The player's own code, for friends to type.
                Panel {
                    width: parent.width
                    height: share.height + 2 * Theme.padding
                    BindSceneObject { name: "ShareLinkPanel" }

                    Column {
                        id: share
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * x
                        spacing: Theme.gap

                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            term: "Lumora/Profile/FriendCode"
                            BindLocalisedText { name: "FriendCodeText" }
                        }
                        Row {
                            spacing: Theme.gap

                            Button {
                                term: "Lumora/Button/Copy"
                                BindButton { name: "CopyToClipboardButton" }

                                Badge {
                                    id: copiedNote
                                    anchors.fill: parent
                                    radius: Theme.smallRadius
                                    color: Theme.success
                                    term: "Lumora/Social/ExternalInvite/ClipboardCopied"
                                }
                            }
                            Button { term: "Lumora/Button/ExternalInvite"; BindButton { name: "ShareButton" } BindSceneObject { name: "ShareButton" } }
                        }
                        Item {
                            width: 1
                            height: 1
                            Script { type: "CopiedToClipboardConfirmationUI"; property Item panel: copiedNote }
                            BindSceneObject { name: "CopiedConfirmation" }
                        }
                    }
                }
            }
        }
    }
}
