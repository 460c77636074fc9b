import QtQuick
import Corvanta

// An invitation to another of the hub's games: who asks, the game's icon, the sentence and the way in,
// which opens that game.
Item {
    id: row
    width: parent ? parent.width : 600
    height: Math.max(avatar.height, card.height)
    property bool sent: false

    Script { type: "GenericGameInvitePanel" }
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
        height: Math.max(icon.height, heading.height) + 2 * Theme.gap
        color: Theme.sand
        BindSceneObject { name: "GameInvitePanelButton" }

        Picture {
            id: icon
            x: Theme.gap
            y: Theme.gap
            width: 72
            height: 72
            sprite: "Icon_Star"
            tint: Theme.sea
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
                color: Theme.sea
                font.weight: Font.DemiBold
                font.pixelSize: Theme.smallSize
                BindText { name: "SenderDisplayNameText" }
                BindSceneObject { name: "SenderDisplayNameText" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
                BindText { name: "MessageText" }
            }
            Label {
                width: parent.width
                color: Theme.slate
                font.pixelSize: Theme.smallSize
                BindText { name: "MessageTimestampText" }
            }
            Button {
                color: Theme.paper
                term: "Lumora/Button/LumoraGameInvite/Join"
                BindButton { name: "JoinGameButton" }
            }
        }
    }
}
