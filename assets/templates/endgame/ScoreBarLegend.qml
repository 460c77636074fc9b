import QtQuick
import Corvanta

// What the three parts of each player's bar count, in their order and colours.
Row {
    spacing: 28
    height: 40

    component Key: Row {
        property alias colour: swatch.color
        property alias term: name.term
        spacing: 10
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { id: swatch; width: 28; height: 20; radius: 6; anchors.verticalCenter: parent.verticalCenter }
        Label { id: name; color: Theme.mist; anchors.verticalCenter: parent.verticalCenter }
    }

    Key { colour: Theme.sea; term: "End Game/Text/Legend_Routes" }
    Key { colour: Theme.brass; term: "End Game/Text/Legend_Tickets" }
    Key { colour: Theme.coral; term: "End Game/Text/Legend_Bonuses" }
}
