import QtQuick
import Corvanta

// The open public games: three filter buttons over a grid of tiles, five to a line.
Item {
    objectName: "GameBrowserUI"
    anchors.fill: parent

    BindingManager {}

    // A filter's button: what it filters, and what it is set to.
    component FilterButton: Control {
        id: filter
        property string term
        property string valueName
        property string icon
        property string iconName

        widget: "Button"
        width: 400
        height: 88

        ButtonFace { id: face; control: filter; color: Theme.paper }
        Picture {
            id: picture
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 44; height: 44
            sprite: filter.icon
            BindSprite { name: filter.iconName }
        }
        Column {
            anchors { left: picture.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            Label { width: parent.width; term: filter.term; color: Theme.slate; font.pixelSize: Theme.smallSize }
            Label { width: parent.width; elide: Text.ElideRight; font.weight: Font.DemiBold; BindText { name: filter.valueName } }
        }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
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
            color: Theme.paper
            term: "JoinGame/Text/Title"
            BindText { name: "TitleText" }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
            spacing: Theme.gap
            Button { icon: "Refresh"; term: "JoinGame/Button/Refresh"; BindButton { name: "RefreshButton" } }
            Button { icon: "Close"; term: "JoinGame/Button/ClearFilters"; BindButton { name: "ClearFiltersButton" } }
        }

        Row {
            id: filters
            x: Theme.margin
            y: 144
            spacing: Theme.gap
            // Three buttons share the width of the screen.
            readonly property real buttonWidth: Math.floor((parent.width - 2 * Theme.margin - 2 * spacing) / 3)

            FilterButton { width: filters.buttonWidth; term: "JoinGame/Text/Maps"; icon: "Icon_Pin"; iconName: "MapFilterIcon"; valueName: "MapFilterText"; BindButton { name: "MapFilterButton" } }
            FilterButton { width: filters.buttonWidth; term: "JoinGame/Text/Timers"; icon: "Icon_Clock"; iconName: "TimerFilterIcon"; valueName: "TimerFilterText"; BindButton { name: "TimerFilterButton" } }
            FilterButton { width: filters.buttonWidth; term: "JoinGame/Text/Players"; icon: "Icon_People"; iconName: "PlayerCountFilterIcon"; valueName: "PlayerCountFilterText"; BindButton { name: "PlayerCountFilterButton" } }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: list.verticalCenter }
            width: 900
            spacing: Theme.gap
            visible: false
            BindSceneObject { name: "StatusTextTitle" }

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Search"; tint: Theme.mist }
            Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.paper; BindLocalisedText { name: "StatusTextTitle" } }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.mist; BindLocalisedText { name: "StatusTextBody" } }
        }

        ScrollList {
            id: list
            x: Theme.margin - padding
            y: filters.y + filters.height + Theme.padding
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding
            BindSceneObject { name: "ScrollRect" }

            content: Flow {
                id: grid
                bottomPadding: Theme.padding
                readonly property real cardWidth: Math.floor((width - 4 * spacing) / 5)
                width: parent.width
                spacing: Theme.gap
                BindLayoutRebuilder { name: "GamesList" }

                BindCollection {
                    name: "GamesList"
                    row: Component { GameBrowserCard { width: grid.cardWidth } }
                }
            }
        }
    }
}
