import QtQuick
import Corvanta

// A centred sheet with a heading. Put it in a `Scrim`. Its content is a column, and sets its height:
//     Dialog { term: "..."; content: [ Label { width: parent.width }, Row { ... } ] }
Panel {
    property alias term: heading.term
    property alias title: heading.text
    property alias heading: heading
    property alias content: column.data

    id: sheet
    anchors.centerIn: parent
    width: 800
    height: column.y + column.height + Theme.margin
    scale: Theme.uprightScale(parent, width)

    // Upright, the sheet takes the screen's width and its content wraps to it, rather than the whole sheet
    // shrinking until its controls are too small to press.
    Binding on width {
        when: sheet.parent && sheet.parent.height > sheet.parent.width
        value: 0.94 * sheet.parent.width
    }

    Rectangle {
        id: band
        width: parent.width
        height: 104
        radius: parent.radius
        color: Theme.ink

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Rectangle { anchors.top: parent.bottom; width: parent.width; height: 6; color: Theme.brass }
        Title {
            id: heading
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            color: Theme.paper
            font.pixelSize: 40
        }
    }
    Column {
        id: column
        x: Theme.margin
        y: band.height + Theme.margin
        width: parent.width - 2 * x
        spacing: Theme.padding
    }
}
