import QtQuick
import Corvanta

// Online play's ways in, as cards: a quick game, a new public game, joining by code or from the list, and a
// private table of friends. Over days only the middle two are offered.
Item {
    objectName: "MultiplayerCreateOrJoin"
    anchors.fill: parent

    BindingManager {}

    // A card whose face is a description, with its action at the bottom.
    component WayCard: Panel {
        id: way
        property string icon
        property string titleTerm
        property string descriptionTerm
        // The binding of the description, for cards whose text the menu changes by mode.
        property string descriptionName: titleTerm
        default property alias actions: foot.data

        width: 400
        height: 560
        color: Theme.paper

        Column {
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.gap

            Rectangle {
                width: 96; height: 96; radius: 48
                color: Theme.sea
                Art { anchors { fill: parent; margins: 22 } sprite: way.icon; tint: Theme.paper }
            }
            Heading { width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 2; font.pixelSize: 34; term: way.titleTerm }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
                color: Theme.slate
                term: way.descriptionTerm
                BindLocalisedText { name: way.descriptionName }
            }
        }
        Column {
            id: foot
            x: Theme.padding
            width: parent.width - 2 * x
            anchors { bottom: parent.bottom; bottomMargin: Theme.padding }
            spacing: Theme.gap
        }
    }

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
        Row {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            spacing: Theme.gap

            Art { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; sprite: "Icon_Globe"; tint: Theme.paper; BindSceneObject { name: "OnlineIcon" } }
            Art { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; sprite: "Icon_Clock"; tint: Theme.paper; visible: false; BindSceneObject { name: "AsyncIcon" } }
            Title {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.paper
                font.pixelSize: 64
                BindLocalisedText { name: "CreateOrJoinTitle" }
            }
        }

        Row {
            id: ways
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 48 }
            spacing: Theme.padding
            // Four cards fill a wide screen; on a narrower one the row shrinks as a whole.
            scale: Math.min(1, (parent.width - 2 * Theme.margin) / Math.max(1, childrenRect.width))

            Item {
                width: quick.width; height: quick.height
                BindSceneObject { name: "MatchmakingGameButtonContainer" }
                WayCard {
                    id: quick
                    icon: "Icon_Star"
                    titleTerm: "GameModes/Button/QuickGame"
                    descriptionTerm: "GameModes/Text/QuickGame"
                    PrimaryButton { width: parent.width; term: "GameModes/Button/QuickGamePlay"; BindButton { name: "QuickGameButton" } }
                }
            }
            WayCard {
                icon: "Icon_Plus"
                titleTerm: "GameModes/Button/CreateNewGame"
                descriptionName: "CreateGameDescText"
                Button { width: parent.width; term: "GameModes/Button/CreateGame"; BindButton { name: "CreateNewGameButton" } }
            }
            WayCard {
                icon: "Icon_Search"
                titleTerm: "GameModes/Button/FindGame"
                descriptionName: "JoinGameDescText"
                TextField {
                    width: parent.width
                    term: "GameModes/Text/RoomCodeHint"
                    characterLimit: 6
                    horizontalAlignment: TextInput.AlignHCenter
                    font { family: Theme.titleFont; pixelSize: 32; weight: Font.Bold; letterSpacing: 6 }
                    BindInputField { name: "JoinGameInput" }
                }
                Button { width: parent.width; term: "GameModes/Button/Join"; BindButton { name: "JoinGameButton" } }
            }
            Item {
                width: friends.width; height: friends.height
                BindSceneObject { name: "OnlineWithFriendsButtonContainer" }
                WayCard {
                    id: friends
                    icon: "Icon_People"
                    titleTerm: "GameModes/Button/OnlineWithFriends"
                    descriptionTerm: "GameModes/Text/OnlineWithFriendsCode"
                    Button { width: parent.width; term: "GameModes/Button/OpenTable"; BindButton { name: "OnlineWithFriendsButton" } }
                }
            }
        }
    }
}
