import QtQuick
import Corvanta

// The frame that glides from one selected object to the next. Put it last in a scene.
Item {
    property bool blocksPointer: false

    anchors.fill: parent

    Item { id: frame; FocusRing { anchors.margins: -6.5 } }
    Script { type: "SelectedUIHighlighter"; property Item highlightImage: frame }
    Script { type: "UIHighlighterCulling" }
}
