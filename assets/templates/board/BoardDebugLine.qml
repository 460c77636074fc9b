import QtQuick
import Corvanta

// A line that the search for the nearest track has measured to.
Rectangle {
    property bool best: false

    width: 4
    height: 4
    color: best ? "red" : "lime"
}
