import QtQuick
import Corvanta

// One seat's hand laid open, for developers.
Panel {
    width: 420; height: column.height + 2 * Theme.gap
    dark: true

    BindingManager {}
    Script { type: "AiDebugInfoView" }

    component Count: Row {
        property string colour

        spacing: 6
        Art { width: 28; height: 28; sprite: "CardSymbol_" + parent.colour }
        Label { id: count; width: 36; color: Theme.paper; BindText { name: count.parent.colour } }
    }

    Column {
        id: column
        x: Theme.gap; y: Theme.gap
        spacing: 8

        Label { color: Theme.paper; font.pixelSize: Theme.smallSize; BindText { name: "destinationTickets" } }
        Grid {
            columns: 5; spacing: 6

            Count { colour: "Rainbow" }
            Count { colour: "Red" }
            Count { colour: "Orange" }
            Count { colour: "Yellow" }
            Count { colour: "Green" }
            Count { colour: "Blue" }
            Count { colour: "Pink" }
            Count { colour: "White" }
            Count { colour: "Black" }
        }
    }
}
