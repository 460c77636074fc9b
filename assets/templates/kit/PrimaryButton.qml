import QtQuick
import Corvanta

// The one main action of a screen.
Button {
    color: Theme.coral
}
