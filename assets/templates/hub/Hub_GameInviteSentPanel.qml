import QtQuick
import Corvanta

// An invitation of the player's own to a game of this app: the game's icon, the seats taken and
// the players in it, and the way in; a full game says so, and a game that is over says that instead.
Item {
    id: row
    width: parent ? parent.width : 600
    height: Math.max(avatar.height, card.height)
    property bool sent: true

    Script { type: "GameInvitePanelBase" }
    BindingManager {}

    Item {
        id: avatar
        visible: !row.sent
        width: row.sent ? 0 : 56
        height: 56

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 3; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 9 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: "AvatarImage" }
        }
    }

    Panel {
        id: card
        x: row.sent ? row.width - width : avatar.width + Theme.gap
        width: Math.min(row.width - avatar.width - Theme.gap, 560)
        height: column.y + column.height + Theme.gap
        dark: true
        BindSceneObject { name: "GameInvitePanelButton" }

        Picture {
            id: icon
            x: Theme.gap
            y: Theme.gap
            width: 72
            height: 72
            sprite: "Icon_Star"
            tint: Theme.brass
            BindSprite { name: "GameInviteIcon" }
            BindSceneObject { name: "GameInviteIcon" }
        }
        Column {
            id: heading
            anchors { left: icon.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap }
            y: Theme.gap
            spacing: 4

            Label {
                width: parent.width
                visible: false
                elide: Text.ElideRight
                color: Theme.brass
                font.weight: Font.DemiBold
                font.pixelSize: Theme.smallSize
                BindText { name: "SenderDisplayNameText" }
                BindSceneObject { name: "SenderDisplayNameText" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.paper
                font.weight: Font.DemiBold
                term: row.sent ? "Lumora/Social/Conversation/GameInvitation/You/Generic"
                               : "Lumora/Social/Conversation/GameInvitation/PlayerInvitesToGame"
                BindLocalisedText { name: "InviteMessage" }
            }
            Label {
                width: parent.width
                color: Theme.mist
                font.pixelSize: Theme.smallSize
                BindText { name: "DateText" }
            }
        }

        Column {
            id: column
            x: Theme.gap
            y: Math.max(icon.y + icon.height, heading.y + heading.height) + Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            Column {
                width: parent.width
                spacing: Theme.gap / 2
                BindSceneObject { name: "PlayersInfoParent" }

                Picture {
                    width: 120
                    height: 24
                    sprite: "Hub_PlayerCount_0"
                    tint: Theme.brass
                    BindSprite { name: "PlayerCounterSprite" }
                }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.paper
                    font.pixelSize: Theme.smallSize
                    BindText { name: "PlayersList" }
                }
            }
            Row {
                spacing: Theme.gap
                layoutDirection: Qt.RightToLeft
                width: parent.width

                PrimaryButton {
                    term: "Lumora/Button/LumoraGameInvite/Join"
                    BindButton { name: "JoinGameButton" }
                    BindSceneObject { name: "JoinGameButton" }
                }
                Badge {
                    visible: false
                    color: Theme.coral
                    term: "Lumora/Button/LumoraGameInvite/Full"
                    BindSceneObject { name: "GameFullLabel" }
                }
                Badge {
                    visible: false
                    color: Theme.mist
                    term: "Lumora/Button/LumoraGameInvite/Ended"
                    BindSceneObject { name: "CompletedGameParent" }
                }
            }
        }
    }
}
