import QtQuick
import Corvanta

// The player's own card: avatar, name and friend code on ink, the name to change in place below it, and
// the account's buttons behind "Manage account", with signing out last.
Item {
    anchors.fill: parent

    Script { type: "ProfileUI" }
    Script { type: "SocialMediaPageManager" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        // The open account panel makes the card taller than a short window: it scrolls, by wheel, drag or bar.
        ScrollList {
            x: Theme.margin - padding
            y: Theme.margin - padding
            width: parent.width - 2 * x
            height: parent.height - y
            BindSceneObject { name: "ProfileScrollList" }

            content: Column {
                id: column
                width: parent.width
                spacing: Theme.padding

                // Once, after a sign-in through the hub.
                Rectangle {
                    width: parent.width
                    height: signedIn.implicitHeight + 2 * Theme.gap
                    radius: Theme.smallRadius
                    color: Theme.success
                    visible: false
                    BindSceneObject { name: "SignedInNotice" }
                    Label {
                        id: signedIn
                        x: Theme.padding
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * x
                        wrapMode: Text.Wrap
                        color: Theme.paper
                        term: "Lumora/Profile/SignedIn"
                    }
                }
                Panel {
                    width: parent.width
                    height: card.height + 2 * Theme.padding
                    dark: true

                    Column {
                        id: card
                        x: Theme.padding
                        y: Theme.padding
                        width: parent.width - 2 * x
                        spacing: Theme.gap

                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 144
                            height: 144

                            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 6; color: Theme.brass } }
                            // Until the player's picture has come, a plain figure holds its place. The catalogue's pictures are
                            // round, on a clear ground, and fill the ring inside its border.
                            Art {
                                anchors { fill: parent; margins: 22 }
                                sprite: "Icon_Person"
                                tint: Theme.ink
                            }
                            Picture {
                                anchors { fill: parent; margins: 6 }
                                BindSprite { name: "AvatarImage" }
                            }
                            IconButton {
                                anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                                icon: "Edit"
                                color: Theme.sea
                                BindButton { name: "AvatarButton" }
                            }
                        }
                        Title {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WrapAnywhere
                            maximumLineCount: 2
                            color: Theme.paper
                            font.pixelSize: Theme.headingSize
                            BindText { name: "PlayerName" }
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.gap

                            Label {
                                width: Math.min(implicitWidth, card.width - copy.width - Theme.gap)
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.Wrap
                                color: Theme.sand
                                term: "Lumora/Profile/FriendCode"
                                BindLocalisedText { name: "FriendCodeText" }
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
                            }
                        }
                        // A friend's code goes in where the player's own is shown.
                        Button {
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: "Plus"
                            term: "Lumora/Social/AddFriend/Title"
                            BindButton { name: "AddFriendByCodeButton" }
                        }
                    }
                }
                Item {
                    width: 1
                    height: 1
                    Script { type: "CopiedToClipboardConfirmationUI"; property Item panel: copiedNote }
                    BindSceneObject { name: "CopiedConfirmation" }
                }

                Column {
                    width: parent.width
                    spacing: 8

                    Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Profile/DisplayName" }
                    Row {
                        width: parent.width
                        spacing: Theme.gap

                        TextField {
                            width: parent.width - (edit.visible ? edit.width + Theme.gap : 0)
                            characterLimit: 24
                            term: "Lumora/Profile/DisplayName"
                            BindInputField { name: "NameInputField" }
                        }
                        IconButton { id: edit; icon: "Edit"; color: Theme.sea; BindButton { name: "EditNameButton" } }
                    }
                    Label {
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: Theme.coral
                        visible: false
                        BindSceneObject { name: "NameErrorText" }
                        BindLocalisedText { name: "NameErrorText" }
                    }
                    Button {
                        width: parent.width
                        term: "Lumora/Button/ExternalInvite"
                        BindButton { name: "ShareFriendCodeButton" }
                    }

                }

                // Requests still to answer, so that a missed notice leaves a way to them.
                PrimaryButton {
                    width: parent.width
                    icon: "Plus"
                    visible: false
                    BindSceneObject { name: "FriendRequestsButton" }
                    BindButton { name: "FriendRequestsButton" }
                    BindLocalisedText { name: "FriendRequestsText" }
                }
                Button {
                    width: parent.width
                    term: "Lumora/Profile/ManageAccount"
                    BindButton { name: "ManageAccountButton" }
                }
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    visible: false
                    BindSceneObject { name: "ManageAccountPanel" }

                    Button { width: parent.width; term: "Lumora/Button/AccountSettings"; BindButton { name: "AccountSettingsButton" } }
                    Button { width: parent.width; term: "Lumora/Button/ConnectWithCode"; BindButton { name: "EnterRemoteLoginCodeButton" } }
                    Button { width: parent.width; term: "Lumora/Button/ReviewDataConsent"; BindButton { name: "ReviewConsentButton" } }
                    Button { width: parent.width; term: "Lumora/Button/PrivacyPolicy"; BindButton { name: "PrivacyPolicyButton" } }
                    Button { width: parent.width; term: "Lumora/Button/HelpAndSupport"; BindButton { name: "HelpAndSupportButton" } }
                    Button { width: parent.width; term: "Lumora/Button/DeleteAccount"; BindButton { name: "DeleteAccountButton" } }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "FollowUs" }
                        Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Profile/FollowUs" }
                        Flow {
                            width: parent.width
                            spacing: Theme.gap
                            Button { color: Theme.paper; text: "Facebook"; BindButton { name: "FacebookButton" } }
                            Button { color: Theme.paper; text: "Instagram"; BindButton { name: "InstagramButton" } }
                            Button { color: Theme.paper; text: "Twitter"; BindButton { name: "TwitterButton" } }
                            Button { color: Theme.paper; text: "Discord"; BindButton { name: "DiscordButton" } }
                        }
                    }
                }
                PrimaryButton {
                    width: parent.width
                    term: "Lumora/Button/LogOut"
                    BindButton { name: "LogoutButton" }
                }
            }
        }
    }
}
