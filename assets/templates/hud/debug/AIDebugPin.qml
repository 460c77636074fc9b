import QtQuick
import Corvanta

// Marks the end of a ticket that a computer player is working on.
Rectangle {
    width: 36; height: 36; radius: 18
    color: Theme.coral
    border { width: 4; color: Theme.paper }
}
