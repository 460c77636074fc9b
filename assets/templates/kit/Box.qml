import QtQuick
import Corvanta

// A rounded shape whose colour code can change.
Rectangle {
    color: Theme.sand
    radius: Theme.smallRadius

    Script { type: "Image" }
}
