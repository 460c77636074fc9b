import QtQuick
import Corvanta

// Scrolls one item, which sets its own length: `content: Column { width: parent.width; spacing: 8 }`.
Item {
    id: list
    property alias content: sheet.data
    property bool horizontal: false
    property real padding: 10 // Room for the rows' shadows and focus rings.
    property string widget: "ScrollList"
    property real barThickness: 20 // Where a finger drags the bar, it is at least 44.

    property real offset: 0
    readonly property real contentLength: 2 * padding + (!sheet.children.length ? 0
                                        : horizontal ? sheet.children[0].width : sheet.children[0].height)
    readonly property real range: Math.max(0, contentLength - (horizontal ? width : height))
    readonly property real shown: Math.min(offset, range)
    /// How wide the content is laid, within the padding and beside the bar, for what must line up with it.
    readonly property real contentWidth: sheet.width

    clip: true

    Item {
        id: sheet
        x: list.padding - (list.horizontal ? list.shown : 0)
        y: list.padding - (list.horizontal ? 0 : list.shown)
        width: list.width - 2 * list.padding - (bar.visible && bar.vertical ? bar.width : 0)
        height: list.height - 2 * list.padding - (bar.visible && !bar.vertical ? bar.height : 0)
    }
    Scrollbar {
        id: bar
        objectName: "Scrollbar"
        x: list.width - width
        y: list.height - height
        width: vertical ? list.barThickness : list.width
        height: vertical ? list.height : list.barThickness
        vertical: !list.horizontal
        visible: false
        handleSize: length / Math.max(1, list.contentLength)
        value: list.range > 0 ? (vertical ? 1 - list.shown / list.range : list.shown / list.range) : 0
    }
    // Not a binding: the bar takes room from the content, whose length decides whether there is a bar.
    onRangeChanged: Qt.callLater(showBar)
    Component.onCompleted: showBar()
    function showBar() { bar.visible = range > 0 }

    Script { type: list.widget; property Item sheet: sheet; property Item scrollbar: bar }
}
