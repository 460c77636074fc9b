import QtQuick
import Corvanta

// The player's games: four tabs over a grid of cards, five to a line, each with its map, its players and
// the ways to go on or to give up.
Item {
    id: menu
    objectName: "MyGamesMenuUI"
    anchors.fill: parent
    /// Over a game's table the list stands on a ground of its own: the board would show through the scrim.
    property bool isOverTheTable: false

    BindingManager {}

    // A tab whose pill is the selected state that code shows.
    component TabButton: Control {
        id: tab
        property string term
        property string stateName
        property string labelName
        property string iconName

        widget: "Button"
        implicitWidth: Math.ceil(caption.implicitWidth) + 2 * 28
        implicitHeight: 64

        ButtonFace { id: face; control: tab; color: Theme.paper; radius: height / 2 }
        Rectangle {
            id: selected
            anchors.fill: parent
            radius: height / 2
            color: Theme.sea
            visible: false
            BindSceneObject { name: tab.stateName }
        }
        Label {
            id: caption
            anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
            term: tab.term
            horizontalAlignment: Text.AlignHCenter
            color: selected.visible ? Theme.paper : Theme.ink
            font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
            BindLocalisedText { name: tab.labelName }
        }
        Rectangle {
            x: parent.width - width / 2 - 10
            y: -height / 2 + 10
            width: 24; height: 24; radius: 12
            color: Theme.coral
            border { width: 3; color: Theme.paper }
            visible: false
            BindSceneObject { name: tab.iconName }
        }
    }

    Item {
        id: page
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Rectangle { anchors.fill: parent; color: Theme.ink; visible: menu.isOverTheTable }
        Rectangle { anchors.fill: parent; color: Theme.scrim }

        IconButton {
            id: back
            x: Theme.margin
            y: 40
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "My Games/Text/Title"
            color: Theme.paper
        }

        Row {
            id: tabs
            anchors { horizontalCenter: parent.horizontalCenter }
            y: 136
            spacing: Theme.gap

            ButtonPrompt { visible: false; action: "MyGames_ChangeTabsLeft"; BindSceneObject { name: "ConsoleLeftTrigger" } }
            TabButton { term: "My Games/Button/YourTurn"; stateName: "YourTurnSelectedState"; labelName: "YourTurnTabLabel"; iconName: "YourTurnNotificationIcon"; BindButton { name: "YourTurnTab" } }
            TabButton { term: "My Games/Button/Waiting"; stateName: "WaitingSelectedState"; labelName: "WaitingTabLabel"; iconName: "WaitingNotificationIcon"; BindButton { name: "WaitingTab" } }
            TabButton { term: "My Games/Button/Invites"; stateName: "InvitesSelectedState"; labelName: "InvitesTabLabel"; iconName: "InvitesNotificationIcon"; BindButton { name: "InvitesTab" } }
            TabButton { term: "My Games/Button/LocalGames"; stateName: "SinglePlayerSelectedState"; labelName: "SinglePlayerTabLabel"; iconName: "SinglePlayerNotificationIcon"; BindButton { name: "SinglePlayerTab" } }
            ButtonPrompt { visible: false; action: "MyGames_ChangeTabsRight"; BindSceneObject { name: "ConsoleRightTrigger" } }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: list.verticalCenter }
            spacing: Theme.gap
            visible: grid.visibleChildren.length === 0

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Clock"; tint: Theme.mist }
            Label { anchors.horizontalCenter: parent.horizontalCenter; term: "My Games/Text/Empty"; color: Theme.mist }
        }

        ScrollList {
            id: list
            x: Theme.margin - padding
            y: 232
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding
            BindSceneObject { name: "ScrollRect" }

            content: Flow {
                id: grid
                // Room under the last line, so that its cards are never cut by the edge.
                bottomPadding: Theme.padding
                readonly property real cardWidth: Math.floor((width - 4 * spacing) / 5)
                width: parent.width
                spacing: Theme.gap
                BindLayoutRebuilder { name: "GameContainer" }

                BindCollection {
                    name: "GameContainer"
                    row: Component { MyGamesCard { width: grid.cardWidth } }
                }
            }
        }
    }
}
