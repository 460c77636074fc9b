import QtQuick
import Corvanta

// The buttons are in the order of `ChatMenuView::ChatButton`.
Column {
    x: 300; y: 110

    BindingManager {}
    Script { type: "ChatMenuView" }

    Toggle { visible: false; BindToggle { name: "ChatMenuToggle" } }
    Grid {
        visible: false
        columns: 3; spacing: 8

        BindSceneObject { name: "ChatMenuPanel" }
        Repeater {
            model: ["Smile", "Grin", "Sad", "Love", "Sleep", "Shock", "Hello", "WellDone", "Yes", "No", "Yikes"]

            Button { term: "In-Game/Chat/" + modelData; BindButton { name: "ChatButton" + index } }
        }
    }
}
