import QtQuick
import Corvanta

// A raised sheet of paper, or of ink.
Box {
    property bool dark: false

    color: dark ? Theme.ink : Theme.paper
    radius: Theme.radius

    Shadow {}
}
