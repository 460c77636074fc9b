import QtQuick
import Corvanta

// A name on the board, centred on its origin, which the names' lettering draws (`Board.qml`). Its first child
// is the box of its text.
Inscription {
    id: name
    property bool country: false

    Script { type: "ScaleText" }

    Item { anchors.centerIn: parent; width: name.contentWidth; height: name.contentHeight }

    em: 18
    lineHeight: 0.84
    outline: 1 / 16
    color: country ? "#7A2E17" : Theme.ink
    styleColor: Theme.paper
    dimmedColor: Theme.paper
    dimmedStyleColor: Theme.ink
    font { family: Theme.titleFont; weight: Font.Bold }
}
