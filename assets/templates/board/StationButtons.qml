import QtQuick
import Corvanta

// The buttons for building a station.
Item {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 280 }

    BindingManager {}
    Script { type: "StationButtonView" }

    Row {
        x: -width / 2
        spacing: Theme.gap
        visible: false

        BindSceneObject { name: "Panel" }
        Badge { y: 16; BindText { name: "StationsCountText" } }
        PrimaryButton { term: "In-Game/Button/BuildStation"; BindButton { name: "BuildStationButton" } }
        IconButton { width: 72; icon: "Close"; BindButton { name: "CancelStationButton" } }
    }
}
