import QtQuick
import Corvanta

// The lobby before a game: the game's name and setup above, five seats, and below them the way on and
// the way back.
Item {
    objectName: "GameLobbyUI"
    anchors.fill: parent

    BindingManager {
        absent: ["QuitGameText", "ConfirmGameSetupPanel", "ResignGamePanel", "AsyncGameDisclaimerText",
                 "FTUECustomisationPopup"]
    }

    component Chip: Box {
        height: 64
        radius: height / 2
        color: Theme.paper
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sea }
                GradientStop { position: 1; color: Theme.ink }
            }
        }

        // While the game is being made.
        Item {
            anchors.fill: parent
            visible: false
            BindSceneObject { name: "CreatingGamePanel" }

            Column {
                anchors.centerIn: parent
                spacing: Theme.padding
                Spinner { anchors.horizontalCenter: parent.horizontalCenter; implicitWidth: 96 }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.paper; term: "Lobby/Text/CreatingGame" }
            }
        }

        Item {
            id: lobby
            anchors.centerIn: parent
            width: 1920
            height: 1080
            visible: false
            BindSceneObject { name: "LobbyPanel" }

            IconButton {
                x: Theme.margin
                y: Theme.margin
                icon: "Back"
                color: Theme.paper
                BindButton { name: "BackButton" }
            }

            // What kind of game, and its name.
            Column {
                x: 160
                y: 40
                width: companion.visible ? 1040 : 1500
                spacing: 4

                Label { color: Theme.brass; font.weight: Font.DemiBold; term: "Lobby/Text/SinglePlayerHeader"; BindSceneObject { name: "SinglePlayerHeader" } }
                Label { color: Theme.brass; font.weight: Font.DemiBold; term: "Lobby/Text/FriendsHeader"; BindSceneObject { name: "OwFHeader" } }
                Label { color: Theme.brass; font.weight: Font.DemiBold; term: "Lobby/Text/GameHeader"; BindSceneObject { name: "Online+LongDistanceGameHeader" } }
                Item {
                    width: parent.width
                    height: 72
                    BindSceneObject { name: "NonEditableGameName" }
                    Caption {
                        width: parent.width
                        height: parent.height
                        color: Theme.paper
                        font { family: Theme.titleFont; pixelSize: Theme.titleSize; weight: Font.Bold }
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 32
                        Script { type: "Text" }
                        BindText { name: "GameNameText" }
                    }
                }
                Row {
                    spacing: Theme.gap
                    BindSceneObject { name: "EditableGameName" }
                    TextField {
                        width: 720
                        characterLimit: 32
                        term: "Lobby/Text/GameNameHint"
                        BindInputField { name: "GameNameInputField" }
                    }
                    IconButton { icon: "Edit"; color: Theme.paper; BindButton { name: "EditGameNameButton" } }
                }
            }

            // The room's code, which friends type to come in.
            Column {
                anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: Theme.margin }
                spacing: 2
                BindSceneObject { name: "DebugRoomCode" }

                Label { anchors.right: parent.right; visible: code.text !== ""; term: "Lobby/Text/RoomCode"; color: Theme.mist; font.pixelSize: Theme.smallSize }
                Caption {
                    id: code
                    anchors.right: parent.right
                    color: Theme.paper
                    font { family: Theme.titleFont; pixelSize: 40; weight: Font.Bold; letterSpacing: 4 }
                    Script { type: "Text" }
                    BindText { name: "DebugRoomCode" }
                }
            }

            // The game's setup. A long map name with every chip (the season's, a countdown) would run past the
            // right edge: the row then starts further left, as far as the margin, and only past that shrinks about
            // its left end, rather than cut its last button.
            Row {
                x: Math.max(Theme.margin, Math.min(160, parent.width - Theme.margin - width))
                y: 190
                spacing: Theme.gap
                transformOrigin: Item.Left
                scale: Math.min(1, (parent.width - x - Theme.margin) / Math.max(1, width))
                BindLayoutRebuilder { name: "GameSetupLayoutGroup" }

                Chip {
                    width: mapRow.width + 2 * Theme.padding
                    BindSceneObject { name: "MapPanel" }
                    Row {
                        id: mapRow
                        x: Theme.padding
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "Pin"; tint: Theme.coral }
                        Label { anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold; BindLocalisedText { name: "MapText" } }
                    }
                }
                Chip {
                    width: playersRow.width + 2 * Theme.padding
                    BindSceneObject { name: "PlayersPanel" }
                    Row {
                        id: playersRow
                        x: Theme.padding
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "People"; tint: Theme.sea }
                        Label { anchors.verticalCenter: parent.verticalCenter; term: "Lobby/Text/PlayerCount"; BindLocalisedText { name: "PlayersText" } }
                    }
                }
                Chip {
                    width: timerRow.width + 2 * Theme.padding
                    BindSceneObject { name: "TimerPanel" }
                    Row {
                        id: timerRow
                        x: Theme.padding
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        Picture { width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter; BindSprite { name: "TimerModeIcon" } }
                        Label { anchors.verticalCenter: parent.verticalCenter; BindLocalisedText { name: "TimerModeText" } }
                        Item {
                            width: 140
                            height: 36
                            BindSceneObject { name: "CountdownContainer" }
                            Caption { anchors.fill: parent; Script { type: "Text" } BindText { name: "CountdownText" } }
                        }
                    }
                }
                // How long the season that the game counts for has left.
                Chip {
                    width: season.width + 2 * Theme.padding
                    visible: false
                    BindSceneObject { name: "LeaderboardTimerPanel" }
                    Item {
                        anchors.fill: parent
                        BindSceneObject { name: "LobbyTimerPanelSP" }
                        BindSceneObject { name: "LobbyTimerPanelMP" }
                        SeasonStatus {
                            id: season
                            x: Theme.padding
                            anchors.verticalCenter: parent.verticalCenter
                            textColour: Theme.ink
                            quietColour: Theme.slate
                        }
                    }
                }
                Button { height: 64; icon: "Help"; color: Theme.paper; term: "Lobby/Button/MapRules"; BindButton { name: "MapRulesButton" } }
                Button { height: 64; icon: "Info"; color: Theme.brass; term: "Lobby/Button/DoubleRoutes"; BindButton { name: "DiffRulesButton" } }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                spacing: 24
                BindSceneObject { name: "PlayerUIParent" }

                LobbySeat { number: 1 }
                LobbySeat { number: 2 }
                LobbySeat { number: 3 }
                LobbySeat { number: 4 }
                LobbySeat { number: 5 }
            }

            // What the lobby waits for, and the ways on and out.
            Label {
                x: 72
                y: 900
                width: 900
                height: 72
                color: Theme.paper
                font.pixelSize: Theme.headingSize - 4
                font.weight: Font.DemiBold
                // Two lines when it also says how long until computer players come.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                BindLocalisedText { name: "AllPlayersText" }
            }
            Row {
                anchors { right: parent.right; rightMargin: 72 }
                y: 900
                spacing: 24
                layoutDirection: Qt.RightToLeft

                Item {
                    width: confirm.width
                    height: confirm.height
                    Rectangle {
                        id: confirmPulse
                        anchors { fill: parent; margins: -8 }
                        radius: Theme.radius + 8
                        color: "transparent"
                        border { width: 4; color: Theme.brass }
                        visible: false
                        BindSceneObject { name: "ConfirmButtonPulse" }
                        // A few pulses draw the eye, and then the ring rests: a guest may wait here for
                        // long, and a ring that never stops has the whole window drawn on every frame.
                        SequentialAnimation on opacity {
                            loops: 3
                            running: confirmPulse.visible
                            NumberAnimation { from: 1; to: 0.2; duration: 700 }
                            NumberAnimation { from: 0.2; to: 1; duration: 700 }
                        }
                    }
                    PrimaryButton {
                        id: confirm
                        width: 360
                        BindButton { name: "ConfirmButton" }
                        BindLocalisedText { name: "ConfirmButtonText" }
                    }
                }
                Button { icon: "Mail"; color: Theme.paper; term: "Lobby/Button/Invite"; BindButton { name: "InviteFriendButton" } }
                Button { color: Theme.paper; term: "Lobby/Button/Quit"; BindButton { name: "QuitButton" } }
                Button { color: Theme.paper; term: "Lobby/Button/Leave"; BindButton { name: "LeaveLobbyButton" } }
                Button { color: Theme.paper; term: "Lobby/Button/Resign"; BindButton { name: "ResignButton" } }
            }

            // A companion game: phones join with the server's address and the code.
            Panel {
                id: companion
                anchors { right: parent.right; rightMargin: 72 }
                y: 24
                // Wider where the screen leaves room beside the title, so that what it says takes fewer lines.
                width: Math.max(640, Math.min(880, parent.width - 792))
                // As tall as what it says, which is longer while the phones cannot reach the server.
                height: Math.max(220, joining.height) + 2 * Theme.gap
                visible: false
                BindSceneObject { name: "CompanionAppQRCodePrompt" }

                Item {
                    x: Theme.padding
                    y: Theme.gap
                    width: parent.width - 2 * Theme.padding
                    height: Math.max(220, joining.height)
                    BindSceneObject { name: "CompanionAppTooltip" }
                    // The code stands apart and large, as the thing to type.
                    Column {
                        id: joining
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: Theme.gap
                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.bodySize
                            term: "Lobby/Text/CompanionJoin"
                            BindLocalisedText { name: "CompanionServerLead" }
                        }
                        Caption {
                            width: parent.width
                            wrapMode: Text.Wrap
                            font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
                            color: Theme.ink
                            Script { type: "Text" }
                            BindText { name: "CompanionServerAddress" }
                            BindSceneObject { name: "CompanionServerAddress" }
                        }
                        // In place of the address while the phones cannot reach this server.
                        Label {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.bodySize
                            visible: false
                            Script { type: "Text" }
                            BindText { name: "CompanionServerFix" }
                            BindSceneObject { name: "CompanionServerFix" }
                        }
                        // The code's name beside it, so that the panel is no taller for it.
                        Row {
                            spacing: Theme.padding
                            Label { anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold; color: Theme.slate; term: "Companion/Label/RoomCode" }
                            Caption {
                                font { family: Theme.titleFont; pixelSize: 76; weight: Font.Bold; letterSpacing: 6 }
                                color: Theme.coral
                                Script { type: "Text" }
                                BindText { name: "CompanionAppRoomCode" }
                            }
                        }
                    }
                }
            }
        }

        // Asking another player to be friends.
        Scrim {
            visible: false
            BindSceneObject { name: "SendFriendRequestPopup" }

            Dialog {
                term: "Lobby/Text/FriendRequestTitle"
                heading.rightPadding: 72
                content: [
                    Caption { width: parent.width; font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold } Script { type: "Text" } BindText { name: "SendFriendRequestName" } },
                    TextField { width: parent.width; term: "Lobby/Text/FriendRequestHint"; characterLimit: 120; BindInputField { name: "SendFriendRequestMessage" } },
                    Row {
                        anchors.right: parent.right
                        PrimaryButton { term: "Lobby/Button/SendFriendRequest"; BindButton { name: "SendFriendRequestSendButton" } }
                    }
                ]
                IconButton {
                    anchors { right: parent.right; top: parent.top; margins: 20 }
                    icon: "Close"
                    color: Theme.inkLight
                    BindButton { name: "SendFriendRequestCloseButton" }
                }
            }
        }

        // Someone in the lobby asks to be friends.
        Scrim {
            visible: false
            BindSceneObject { name: "AddFriendPopup" }

            Dialog {
                term: "Lobby/Text/IncomingFriendTitle"
                content: [
                    Row {
                        spacing: Theme.padding
                        Picture { width: 96; height: 96; BindSprite { name: "AddFriendAvatar" } }
                        Caption { anchors.verticalCenter: parent.verticalCenter; width: 520; font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold } Script { type: "Text" } BindText { name: "AddFriendName" } }
                        Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; BindSprite { name: "AddFriendPlatformIcon" } BindSceneObject { name: "AddFriendPlatformIcon" } }
                    },
                    // What the sender wrote, as the hub's list of requests shows it.
                    Caption { width: 656; wrapMode: Text.Wrap; maximumLineCount: 4; elide: Text.ElideRight; Script { type: "Text" } BindText { name: "AddFriendMessage" } BindSceneObject { name: "AddFriendMessage" } },
                    Row {
                        anchors.right: parent.right
                        spacing: 24
                        Button { term: "Lobby/Button/IgnoreFriend"; BindButton { name: "AddFriendIgnoreButton" } }
                        PrimaryButton { term: "Lobby/Button/AcceptFriend"; BindButton { name: "AddFriendAcceptButton" } }
                    }
                ]
            }
        }
    }
}
