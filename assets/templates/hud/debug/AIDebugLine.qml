import QtQuick
import Corvanta

// One straight piece of the path that a computer player plans.
Rectangle {
    color: Theme.coral
    opacity: 0.85
    radius: height / 2
}
