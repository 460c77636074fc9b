import QtQuick
import Corvanta

// A name on the board, centred on its origin, which the names' lettering draws (`Board.qml`), grown or shrunk
// and moved as the camera's height asks (`size` and `drift`).
Inscription {
    id: name
    property bool country: false

    Script { type: "ScaleText" }

    em: 18
    lineHeight: 0.84
    outline: 1 / 16
    color: country ? "#7A2E17" : Theme.ink
    styleColor: Theme.paper
    dimmedColor: Theme.paper
    dimmedStyleColor: Theme.ink
    font { family: Theme.titleFont; weight: Font.Bold }
}
